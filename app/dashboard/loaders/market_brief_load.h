#pragma once
// The Market Brief's load: the market pulse, the coin status of the chosen timeframe, the
// recent alerts, the alerts since the member's last visit and the BTC price with its change
// over 24 hours, gathered by one run into the fields the Brief card draws. Runs never overlap;
// a timeframe chosen during a run is loaded by one more run at its end. The last visit is kept
// as UTC milliseconds since the epoch, so a zone or daylight-saving change does not move it.
// The object lives with its screen: when it goes, no answer is applied and nothing is stored.
// Main-loop thread only.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/card_load.h"
#include "common/observable.h"
#include "core/session/session_state.h"
#include "core/startup/app_foreground_state.h"
#include "dashboard/loaders/dashboard_requests.h"
#include "platform/clock.h"

namespace platform {
class PreferenceStore;
}

namespace dashboard {

inline constexpr std::string_view kBriefSymbol = "BTC/USDT";
inline constexpr int kBriefAlertLimit = 50;
inline constexpr int kBriefChartCandles = 300;
inline constexpr std::chrono::seconds kBriefRefreshPeriod{60};
inline constexpr std::string_view kBriefTimeframes[] = {"15m", "1h", "4h"};
inline constexpr int kBriefAlertWindows[] = {30, 360, 1440};

struct MarketBriefPrice {
  std::string symbol;
  double lastClose = 0;
  std::optional<double> referenceClose;  // 24 candles before the last
  bool operator==(const MarketBriefPrice&) const = default;
};

// The counts of one timeframe in the pulse's combined heat map, and the verdict they give.
struct MarketBreadth {
  int bullish = 0;
  int bearish = 0;
  int neutral = 0;
  bool operator==(const MarketBreadth&) const = default;
};
enum class BriefLean {
  None,
  MostlyBullish,
  MostlyBearish,
  MostlyNeutral,
  LeaningBullish,
  LeaningBearish,
  Mixed
};
MarketBreadth countMarketBreadth(const std::optional<nlohmann::json>& pulse,
                                 std::string_view timeframe);
BriefLean classifyBriefLean(const MarketBreadth& breadth);

bool isBriefTimeframe(std::string_view timeframe);
// Whole seconds of `since`, in minutes rounded up, within 1 … 1440.
int minutesSinceLastVisit(std::chrono::milliseconds since);
// The "data" rows with a non-blank "message" or else "message_code", the first 50, in order.
std::vector<nlohmann::json> parseAnnouncementRows(const nlohmann::json& answer);
std::optional<MarketBriefPrice> marketBriefPriceFrom(const nlohmann::json& answer,
                                                     std::string_view symbol = kBriefSymbol);
// A stored last visit: milliseconds since the epoch (UTC; only 0 < n <= 1e15 and within the
// clock's range), or an older ISO-8601 text, read in its own offset when it has one and else in
// `localZone` (an identifier; empty: the system's).
std::optional<std::chrono::system_clock::time_point> readLastVisit(
    const std::optional<nlohmann::json>& stored, const std::string& localZone = {});
// The form a visit is stored in: ISO-8601 local time of `localZone` (empty: the system's), to the
// millisecond, with the microseconds only when they are not zero ("2025-01-31T08:05:09.250").
std::string lastVisitText(std::chrono::system_clock::time_point at,
                          const std::string& localZone = {});

class MarketBriefLoad {
 public:
  using CandleDone = std::function<void(platform::Result<nlohmann::json>)>;
  // The Brief's 25 hourly BTC/USDT candles in `timeZone`; the handle silences the answer.
  using CandleFetch =
      std::function<std::shared_ptr<void>(const std::string& timeZone, CandleDone done)>;

  // The Brief chart's candles of one coin and timeframe (300 of them) in `timeZone`.
  using ChartCandleFetch =
      std::function<std::shared_ptr<void>(const std::string& symbol, const std::string& timeframe,
                                          const std::string& timeZone, CandleDone done)>;

  struct Services {
    platform::PreferenceStore* preferences = nullptr;  // none: nothing read or stored
    std::optional<std::string> scope;                  // the member's preference scope
    CandleFetch candles;
    ChartCandleFetch chartCandles;
    std::function<bool()> overviewShown;  // the timer refreshes only then
    std::function<double()> random;       // for the timer's spread; GLib's when empty
  };

  struct View {
    bool loading = false;
    bool refreshing = false;
    std::optional<platform::Failure> error;  // shown through the error localiser
    std::string timeframe = "1h";
    std::optional<std::chrono::system_clock::time_point> lastVisit;
    std::optional<nlohmann::json> pulse;
    std::optional<nlohmann::json> coinStatus;
    std::vector<nlohmann::json> announcements;
    std::vector<nlohmann::json> alertsSinceLastVisit;
    int announcementWindow = 30;
    std::optional<MarketBriefPrice> price;
  };

  // Starts the refresh timer (60 s, spread once by ±20 %).
  MarketBriefLoad(core::SessionState& session, DashboardRequests requests, platform::Clock& clock,
                  const core::AppForegroundState& foreground, Services services);

  const View& view() const { return view_; }
  bool timerRunning() const { return timer_.running(); }
  std::chrono::milliseconds timerPeriod() const { return timer_.period(); }

  void loadMarketBrief(bool silentRefresh = false);
  // The card's choices: stored (the timeframe) and loaded quietly when they differ.
  void setTimeframe(const std::string& timeframe);
  void setAnnouncementWindow(int minutes);
  // The Brief chart's candles: signed out, an empty map at once and no request; the handle
  // silences the answer.
  std::shared_ptr<void> loadBriefCandles(const std::string& symbol, const std::string& timeframe,
                                         CandleDone done);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  struct Run;
  void tick();
  void restore();
  void settle(const std::shared_ptr<Run>& run);
  std::string key(std::string_view name) const;

  core::SessionState& session_;
  DashboardRequests requests_;
  platform::Clock& clock_;
  Services services_;
  View view_;
  bool restored_ = false;
  cards::CardLoad load_;
  std::shared_ptr<void> candleCall_;
  common::ChangeNotifier notifier_;
  cards::RefreshTimer timer_;  // last: its ticks reach the members above
};

}  // namespace dashboard
