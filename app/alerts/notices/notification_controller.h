#pragma once
// What the alerts bar's controller decides from one poll of the common announcements: each
// entry's key, which entries it keeps, which are new to the member and which of those may sound
// the alarm. The keys seen last while the member stays signed in (a bar made again after a
// settings sync sounds nothing old), and start afresh for another member or after sign-out.
// Main-loop thread only.

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "alerts/divergence/rsi_divergence_alert_monitor.h"
#include "alerts/price/price_alert_monitor.h"
#include "cards/card_load.h"
#include "common/observable.h"
#include "core/session/session_api.h"
#include "core/startup/app_foreground_state.h"
#include "platform/clock.h"

namespace alerts {

// The most entries one poll keeps, whatever the server sends.
inline constexpr std::size_t kMaxPolledAnnouncements = 500;

// The notice codes whose alarm the workspace's `alert_sound_enabled` switch governs.
inline constexpr std::array<std::string_view, 9> kTenantSoundCodes = {
    "macd_profile_alignment", "macd_crossover",          "macd_direction_change",
    "macd_exit_long",         "macd_exit_short",         "price_oi_extreme",
    "price_oi_mtf_alignment", "price_oi_position_build", "price_oi_squeeze_liquidation"};

// `alert_key` as text; without one, `id` + ":" + `timestamp`.
std::string announcementKey(const nlohmann::json& entry);
// The object entries of the answer's `data` (none when it is missing or null), in order, at most
// kMaxPolledAnnouncements, without the donation reviews.
std::vector<nlohmann::json> readCommonAnnouncements(const nlohmann::json& answer);
// A governed code sounds only while the workspace's switch is on; any other code always.
bool announcementSounds(const nlohmann::json& entry, bool workspaceSound);

class SeenAlertKeys {
 public:
  // True when `key` is new for `member`. Another member, or none (signed out: nothing is new),
  // forgets every key seen before.
  bool markNew(const std::string& member, const std::string& key);

 private:
  std::string member_;
  std::set<std::string, std::less<>> keys_;
};

class AlertSoundService;
class MarketCollapseAlertSetting;

inline constexpr std::chrono::seconds kAnnouncementPollPeriod{30};
inline constexpr std::chrono::milliseconds kTickerStepPeriod{50};
inline constexpr int kAnnouncementWindowMinutes = 30;
inline constexpr double kStartTickerSpeed = 40;

// The triggers younger than 30 minutes at `now`, in the monitor's order.
template <typename Trigger>
std::vector<Trigger> youngTriggers(const std::vector<Trigger>& triggers,
                                   std::chrono::system_clock::time_point now) {
  std::vector<Trigger> young;
  const auto at = std::chrono::time_point_cast<std::chrono::microseconds>(now);
  for (const auto& trigger : triggers)
    if (at - trigger.time < kRecentTriggerAge) young.push_back(trigger);
  return young;
}

struct NotificationControllerLinks {
  platform::Clock* clock = nullptr;
  core::AppForegroundState* foreground = nullptr;
  core::SessionApi api;
  PriceAlertMonitor* priceMonitor = nullptr;        // none: no price triggers
  RsiDivergenceAlertMonitor* rsiMonitor = nullptr;  // none: no RSI triggers
  AlertSoundService* sounds = nullptr;              // none: silent
  MarketCollapseAlertSetting* marketCollapse = nullptr;
  SeenAlertKeys* seen = nullptr;     // the run's, so a bar made again sounds nothing old
  std::function<double()> random{};  // r in [0, 1] for the poll period; GLib's when empty
};

// The state behind the dashboard's alerts bar, from the bar's creation to its removal: the
// monitors' young triggers, the announcements of the last half hour polled about every 30 s, the
// alarm once per new alert key, the workspace's sound switch and the bar's speed. Its timers
// rest while the member is away. Every answer is dropped once the controller is gone or the
// session that asked has changed. Main-loop thread only.
class NotificationController {
 public:
  struct Hooks {
    std::function<void()> changed;     // what the bar shows changed: build it again
    std::function<void()> scrollStep;  // every 50 ms while not away
  };

  // Starts at once: listeners, the first poll and loads, the timers.
  NotificationController(NotificationControllerLinks links, Hooks hooks);
  // Stops the listeners and timers; an alarm that plays goes on.
  ~NotificationController();
  NotificationController(const NotificationController&) = delete;
  NotificationController& operator=(const NotificationController&) = delete;

  const std::vector<nlohmann::json>& announcements() const { return announcements_; }
  const std::vector<PriceAlertTrigger>& priceTriggers() const { return priceTriggers_; }
  const std::vector<RsiDivergenceTrigger>& rsiTriggers() const { return rsiTriggers_; }
  double tickerSpeed() const { return tickerSpeed_; }
  bool tenantAlertSound() const { return tenantAlertSound_; }
  bool pointerHeld() const { return pointerHeld_; }
  void setPointerHeld(bool held) { pointerHeld_ = held; }
  bool timersRunning() const { return static_cast<bool>(pollTimer_); }
  std::chrono::milliseconds pollPeriod() const { return pollPeriod_; }
  const core::SessionApi& api() const { return links_.api; }
  AlertSoundService* sounds() const { return links_.sounds; }
  MarketCollapseAlertSetting* marketCollapse() const { return links_.marketCollapse; }

  void pollCommonAnnouncements();
  void loadTickerSpeed();
  void loadTenantNotificationSettings();
  void restartTickerTimers();

 private:
  void onForegroundChanged();
  void onPriceTriggersChanged();
  void onRsiTriggersChanged();
  void onMarketCollapseSettingChanged();
  void soundAnnouncementsAlarm();
  bool markNew(const std::string& key);
  std::string member() const;
  std::vector<PriceAlertTrigger> youngPriceTriggers() const;
  std::vector<RsiDivergenceTrigger> youngRsiTriggers() const;
  void changed();

  NotificationControllerLinks links_;
  Hooks hooks_;
  std::vector<nlohmann::json> announcements_;
  std::vector<PriceAlertTrigger> priceTriggers_;
  std::vector<RsiDivergenceTrigger> rsiTriggers_;
  bool away_ = false;
  bool alarmBusy_ = false;
  bool loadingAnnouncements_ = false;
  bool pointerHeld_ = false;
  double tickerSpeed_ = kStartTickerSpeed;
  bool tenantAlertSound_ = true;
  std::chrono::milliseconds pollPeriod_{0};
  platform::Timer pollTimer_;
  platform::Timer scrollTimer_;
  cards::CardLoad poll_, speed_, tenant_;
  std::vector<common::Subscription> listening_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace alerts
