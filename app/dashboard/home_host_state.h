#pragma once
// What the screen a signed-in member lands on does before and around the home dashboard: it
// starts the dashboard settings sync for the member's scope (again after every workspace
// switch), re-applies the synced colours and layouts after every sync, pulls again when the
// window comes back into use, and says when the dashboard may show (the first sync start, at
// most 2 s) and with which rebuild key. Main-loop thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/observable.h"
#include "common/preference_sync/preference_sync_service.h"
#include "core/session/session_state.h"
#include "core/startup/app_foreground_state.h"
#include "platform/clock.h"

namespace dashboard {

inline constexpr std::chrono::seconds kSettingsStartLimit{2};

// "dashboard-" + workspace generation + "-settings-" + change counter.
std::string dashboardRebuildKey(std::int64_t workspaceGeneration, int changeCounter);
// True only for the JSON value true.
bool showFirstLoginTipsOf(const nlohmann::json& answer);

class HomeHostState {
 public:
  struct Services {
    // The member scope of the session as it stands.
    std::function<std::optional<std::string>()> scope;
    // After every sync start and every pull that changed values: colours and layouts follow.
    std::function<void(const std::optional<std::string>& scope)> afterSync;
  };

  // Starts at once; the session, the foreground state and the sync outlive the host.
  HomeHostState(core::SessionState& session, core::AppForegroundState& foreground,
                common::preference_sync::PreferenceSyncService& sync, platform::Clock& clock,
                Services services, bool showFirstLoginTips);
  ~HomeHostState();
  HomeHostState(const HomeHostState&) = delete;
  HomeHostState& operator=(const HomeHostState&) = delete;

  // The first sync start completed, or 2 s passed.
  bool ready() const { return ready_; }
  std::string rebuildKey() const;
  // Only the first dashboard after sign-in offers the tips.
  bool firstLoginTips() const;
  int syncStarts() const { return syncStarts_; }

  // Told when ready() turns true and when the rebuild key changes.
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  void startSync();
  void afterSync();
  void announceKey();

  core::SessionState& session_;
  common::preference_sync::PreferenceSyncService& sync_;
  platform::Clock& clock_;
  Services services_;
  bool showFirstLoginTips_;
  std::int64_t seenGeneration_ = 0;
  bool ready_ = false;
  int syncStarts_ = 0;
  std::string shownKey_;
  platform::Timer startLimit_;
  common::Subscription sessionChanges_;
  common::Subscription revisionChanges_;
  common::Subscription foregroundPulls_;
  common::ChangeNotifier notifier_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dashboard
