/*
 * Polls the server for recent announcements and shows a notification for those this device has not
 * seen. A run reads the stored session, fetches the list, fetches the workspace's sound switch
 * when notifications are wanted, and then walks the items against the seen keys in the preference
 * store. Each path ends in one call of the callback, where true tells the service to stop. Seen
 * keys are written back only after the whole walk, so a poll that breaks off earlier leaves them
 * as they were.
 */
#include "alerts/background/announcements_poll.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_set>

#include "alerts/background/background_texts.h"
#include "alerts/notices/alert_notifications.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/time/date_time_parse.h"

namespace alerts::background {
namespace {

using nlohmann::json;

// For these codes the workspace's switch decides about sound; a notification with another code, or
// none, has sound.
constexpr std::array<std::string_view, 9> kWorkspaceSoundCodes = {
    "macd_profile_alignment", "macd_crossover",          "macd_direction_change",
    "macd_exit_long",         "macd_exit_short",         "price_oi_extreme",
    "price_oi_mtf_alignment", "price_oi_position_build", "price_oi_squeeze_liquidation"};

std::string memberTextOrEmpty(const json& item, std::string_view member) {
  return common::memberText(item, member).value_or("");
}

}  // namespace

// An item with id text 7 and no alert key gets "7:" followed by its timestamp text. Items lacking
// all three members share the key ":" and so count as one.
std::string announcementKey(const json& item) {
  if (auto key = common::trimmedTextOrNone(common::memberOrNull(item, "alert_key"))) return *key;
  return memberTextOrEmpty(item, "id") + ":" + memberTextOrEmpty(item, "timestamp");
}

// Both ends are included: an age of 0 s or exactly 120 s passes, 121 s does not. A stamp in the
// future gives a negative age and fails, as does one that cannot be parsed.
bool isRecentAnnouncement(const json& item, std::chrono::system_clock::time_point now) {
  const auto stamp = common::tryParseDateTime(memberTextOrEmpty(item, "timestamp"));
  if (!stamp) return false;
  const auto age = now - *stamp;
  return age >= std::chrono::seconds(0) && age <= std::chrono::seconds(120);
}

bool soundFollowsWorkspace(std::string_view messageCode) {
  return std::ranges::find(kWorkspaceSoundCodes, messageCode) != kWorkspaceSoundCodes.end();
}

// Current c, b with earlier b, a gives c, b, a: the first place of a key counts and repeats are
// dropped. Since current keys go in first, the cut at the limit falls on the oldest remembered
// ones.
std::vector<std::string> mergedSeenKeys(const std::vector<std::string>& current,
                                        const std::vector<std::string>& earlier) {
  std::vector<std::string> merged;
  std::unordered_set<std::string> taken;
  for (const auto* list : {&current, &earlier})
    for (const auto& key : *list) {
      if (merged.size() == kSeenAlertKeyLimit) return merged;
      if (taken.insert(key).second) merged.push_back(key);
    }
  return merged;
}

void AnnouncementsPoll::run(bool notify, Done done) {
  auto read = readDataSyncSession(*connections_.keyStore);
  if (!read) return done(std::unexpected(read.error()));
  // No stored session means there is nothing to poll for, so the service is told to stop; an
  // unreadable or incomplete one only ends this poll.
  if (read->kind == SessionRead::Kind::missing) return done(true);
  const auto session = read->session;
  if (read->kind == SessionRead::Kind::unreadable || session.token.empty() ||
      session.serverBase.empty())
    return done(false);
  request_ = connections_.http->send(
      serverRequest(session, "GET", "/dashboard/common-announcements",
                    "window_minutes=10&timezone=UTC"),
      [this, session, notify, done](platform::Result<platform::HttpResponse> response) {
        if (!response) return done(false);
        answered(session, notify, std::move(*response), done);
      });
}

void AnnouncementsPoll::answered(const DataSyncSession& session, bool notify,
                                 platform::HttpResponse response, Done done) {
  // The server refused the token. The session is cleared only if it still holds that token, so one
  // stored by a newer sign-in meanwhile is kept.
  if (response.status == 401 || response.status == 403)
    return done(clearDataSyncSessionIfToken(*connections_.keyStore, session.token));
  if (response.status != 200) return done(false);
  const auto body = answerJson(response);
  if (!body || !body->is_object()) return done(false);
  const auto& data = common::memberOrNull(*body, "data");
  if (!data.is_array()) return done(false);
  std::vector<json> items;
  for (const auto& item : data) {
    // One item that is not an object, among those read, drops the whole answer with nothing
    // stored.
    if (!item.is_object()) return done(false);
    // The answer lists the newest first.
    if (items.size() == kSeenAlertKeyLimit) break;
    items.push_back(item);
  }
  // With no notification to show, the sound switch does not matter and its request is spared.
  if (!notify) return walk(session, notify, true, std::move(items), std::move(done));
  request_ = connections_.http->send(
      serverRequest(session, "GET", "/tenant/notifications"),
      [this, session, notify, items = std::move(items),
       done](platform::Result<platform::HttpResponse> answer) mutable {
        // Sound stays on unless a readable answer turns it off, so a failed settings request does
        // not hold back the notifications.
        bool soundSwitch = true;
        if (answer && answer->status == 200)
          if (const auto settings = answerJson(*answer); settings && settings->is_object())
            soundSwitch = common::flagOr(*settings, "alert_sound_enabled", true);
        walk(session, notify, soundSwitch, std::move(items), std::move(done));
      });
}

void AnnouncementsPoll::walk(const DataSyncSession& session, bool notify, bool soundSwitch,
                             std::vector<json> items, Done done) {
  auto& preferences = *connections_.preferences;
  if (!preferences.reload()) return done(false);
  const auto initialised = preferences.get(kSeenInitializedKey);
  // A missing value or one that is not a boolean counts as a first poll, where only recent items
  // notify.
  const bool wasInitialised = initialised && initialised->is_boolean() && initialised->get<bool>();
  const auto stored = preferences.get(kSeenAlertKeysKey);
  const auto earlier = stored ? common::textList(*stored) : std::vector<std::string>{};
  std::set<std::string, std::less<>> seen(earlier.begin(), earlier.end());

  const auto now = connections_.clock->now();
  const auto language = backgroundNotificationLanguage(session.locale);
  std::vector<std::string> current(items.size());
  // Runs from the last item to the first, so the oldest is notified first and the newest last. The
  // test comes before the decrement takes effect in the body, which keeps the unsigned index from
  // wrapping at zero.
  for (auto index = items.size(); index-- > 0;) {
    const auto& item = items[index];
    auto key = announcementKey(item);
    // Stored at the item's own index, so the list stays newest first although the walk runs
    // backwards.
    current[index] = key;
    if (notify && !seen.contains(key) && (wasInitialised || isRecentAnnouncement(item, now))) {
      const auto code = common::trimmedTextOrNone(common::memberOrNull(item, "message_code"));
      const bool sound = code && soundFollowsWorkspace(*code) ? soundSwitch : true;
      auto [title, body] = appAlertNotificationText(connections_.appName, language);
      connections_.notifier->show({key, std::move(title), std::move(body), key}, sound);
    }
    // Marked even when nothing was shown, so items that arrive while notifications are off do not
    // notify later. It also makes a key repeated within one answer notify once. The key is moved
    // from here, so this must stay its last use.
    seen.insert(std::move(key));
  }
  if (!preferences.set(kSeenAlertKeysKey, mergedSeenKeys(current, earlier)) ||
      !preferences.set(kSeenInitializedKey, true))
    return done(false);
  done(false);
}

}  // namespace alerts::background
