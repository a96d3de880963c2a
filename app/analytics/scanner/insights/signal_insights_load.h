#pragma once
// The Scanner Signal Insights card's state and its load: the scanner's observations of one coin
// (or of all coins) over a window of hours. Each load takes the next number of the card's
// CardLoad and only the newest one writes or clears the loading flag. While the dashboard has a
// coin selected, an answer for another coin shows as no data rather than as that coin's. The
// coin, window, view and legend are the member's scoped preferences. Failures only reach the
// debug log; the previous answer stays. Main-loop thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/pending_linked_coin.h"
#include "common/observable.h"
#include "core/session/session_api.h"
#include "dashboard/loaders/card_load.h"

namespace platform {
class PreferenceStore;
}
namespace dashboard {
class LinkedCoinService;
class ScannerSymbolSelection;
}  // namespace dashboard

namespace scanner {

inline constexpr std::string_view kSignalInsightsPath = "/dashboard/scanner-signal-analysis";
inline constexpr std::string_view kSignalInsightsSymbolKey = "dashboard_scanner_analysis_symbol";
inline constexpr std::string_view kSignalInsightsWindowKey = "dashboard_scanner_analysis_window";
inline constexpr std::string_view kSignalInsightsViewKey = "dashboard_scanner_analysis_view";
inline constexpr std::string_view kSignalInsightsShowLegendKey =
    "dashboard_scanner_analysis_show_legend";
inline constexpr int kDefaultSignalInsightsWindow = 4;
// Rows of an answer past this many are dropped.
inline constexpr std::size_t kSignalInsightsRowLimit = 10000;

enum class SignalInsightsView { tiles, line };
std::string_view signalInsightsViewName(SignalInsightsView view);
// 1, 4, 12 and 24 hours are offered.
bool isSignalInsightsWindow(std::int64_t hours);

// The touched point of a chart and where it was touched.
struct SignalInsightsSelection {
  std::string chart;
  std::size_t index = 0;
  double x = 0, y = 0;
  bool operator==(const SignalInsightsSelection&) const = default;
};

struct SignalInsightsCardState {
  std::shared_ptr<const nlohmann::json> answer;  // the last applied answer, none before one
  bool loading = false;
  bool initialised = false;  // the stored settings are applied
  std::string symbol;        // empty: all coins
  PendingLinkedCoin pendingLinkedCoin;
  int windowHours = kDefaultSignalInsightsWindow;
  SignalInsightsView view = SignalInsightsView::tiles;
  bool showLegend = true;
  // Zoom of each chart by name, kept across loads; the charts with a zoom of their own.
  std::set<std::string> zoomCharts;
  std::map<std::string, double> largestZoom, smallestZoom, currentZoom, zoomToRestore;
  std::map<std::string, bool> zoomedByMember;
  bool zoomRestoring = false;
  double tilesScrollOffset = 0;
  // Older history, page by page.
  bool loadingOlder = false;
  bool hasMoreHistory = true;
  std::optional<std::chrono::steady_clock::time_point> lastOlderRequest;
  // The pan that may ask for older history.
  std::optional<std::int64_t> panPointer;
  std::optional<std::string> panChart;
  double panDistance = 0;
  bool panTriggered = false;
  std::optional<SignalInsightsSelection> selection;
};

// The stored settings: the window when offered, else 4; the line view when forced, else the
// stored "tiles" or "line", else tiles; the legend, else shown.
struct SignalInsightsSettings {
  std::string symbol;
  int windowHours = kDefaultSignalInsightsWindow;
  SignalInsightsView view = SignalInsightsView::tiles;
  bool showLegend = true;
  bool operator==(const SignalInsightsSettings&) const = default;
};
SignalInsightsSettings readSignalInsightsSettings(const platform::PreferenceStore& store,
                                                  const std::optional<std::string>& scope,
                                                  bool forceLineView);

// window_hours, symbol (when not empty), before_time_ms (when given), timezone (when not empty);
// decoded off the main loop.
core::ApiRequest signalInsightsRequest(std::string_view symbol, std::string_view timeZone,
                                       int windowHours,
                                       std::optional<std::int64_t> beforeTimeMs = std::nullopt);

// A copy with no rows, no latest reading, no update time and no more history (none for none).
std::shared_ptr<const nlohmann::json> emptySignalInsightsAnswer(
    const std::shared_ptr<const nlohmann::json>& answer);

// The answer as the card keeps it: at most kSignalInsightsRowLimit rows; while a coin is
// selected, an answer for another coin than `asked` is its empty copy.
std::shared_ptr<const nlohmann::json> keptSignalInsightsAnswer(nlohmann::json answer,
                                                               std::string_view asked,
                                                               bool coinSelected);

class SignalInsightsLoad {
 public:
  struct Services {
    core::SessionApi api;
    platform::PreferenceStore* preferences = nullptr;  // none: nothing read or stored
    std::optional<std::string> scope{};                // the member's preference scope
    dashboard::ScannerSymbolSelection* sharedSymbol = nullptr;
    dashboard::LinkedCoinService* linkedCoin = nullptr;
    // After an applied answer, once the card has drawn it: the screens put the zoom back.
    std::function<void()> restoreZoom{};
  };
  struct Parameters {
    int refreshGeneration = 0;
    std::function<void(bool)> onLoadingChanged{};  // also told false when the card goes
    std::optional<std::string> initialSymbol{};    // a coin the host asks for; forces lines
  };

  // The card's start: follows the shared selection, applies the stored settings (the dashboard
  // restored the selection before any card was made), takes a linked coin, and loads.
  SignalInsightsLoad(Services services, Parameters parameters);
  ~SignalInsightsLoad();
  SignalInsightsLoad(const SignalInsightsLoad&) = delete;
  SignalInsightsLoad& operator=(const SignalInsightsLoad&) = delete;

  const SignalInsightsCardState& state() const { return state_; }
  // The screens' own fields (zoom, pan, selection, paging).
  SignalInsightsCardState& screenState() { return state_; }
  const Parameters& parameters() const { return parameters_; }
  bool forceLineView() const;

  void loadSignalInsights();
  void saveSignalInsightsPreferences() const;
  void updateSignalInsightsCard(Parameters parameters, dashboard::ScannerSymbolSelection* shared);
  void resetOlderHistoryPan();

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void start();
  void followSignalInsightsSymbol();
  void setSignalInsightsLoading(bool value);
  void finish(dashboard::CardLoad::Run run, const std::string& asked,
              platform::Result<nlohmann::json> answer);
  void applySignalInsightsAnswer(nlohmann::json answer, const std::string& asked);
  void watch(dashboard::ScannerSymbolSelection* shared);

  Services services_;
  Parameters parameters_;
  SignalInsightsCardState state_;
  common::ChangeNotifier changed_;
  common::Subscription sharedWatch_;
  dashboard::CardLoad load_;  // last: dropping it silences the running calls
};

}  // namespace scanner
