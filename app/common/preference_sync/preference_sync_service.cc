/*
 * Finds local changes by comparing the typed JSON text of each card setting with the text kept in
 * the scope's meta object, and settles them against the server's group by change time. A pull goes
 * through a fixed chain: scan, push, GET, merge, a second push if keys are still pending, then
 * finish. Each step reads the meta and the pending list from the preference store again instead of
 * receiving them from the step before, so a change recorded in between is seen. The callbacks of
 * the timers and calls use the service directly, which is why a stop cancels all four.
 */
#include "common/preference_sync/preference_sync_service.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/preference_sync/synced_card_setting_keys.h"
#include "common/preference_sync/ui_preference_client.h"
#include "common/text_utilities.h"
#include "common/texts/api_error_info.h"
#include "platform/json_worker.h"

namespace common::preference_sync {
namespace {

using nlohmann::json;

// Invalid UTF-8 in a stored text must not throw out of a comparison or a save.
std::string jsonText(const json& value) {
  // Compact output with object keys in sorted order: equal values give equal texts, which the
  // change detection relies on.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A JSON number as a whole number, truncated and clamped; none for anything else.
std::optional<std::int64_t> wholeNumber(const json& value) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  // Tested before is_number_integer, which is true for unsigned numbers too: 2^64 - 1 read as a
  // signed number would come out as -1 instead of clamping.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    return n > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<std::int64_t>(n);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (!value.is_number_float()) return std::nullopt;
  // Truncates towards zero: 2.9 becomes 2 and -2.9 becomes -2. NaN has to leave before the range
  // checks, because it compares false with both bounds and would reach the cast, which is
  // undefined for it.
  const double d = std::trunc(value.get<double>());
  if (std::isnan(d)) return std::nullopt;
  // 2^63 is exactly representable; anything at or beyond it clamps.
  if (d >= 9223372036854775808.0) return kMax;
  if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);
}

// The pointer leads into `meta` and holds only until that entry is changed or removed. An entry
// that is no object counts as missing.
const json* entryOf(const json& meta, std::string_view key) {
  auto entry = meta.find(key);
  return entry != meta.end() && entry->is_object() ? &*entry : nullptr;
}

std::optional<std::int64_t> metaTime(const json& meta, std::string_view key) {
  const json* entry = entryOf(meta, key);
  if (!entry) return std::nullopt;
  auto t = entry->find("t");
  return t == entry->end() ? std::nullopt : wholeNumber(*t);
}

// A key without an entry gives none, as does a value that is not stored, so a scan finds no change
// in a key that has neither.
std::optional<std::string> metaText(const json& meta, std::string_view key) {
  const json* entry = entryOf(meta, key);
  return entry ? common::textOrNone(*entry, "v") : std::nullopt;
}

// A null "v" records that the key was seen without a value. The entry itself matters:
// mergeServerGroup takes a key without one as never seen.
json metaEntry(std::int64_t t, const std::optional<std::string>& text) {
  return json{{"t", t}, {"v", text ? json(*text) : json(nullptr)}};
}

std::optional<json> localValue(const platform::PreferenceStore& preferences, std::string_view scope,
                               std::string_view key) {
  return preferences.get(syncScopedKey(key, scope));
}

// Fits a server value to its type code, or gives none when the two do not go together: "i" with
// 3.7 gives 3, "b" with 1 gives none.
std::optional<json> storableValue(std::string_view type, const json& value) {
  if (type == "b" && value.is_boolean()) return value;
  if (type == "i") {
    if (auto n = wholeNumber(value)) return json(*n);
    return std::nullopt;
  }
  // The conversion turns 3 into 3.0, so the stored value is read back as "d" and not as "i".
  if (type == "d" && value.is_number()) return json(value.get<double>());
  if (type == "s" && value.is_string()) return value;
  if (type == "l" && value.is_array()) {
    json list = json::array();
    // Items that are not texts become their JSON text, [1, "a"] turning into ["1", "a"]; otherwise
    // typedPreferenceCode would not recognise the stored list as "l".
    for (const auto& item : value) list.push_back(item.is_string() ? item : json(jsonText(item)));
    return list;
  }
  return std::nullopt;
}

void logFailure(std::string_view step, const platform::Failure& failure) {
  common::logDebug("Dashboard settings sync (" + std::string(step) +
                   ") failed: " + texts::errorText(failure));
}

}  // namespace

bool isSyncedCardSettingKey(std::string_view key) {
  return std::find(kSyncedCardSettingKeys.begin(), kSyncedCardSettingKeys.end(), key) !=
         kSyncedCardSettingKeys.end();
}

std::optional<std::string_view> typedPreferenceCode(const json& value) {
  if (value.is_boolean()) return "b";
  if (value.is_number_integer()) return "i";
  if (value.is_number_float()) return "d";
  if (value.is_string()) return "s";
  // An empty array passes as well, since all_of is true for no items, so it is a typed value "l"
  // and not a missing one.
  if (value.is_array() &&
      std::all_of(value.begin(), value.end(), [](const json& item) { return item.is_string(); }))
    return "l";
  return std::nullopt;
}

// The code is part of the text, so 3 and 3.0 count as different values. A value without a code,
// such as an object, gives none just like a missing one.
std::optional<std::string> encodeTypedPreference(const std::optional<json>& value) {
  if (!value) return std::nullopt;
  const auto code = typedPreferenceCode(*value);
  if (!code) return std::nullopt;
  return jsonText(json{{"type", *code}, {"v", *value}});
}

std::string syncScopedKey(std::string_view key, std::string_view scope) {
  if (scope.empty()) return std::string(key);
  return std::string(key) + "_" + std::string(scope);
}

json readSyncMeta(const platform::PreferenceStore& preferences, std::string_view scope) {
  const auto stored = preferences.get(syncScopedKey(kSyncMetaKey, scope));
  if (!stored) return json::object();
  // Saved as JSON text; an object stored as it is counts too.
  json meta = stored->is_string()
                  ? platform::parseJson(stored->get_ref<const std::string&>()).value_or(json())
                  : *stored;
  return meta.is_object() ? meta : json::object();
}

std::set<std::string> readSyncPending(const platform::PreferenceStore& preferences,
                                      std::string_view scope) {
  std::set<std::string> pending;
  const auto stored = preferences.get(syncScopedKey(kSyncPendingKey, scope));
  if (!stored || !stored->is_array()) return pending;
  for (const auto& item : *stored)
    if (item.is_string()) pending.insert(item.get<std::string>());
  return pending;
}

bool applySyncedPreference(platform::PreferenceStore& preferences, std::string_view scope,
                           std::string_view key, const json& type, const json& value) {
  const std::string scopedKey = syncScopedKey(key, scope);
  // Compared as encoded text before and after the write: the json type's own comparison holds 3
  // and 3.0 equal and would miss a change of type.
  const auto before = encodeTypedPreference(preferences.get(scopedKey));
  if (value.is_null()) {
    preferences.remove(scopedKey);
  } else {
    // Only a removal works without a type. A refused value returns before the store is touched, so
    // the local value stays.
    if (!type.is_string()) return false;
    auto stored = storableValue(type.get_ref<const std::string&>(), value);
    if (!stored) return false;
    preferences.set(scopedKey, std::move(*stored));
  }
  return encodeTypedPreference(preferences.get(scopedKey)) != before;
}

PreferenceSyncService::PreferenceSyncService(core::SessionApi client,
                                             platform::PreferenceStore& preferences,
                                             platform::Clock& clock)
    : client_(std::move(client)), preferences_(preferences), clock_(clock) {}

PreferenceSyncService::~PreferenceSyncService() { stopPreferenceSync(); }

std::int64_t PreferenceSyncService::nowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(clock_.now().time_since_epoch())
      .count();
}

void PreferenceSyncService::saveMeta(const json& meta) {
  preferences_.set(syncScopedKey(kSyncMetaKey, scope_), jsonText(meta));
}

void PreferenceSyncService::savePending(const std::set<std::string>& pending) {
  // A std::set iterates in ascending order: the list is stored sorted.
  preferences_.set(syncScopedKey(kSyncPendingKey, scope_), json(pending));
}

void PreferenceSyncService::startPreferenceSync(std::optional<std::string_view> scope, Done done) {
  // Stopping comes before scope_ changes: the callbacks read scope_ when they run, so an answer
  // for the old scope would otherwise be merged into the new one.
  stopPreferenceSync();
  scope_ = scope ? common::lowerCaseText(common::trimText(*scope)) : std::string();
  if (!client_.signedIn() || scope_.empty()) {
    if (done) done();
    return;
  }
  // Set before the pull, which turns back at once while the service is not running.
  running_ = true;
  pullCardSettings([this, done = std::move(done)](bool) {
    // The result of the first pull is ignored, so scanning starts after a failed one too. In a
    // scope without a stored meta these scans do nothing until a later pull has merged.
    scanTimer_ = clock_.every(kScanPeriod, [this] { scanCardSettingChanges(); });
    if (done) done();
  });
}

void PreferenceSyncService::stopPreferenceSync() {
  scanTimer_.cancel();
  pushTimer_.cancel();
  pullCall_.cancel();
  pushCall_.cancel();
  // Cancelled calls never reach the callbacks that lower these flags. Left raised, they would turn
  // away every pull and push of the next run.
  pulling_ = false;
  pushing_ = false;
  running_ = false;
}

void PreferenceSyncService::pullCardSettingsIfStale(PullDone done) {
  // The age counts from the start of the last pull, failed or not: 29 s after it the answer is
  // false, at 30 s a new pull begins.
  if (lastPullStart_ && clock_.now() - *lastPullStart_ < kStalePullAge) {
    if (done) done(false);
    return;
  }
  pullCardSettings(std::move(done));
}

void PreferenceSyncService::pullCardSettings(PullDone done) {
  if (!running() || pulling_) {
    if (done) done(false);
    return;
  }
  pulling_ = true;
  lastPullStart_ = clock_.now();
  // Local changes reach the server before its group is read.
  scanCardSettingChanges(true, [this, done = std::move(done)]() mutable {
    // Reached after a failed push as well, because pushCardSettings calls back either way. The
    // keys that failed are still pending, and the merge leaves those alone.
    pullCall_ = getUiPreference(
        client_, kCardSettingsPreferenceKey,
        [this, done = std::move(done)](platform::Result<std::optional<json>> answer) mutable {
          if (!answer) {
            logFailure("pull", answer.error());
            pulling_ = false;
            if (done) done(false);
            return;
          }
          const bool changed = mergeServerGroup(*answer);
          if (readSyncPending(preferences_, scope_).empty()) {
            finishPull(changed, std::move(done));
            return;
          }
          // Sends what the merge has just queued, along with keys left from a failed push. The
          // pull counts as running until this push has answered.
          pushCardSettings([this, changed, done = std::move(done)]() mutable {
            finishPull(changed, std::move(done));
          });
        });
  });
}

bool PreferenceSyncService::mergeServerGroup(const std::optional<json>& group) {
  const bool metaExisted = preferences_.get(syncScopedKey(kSyncMetaKey, scope_)).has_value();
  json meta = readSyncMeta(preferences_, scope_);
  auto pending = readSyncPending(preferences_, scope_);
  const json members = group && group->is_object() ? *group : json::object();
  const auto now = nowMs();
  bool changed = false;

  for (const auto& [key, member] : members.items()) {
    // A pending key holds a local change the server has not confirmed, so the server's member is
    // passed over whatever its time.
    if (!isSyncedCardSettingKey(key) || !member.is_object() || pending.contains(key)) continue;
    auto t = member.find("t");
    const std::int64_t serverTime = t == member.end() ? 0 : wholeNumber(*t).value_or(0);
    const auto localTime = metaTime(meta, key);
    // Equal times keep the local value: with 1000 recorded here, a server time of 1000 is skipped
    // and 1001 is applied. A device's own push comes back with the time it sent and so is not
    // applied again.
    if (metaExisted && localTime && serverTime <= *localTime) continue;
    const json type = common::memberOrNull(member, "type");
    const json value = common::memberOrNull(member, "v");  // an absent value reads as removed
    if (applySyncedPreference(preferences_, scope_, key, type, value)) changed = true;
    // Records what the store now holds, not what the server sent. If 3.7 was stored as 3,
    // recording 3.7 would make the next scan report a local change. A refused value also takes the
    // server's time, so it is not tried again until a newer one arrives.
    meta[key] = metaEntry(serverTime, encodeTypedPreference(localValue(preferences_, scope_, key)));
  }

  // Keys this scope has never seen: what the server lacks is queued as a change made now.
  for (const auto key : kSyncedCardSettingKeys) {
    if (meta.contains(key)) continue;
    const auto text = encodeTypedPreference(localValue(preferences_, scope_, key));
    if (text && !members.contains(key)) {
      meta[std::string(key)] = metaEntry(now, text);
      pending.insert(std::string(key));
    } else {
      // Time 0 marks the key as seen without claiming a change, so a server member with any time
      // above 0 wins later.
      meta[std::string(key)] = metaEntry(0, text);
    }
  }

  // Saved even when nothing changed: the stored meta is what allows scanCardSettingChanges to work
  // in this scope.
  saveMeta(meta);
  savePending(pending);
  return changed;
}

void PreferenceSyncService::finishPull(bool changed, PullDone done) {
  // Lowered before the listeners and `done` run, as a pull started from there would otherwise be
  // turned away.
  pulling_ = false;
  // Listeners may start another pull or even end the service: nothing of it is touched after.
  if (changed) revision_.set(revision_.value() + 1);
  if (done) done(changed);
}

void PreferenceSyncService::scanCardSettingChanges(bool pushNow, Done done) {
  // Without a stored meta there is nothing to compare with: every value on a new device would be
  // stamped as changed now and beat the older settings on the server. The first merge creates the
  // meta.
  if (!running() || !preferences_.get(syncScopedKey(kSyncMetaKey, scope_))) {
    if (done) done();
    return;
  }
  json meta = readSyncMeta(preferences_, scope_);
  auto pending = readSyncPending(preferences_, scope_);
  const auto now = nowMs();
  bool changed = false;
  for (const auto key : kSyncedCardSettingKeys) {
    auto text = encodeTypedPreference(localValue(preferences_, scope_, key));
    // Only the texts at two scans are compared, so a value changed and set back in between goes
    // unnoticed.
    if (text == metaText(meta, key)) continue;
    // The change gets the time of the scan that found it, not the moment of the edit.
    meta[std::string(key)] = metaEntry(now, text);
    pending.insert(std::string(key));
    changed = true;
  }
  if (changed) {
    saveMeta(meta);
    savePending(pending);
  }
  if (!pending.empty()) {
    // Pushes older pending keys even when this scan found nothing new, which is how a pull retries
    // a failed push. The periodic scan schedules only for a new change and so does not repeat a
    // failing push every 3 s.
    if (pushNow) {
      pushCardSettings(std::move(done));
      return;
    }
    if (changed) schedulePreferencePush();
  }
  if (done) done();
}

void PreferenceSyncService::schedulePreferencePush() {
  // The values are read when the timer fires, so the push carries the latest ones and not those
  // the scan saw.
  pushTimer_ = clock_.after(kPushDelay, [this] {
    pushTimer_ = {};
    pushCardSettings();
  });
}

void PreferenceSyncService::pushCardSettings(Done done) {
  // While another push is under way `done` runs at once, with nothing sent; the keys remain in the
  // pending list.
  if (!running() || pushing_) {
    if (done) done();
    return;
  }
  const json meta = readSyncMeta(preferences_, scope_);
  const auto pending = readSyncPending(preferences_, scope_);
  const auto now = nowMs();
  json group = json::object();
  std::map<std::string, std::optional<std::int64_t>> sent;  // key -> meta time when read
  for (const auto& key : pending) {
    if (!isSyncedCardSettingKey(key)) continue;
    const auto time = metaTime(meta, key);
    const auto value = localValue(preferences_, scope_, key);
    const auto code = value ? typedPreferenceCode(*value) : std::nullopt;
    // A value of no known type goes out as removed: other devices could not store it anyway.
    group[key] = json{{"t", time.value_or(now)},
                      {"type", code.value_or("s")},
                      {"v", code ? *value : json(nullptr)}};
    sent.emplace(key, time);
  }
  if (sent.empty()) {
    if (done) done();
    return;
  }
  pushing_ = true;
  pushCall_ = putUiPreference(
      client_, kCardSettingsPreferenceKey, std::move(group),
      [this, sent = std::move(sent), done = std::move(done)](platform::Result<void> result) {
        if (!result) {
          logFailure("push", result.error());
        } else {
          // Read again because a scan may have run during the PUT. If a key went out with time
          // 1000 and a scan has since recorded 4000, the times differ and the key stays pending
          // for the next push.
          const json metaNow = readSyncMeta(preferences_, scope_);
          auto pendingNow = readSyncPending(preferences_, scope_);
          for (const auto& [key, time] : sent)
            if (metaTime(metaNow, key) == time) pendingNow.erase(key);  // else changed meanwhile
          savePending(pendingNow);
        }
        pushing_ = false;
        if (done) done();
      });
}

common::Subscription PreferenceSyncService::pullWhenForegrounded(
    core::AppForegroundState& foreground) {
  // The state tells only changes of "away"; a change to in use is the return.
  return foreground.observe([this, &foreground, seen = foreground.foreground()]() mutable {
    const bool inUse = foreground.foreground();
    if (inUse && !seen) pullCardSettingsIfStale();
    seen = inUse;
  });
}

}  // namespace common::preference_sync
