#pragma once
// Keeps the dashboard card settings (kSyncedCardSettingKeys) of one member scope in step between
// the device's preference store and the server preference "dashboard.widget_settings", so a
// member finds the same card settings on every device. Per scope the store holds, beside the
// settings themselves, a meta object (key -> {"t": last change in ms, "v": typed JSON text of
// the value then}) and the sorted list of keys whose change is not yet on the server. The
// newer change time wins, and a change still waiting to be pushed is never overwritten.
//
// Main-loop thread only. An operation that has nothing to do completes inside the call; one cut
// short by stopPreferenceSync, a restart or the service's end never calls back.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "core/session/session_api.h"
#include "core/startup/app_foreground_state.h"
#include "platform/clock.h"
#include "platform/storage/preference_store.h"

namespace common::preference_sync {

inline constexpr std::string_view kCardSettingsPreferenceKey = "dashboard.widget_settings";
inline constexpr std::string_view kSyncMetaKey = "preference_sync_meta_v1";
inline constexpr std::string_view kSyncPendingKey = "preference_sync_pending_v1";

bool isSyncedCardSettingKey(std::string_view key);

// The type code of a stored value: "b" truth value, "i" integer, "d" floating-point number,
// "s" text, "l" list of texts; none for anything else.
std::optional<std::string_view> typedPreferenceCode(const nlohmann::json& value);
// {"type": code, "v": value} as JSON text; none without a typed value.
std::optional<std::string> encodeTypedPreference(const std::optional<nlohmann::json>& value);

// key + "_" + scope; the key alone for an empty scope.
std::string syncScopedKey(std::string_view key, std::string_view scope);

// The scope's meta object; an empty object when it is missing, does not parse or is no object.
nlohmann::json readSyncMeta(const platform::PreferenceStore& preferences, std::string_view scope);
// The scope's keys waiting to be pushed.
std::set<std::string> readSyncPending(const platform::PreferenceStore& preferences,
                                      std::string_view scope);

// Stores a server value under the scoped key: null removes the local value; "b" takes a truth
// value, "i" a number (truncated), "d" a number, "s" a text, "l" a list (kept as texts); any
// other combination stores nothing. True when the typed value changed.
bool applySyncedPreference(platform::PreferenceStore& preferences, std::string_view scope,
                           std::string_view key, const nlohmann::json& type,
                           const nlohmann::json& value);

class PreferenceSyncService {
 public:
  static constexpr std::chrono::seconds kScanPeriod{3};
  static constexpr std::chrono::seconds kPushDelay{2};
  static constexpr std::chrono::seconds kStalePullAge{30};

  using Done = std::function<void()>;
  using PullDone = std::function<void(bool changed)>;

  // The session, the preferences and the clock outlive the service.
  PreferenceSyncService(core::SessionApi client, platform::PreferenceStore& preferences,
                        platform::Clock& clock);
  ~PreferenceSyncService();
  PreferenceSyncService(const PreferenceSyncService&) = delete;
  PreferenceSyncService& operator=(const PreferenceSyncService&) = delete;

  // Stops, then runs in the scope (trimmed, lower-cased) when it is non-empty and the session is
  // signed in: one pull, then a scan every 3 s. `done` runs after that first pull, or at once
  // when the service stays stopped.
  void startPreferenceSync(std::optional<std::string_view> scope, Done done = {});
  // Cancels the timers and the calls in flight.
  void stopPreferenceSync();

  // Pushes local changes first, then takes the server's newer values; true when a local value
  // changed (the revision rises then). False at once while stopped or while a pull runs.
  void pullCardSettings(PullDone done = {});
  // The same, unless the last pull began less than 30 s ago (false then).
  void pullCardSettingsIfStale(PullDone done = {});
  // Records local changes in the meta and the pending list; with `pushNow` pushes what is
  // pending, otherwise schedules a push when this scan found a change.
  void scanCardSettingChanges(bool pushNow = false, Done done = {});
  // Sends the pending keys in one PUT; a key changed meanwhile stays pending. A failure is
  // logged and keeps the list for the next change or pull.
  void pushCardSettings(Done done = {});
  // (Re)starts the 2 s push timer, so a burst of changes leads to one push.
  void schedulePreferencePush();

  // Pulls (when stale) each time the application comes back into use. Ends with the
  // subscription, which must not outlive the service.
  [[nodiscard]] common::Subscription pullWhenForegrounded(core::AppForegroundState& foreground);

  // Raised by 1 after every pull that changed a local value; the dashboard reloads then.
  common::Observable<int>& revision() { return revision_; }
  bool running() const { return running_; }
  const std::string& scope() const { return scope_; }

 private:
  std::int64_t nowMs() const;
  void saveMeta(const nlohmann::json& meta);
  void savePending(const std::set<std::string>& pending);
  // Steps of a pull after the server's answer; true when a local value changed.
  bool mergeServerGroup(const std::optional<nlohmann::json>& group);
  void finishPull(bool changed, PullDone done);

  core::SessionApi client_;
  platform::PreferenceStore& preferences_;
  platform::Clock& clock_;
  common::Observable<int> revision_{0};
  bool running_ = false;
  std::string scope_;
  platform::Timer scanTimer_;
  platform::Timer pushTimer_;
  // One pull and one push at a time; both calls are cancelled by a stop, so an answer never
  // lands in a later run.
  bool pushing_ = false;
  bool pulling_ = false;
  core::ApiCall pullCall_;
  core::ApiCall pushCall_;
  std::optional<std::chrono::system_clock::time_point> lastPullStart_;
};

}  // namespace common::preference_sync
