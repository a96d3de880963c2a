#pragma once
// The Trend Tracker card without its widgets: the stored settings, the one request per window
// and sort on the kit's load cycle, the silent refresh about every minute (none while the member
// is away; one 300 ms after return) and the summary side. A silent load is a quiet run: it never
// tells busy, never starts while a visible one runs, and its failure shows only while no answer
// does. Answers are parsed and cut to size off the main loop. Main-loop thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/trend/trend_preferences.h"
#include "cards/card_load.h"
#include "cards/load_cycle.h"
#include "common/observable.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "core/startup/app_foreground_state.h"
#include "platform/clock.h"

namespace platform {
class PreferenceStore;
}

namespace trend {

inline constexpr std::string_view kTrendTrackerPath = "/dashboard/trend-tracker";
inline constexpr std::chrono::seconds kTrendTrackerRefreshPeriod{60};
inline constexpr std::chrono::milliseconds kTrendTrackerResumeDelay{300};

// window_hours, sort and (when there is one) timezone, in that order; only a 200 counts.
core::ApiRequest trendTrackerRequest(int windowHours, const std::string& sortKey,
                                     const std::string& timeZone);

class TrendTrackerCard {
 public:
  struct Services {
    core::SessionApi api;
    platform::Clock& clock;
    core::AppForegroundState& foreground;
    platform::PreferenceStore* preferences = nullptr;            // none: nothing read or stored
    std::optional<std::string> scope;                            // the member's preference scope
    std::function<void(const std::string&)> selectLinkedCoin{};  // may be empty
    std::function<double()> random{};  // the timer's spread; GLib's generator when empty
  };
  struct Host {
    std::int64_t refreshGeneration = 0;
    std::function<void(bool)> onLoadingChanged{};  // none on the full-screen page
  };

  TrendTrackerCard(Services services, Host host);
  // Answers on their way are dropped; the timers and the foreground listener go.
  ~TrendTrackerCard();
  TrendTrackerCard(const TrendTrackerCard&) = delete;
  TrendTrackerCard& operator=(const TrendTrackerCard&) = delete;

  // Once, when the card is first shown: the stored settings, the first visible load, the
  // foreground listener and the refresh timer (none while away).
  void start();
  void loadTrendTracker(bool silent = false);
  // The host's counter of a rebuilt card: a new value loads once.
  void setRefreshGeneration(std::int64_t generation);

  const nlohmann::json* answer() const { return answer_.get(); }
  // The card's road to the service, for its dialogs.
  const core::SessionApi& api() const { return services_.api; }
  bool loading() const { return status_.loading; }
  const std::optional<std::string>& loadError() const { return status_.errorText; }
  const TrendTrackerPreferences& preferences() const { return preferences_; }
  const std::string& summarySide() const { return summarySide_; }
  bool timerRunning() const { return timer_.has_value(); }
  std::chrono::milliseconds timerPeriod() const;
  // The answer's "enabled" of "alert_settings".
  bool lifecycleAlertsEnabled() const;
  // A saved copy of the member's alert settings in place of the answer's "alert_settings" (an
  // answer of its own when there is none yet); the next load replaces it with the service's.
  void replaceAlertSettings(nlohmann::json settings);

  // Not stored.
  void setSummarySide(std::string side);
  // Stored; no load.
  void setViewMode(std::string view);
  void setShowLegend(bool shown);
  // A ranked coin's tap: the Coins view of that coin alone, the coin linked, stored; no load.
  void openRankedCoin(const std::string& symbol);

  // The Coins view's controls (trend_tracker_filters.cc). A value equal to the one in force
  // changes nothing; otherwise it is stored, and only the window and the sort load again.
  void chooseSymbol(const std::string& symbol);  // also the linked coin
  void chooseDirection(const std::string& direction);
  void chooseSort(const std::string& sortKey);
  void chooseChangedWithin(int minutes);
  void chooseWindow(int hours);
  // A chip's tap: the chosen chip clears its filter, another one sets it; no load.
  void tapStatusChip(const std::string& status);
  void tapLifecycleChip(const std::string& lifecycle);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void apply(std::shared_ptr<nlohmann::json> answer);
  void refreshEveryMinute();
  void onForegroundChange();
  void save();
  void changed();

  Services services_;
  TrendTrackerPreferences preferences_;
  std::string summarySide_ = "BULLISH";
  std::shared_ptr<nlohmann::json> answer_;
  cards::CardStatus status_;
  bool started_ = false;
  bool disposed_ = false;
  cards::LoadCycle cycle_;
  common::Subscription foregroundWatch_;
  platform::Timer resume_;
  common::ChangeNotifier changed_;
  std::optional<cards::RefreshTimer> timer_;  // last: its ticks reach the members above
};

}  // namespace trend
