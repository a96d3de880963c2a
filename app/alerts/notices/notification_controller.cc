/*
 * Feeds the alerts bar from three sources: a polled list of announcements and the recent triggers
 * of the price and RSI monitors. Each source passes its keys through the shared seen-key set,
 * replaces its list, tells the bar, and only then asks for the alarm. Timers drive the polling and
 * scrolling and are stopped while the member is away. Answers are checked against the latest run
 * of their kind, so a superseded one changes no shown state.
 */
#include "alerts/notices/notification_controller.h"

#include <algorithm>

#include "alerts/admin/alert_controls.h"
#include "alerts/notices/market_collapse_setting.h"
#include "alerts/sounds/alert_sound_service.h"
#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/time/jitter.h"
#include "core/session/session_state.h"
#include "dashboard/loaders/dashboard_requests.h"

namespace alerts {

namespace {

// A scalar member as text: strings as they are, numbers in their JSON form.
std::string textOf(const nlohmann::json& entry, const char* name) {
  const auto found = entry.find(name);
  if (found == entry.end() || found->is_null()) return {};
  if (found->is_string()) return found->get<std::string>();
  if (found->is_number() || found->is_boolean()) return found->dump();
  return {};
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string announcementKey(const nlohmann::json& entry) {
  if (!entry.is_object()) return {};
  const auto key = entry.find("alert_key");
  // A present key wins even when it is an object or array, which reads as empty text. Only a
  // missing or null one falls back, so id 7 with timestamp 90 gives "7:90".
  if (key != entry.end() && !key->is_null()) return textOf(entry, "alert_key");
  return textOf(entry, "id") + ":" + textOf(entry, "timestamp");
}

std::vector<nlohmann::json> readCommonAnnouncements(const nlohmann::json& answer) {
  std::vector<nlohmann::json> kept;
  if (!answer.is_object()) return kept;
  const auto data = answer.find("data");
  if (data == answer.end() || !data->is_array()) return kept;
  for (const auto& entry : *data) {
    // Counts kept entries, so skipped ones do not use up the limit.
    if (kept.size() == kMaxPolledAnnouncements) break;
    if (!entry.is_object() || textOf(entry, "alert_key").starts_with("donation-review:")) continue;
    kept.push_back(entry);
  }
  return kept;
}

bool announcementSounds(const nlohmann::json& entry, bool workspaceSound) {
  const std::string code = entry.is_object() ? textOf(entry, "message_code") : std::string();
  // An entry without a code gives empty text, which is not in the list, so it sounds whatever the
  // switch says.
  const bool governed =
      std::ranges::find(kTenantSoundCodes, trimmed(code)) != kTenantSoundCodes.end();
  return !governed || workspaceSound;
}

bool SeenAlertKeys::markNew(const std::string& member, const std::string& key) {
  // Compared before the empty check, so a sign-out also clears the keys and the same member
  // signing in again starts with none.
  if (member != member_) {
    keys_.clear();
    member_ = member;
  }
  if (member.empty()) return false;
  return keys_.insert(key).second;
}

namespace {

bool cancelled(const platform::Failure& failure) {
  return failure.kind == platform::Failure::Kind::Cancelled;
}

void logFailure(std::string_view what, const platform::Failure& failure) {
  if (!cancelled(failure)) common::logDebug(std::string(what) + failure.message);
}

}  // namespace

NotificationController::NotificationController(NotificationControllerLinks links, Hooks hooks)
    : links_(std::move(links)), hooks_(std::move(hooks)) {
  if (links_.foreground) {
    // Read before the timers are started below, so a bar made while the member is away gets none.
    away_ = links_.foreground->away();
    listening_.push_back(links_.foreground->observe([this] { onForegroundChanged(); }));
  }
  // Triggers that stand when the bar is made are shown but never sound.
  if (links_.priceMonitor) {
    priceTriggers_ = youngPriceTriggers();
    // Recorded before observing begins; otherwise the monitor's first report would find these keys
    // new and could sound them.
    for (const auto& trigger : priceTriggers_)
      markNew(priceAlertKey(trigger.alert.id, trigger.triggerCount));
    listening_.push_back(links_.priceMonitor->observe([this] { onPriceTriggersChanged(); }));
  }
  if (links_.rsiMonitor) {
    rsiTriggers_ = youngRsiTriggers();
    for (const auto& trigger : rsiTriggers_)
      markNew(rsiDivergenceKey(trigger.alert.id, trigger.signalMs));
    listening_.push_back(links_.rsiMonitor->observe([this] { onRsiTriggersChanged(); }));
  }
  if (links_.marketCollapse) {
    listening_.push_back(
        links_.marketCollapse->observe([this] { onMarketCollapseSettingChanged(); }));
    if (links_.api.signedIn()) links_.marketCollapse->load();
  }
  pollCommonAnnouncements();
  loadTickerSpeed();
  loadTenantNotificationSettings();
  restartTickerTimers();
}

NotificationController::~NotificationController() = default;

std::string NotificationController::member() const {
  // Without an e-mail the member is empty, and markNew() then reports nothing as new.
  return links_.api.session().fields().email.value_or("");
}

bool NotificationController::markNew(const std::string& key) {
  return links_.seen && links_.seen->markNew(member(), key);
}

std::vector<PriceAlertTrigger> NotificationController::youngPriceTriggers() const {
  if (!links_.priceMonitor || !links_.clock) return {};
  return youngTriggers(links_.priceMonitor->recentTriggers(), links_.clock->now());
}

std::vector<RsiDivergenceTrigger> NotificationController::youngRsiTriggers() const {
  if (!links_.rsiMonitor || !links_.clock) return {};
  return youngTriggers(links_.rsiMonitor->recentTriggers(), links_.clock->now());
}

void NotificationController::changed() {
  if (hooks_.changed) hooks_.changed();
}

void NotificationController::restartTickerTimers() {
  pollTimer_.cancel();
  scrollTimer_.cancel();
  if (away_ || !links_.clock) return;
  // The period is drawn once for each restart, not for each tick.
  const auto jittered = links_.random
                            ? common::jitterDuration(kAnnouncementPollPeriod, links_.random())
                            : common::jitterDuration(kAnnouncementPollPeriod);
  // At least 1 ms, so no jitter can leave a zero or negative period.
  pollPeriod_ = std::max(std::chrono::milliseconds(1),
                         std::chrono::duration_cast<std::chrono::milliseconds>(jittered));
  pollTimer_ = links_.clock->every(pollPeriod_, [this] {
    pollCommonAnnouncements();
    loadTickerSpeed();
    loadTenantNotificationSettings();
  });
  scrollTimer_ = links_.clock->every(kTickerStepPeriod, [this] {
    if (hooks_.scrollStep) hooks_.scrollStep();
  });
}

void NotificationController::onForegroundChanged() {
  const bool away = links_.foreground->away();
  // A report that does not change the away state must not restart the timers or poll again.
  if (away == away_) return;
  away_ = away;
  if (away_) {
    pollTimer_.cancel();
    scrollTimer_.cancel();
    return;
  }
  // Polls at once on return instead of waiting out a period of about 30 s; the speed and the sound
  // switch wait for the next tick.
  pollCommonAnnouncements();
  restartTickerTimers();
}

void NotificationController::pollCommonAnnouncements() {
  // One poll at a time: a tick during a slow request is skipped, not queued.
  if (loadingAnnouncements_ || !links_.api.signedIn()) return;
  loadingAnnouncements_ = true;
  const auto run = poll_.begin();
  core::ApiRequest request;
  request.path = dashboard::commonAnnouncementsPath(links_.api.session().fields().timeZone,
                                                    kAnnouncementWindowMinutes);
  request.statusRule = core::StatusRule::Only200;
  request.shape = core::BodyShape::Object;
  request.decodeOffMainThread = true;
  poll_.keep(
      links_.api.call(std::move(request), [this, run](platform::Result<nlohmann::json> answer) {
        // Released before the run check, so a dropped or failed answer does not block later polls.
        loadingAnnouncements_ = false;
        if (!poll_.current(run)) return;
        if (!answer) {
          logFailure("Error loading common announcements: ", answer.error());
          return;
        }
        auto kept = readCommonAnnouncements(*answer);
        bool audible = false;
        // markNew() is asked first, so a governed entry is recorded even while the switch is off
        // and does not sound later when the switch comes on.
        for (const auto& entry : kept)
          if (markNew(announcementKey(entry)) && announcementSounds(entry, tenantAlertSound_))
            audible = true;
        announcements_ = std::move(kept);
        // Refreshed with each successful poll because triggers pass the age limit without the
        // monitor reporting anything.
        priceTriggers_ = youngPriceTriggers();
        rsiTriggers_ = youngRsiTriggers();
        changed();
        // One alarm for the whole answer, however many entries are new.
        if (audible) soundAnnouncementsAlarm();
      }));
}

void NotificationController::onPriceTriggersChanged() {
  auto recent = youngPriceTriggers();
  bool liveFresh = false;
  // markNew() stands before the live test so that a trigger that is not live is recorded too and
  // stays silent if reported again. The count is part of the key, so the same alert triggering
  // again is new.
  for (const auto& trigger : recent)
    if (markNew(priceAlertKey(trigger.alert.id, trigger.triggerCount)) && trigger.live)
      liveFresh = true;
  priceTriggers_ = std::move(recent);
  changed();
  if (liveFresh && tenantAlertSound_) soundAnnouncementsAlarm();
}

void NotificationController::onRsiTriggersChanged() {
  auto recent = youngRsiTriggers();
  bool liveFresh = false;
  // Keyed by the signal's time, so a later signal of the same alert counts as new while a repeated
  // report does not.
  for (const auto& trigger : recent)
    if (markNew(rsiDivergenceKey(trigger.alert.id, trigger.signalMs)) && trigger.live)
      liveFresh = true;
  rsiTriggers_ = std::move(recent);
  changed();
  if (liveFresh && tenantAlertSound_) soundAnnouncementsAlarm();
}

void NotificationController::onMarketCollapseSettingChanged() {
  changed();
  // Also reached when a pause runs out, since the setting notifies then; the list is fetched
  // without waiting for the next tick.
  if (!links_.marketCollapse->isSilenced()) pollCommonAnnouncements();
}

void NotificationController::soundAnnouncementsAlarm() {
  // An alarm asked for while another is pending is dropped, not played afterwards.
  if (alarmBusy_ || !links_.sounds) return;
  alarmBusy_ = true;
  // The sound can outlast the controller, so the callback holds a weak token and checks it before
  // touching alarmBusy_.
  std::weak_ptr<bool> alive = alive_;
  links_.sounds->playAlarmSound(member(), [this, alive](platform::Result<void> played) {
    if (!played) logFailure("Unable to play common announcements alarm: ", played.error());
    if (!alive.expired()) alarmBusy_ = false;
  });
}

void NotificationController::loadTenantNotificationSettings() {
  if (!links_.api.signedIn()) return;
  // Starts a new run even if an earlier request is open; the older answer then fails the current()
  // check.
  const auto run = tenant_.begin();
  core::ApiRequest request;
  request.path = kTenantNotificationsPath;
  request.shape = core::BodyShape::Object;
  tenant_.keep(
      links_.api.call(std::move(request), [this, run](platform::Result<nlohmann::json> answer) {
        if (!tenant_.current(run)) return;
        if (!answer) {
          logFailure("Error loading tenant notification settings: ", answer.error());
          return;
        }
        // Missing or null counts as on.
        const auto& sound = common::memberOrNull(*answer, "alert_sound_enabled");
        // Only a JSON false turns the sound off; 0 or the text "false" leaves it on. A failed load
        // keeps the last known state.
        tenantAlertSound_ = !(sound.is_boolean() && !sound.get<bool>());
      }));
}

void NotificationController::loadTickerSpeed() {
  const auto run = speed_.begin();
  const auto& api = links_.api;
  // The session key is noted at the request and compared at the answer.
  auto done = [this, run, key = api.sessionKey()](platform::Result<nlohmann::json> answer) {
    if (!speed_.current(run)) return;
    // The public settings come without the session's road: a member changed since is not ours.
    if (key != links_.api.sessionKey()) return;
    if (!answer) {
      logFailure("Error loading app display settings: ", answer.error());
      return;
    }
    // Only a number: a text or anything else leaves the speed as it is.
    const auto& stored = common::memberOrNull(*answer, "announcement_ticker_speed");
    const auto speed = stored.is_number() ? common::finiteNumberOrNone(stored) : std::nullopt;
    // Zero and negative speeds are ignored, keeping the last good speed or the starting 40.
    if (speed && *speed > 0) tickerSpeed_ = *speed;
  };
  core::ApiRequest request;
  request.shape = core::BodyShape::Object;
  // Only a company session asks through the session's own calls; otherwise the plain client is
  // used, so this also works with nobody signed in.
  if (api.session().isCompanySession()) {
    request.path = "/company/announcement-settings";
    speed_.keep(api.call(std::move(request), std::move(done)));
  } else {
    request.path = "/app-display-settings";
    speed_.keep(api.client().call(std::move(request), std::move(done)));
  }
}

}  // namespace alerts
