#pragma once
// The Scanner Signal Insights card's state and its load: the scanner's observations of one coin
// (or of all coins) over a window of hours, loaded through the card's load cycle: only the newest
// load's answer applies and only it clears the loading flag, and the answer is read once on a
// worker. While the dashboard has a coin selected, an answer for another coin shows as no data
// rather than as that coin's. The
// coin, window, view and legend are the member's scoped preferences. Older history comes page by
// page when the member reaches the oldest end of the tiles or of a lane (scrolled there, panned
// back there, or pulled past it), merged under the rows on screen. Failures only reach the debug
// log (the card shows no error text); the previous answer stays. Main-loop thread only.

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

#include "analytics/scanner/insights/signal_insights_rows.h"
#include "analytics/scanner/intelligence/pending_linked_coin.h"
#include "cards/load_cycle.h"
#include "chart/candles/candle_history.h"
#include "common/layout_rules.h"
#include "common/observable.h"
#include "core/session/session_api.h"

namespace platform {
class Clock;
class PreferenceStore;
}  // namespace platform
namespace cards {
class LinkedCoinService;
class ScannerSymbolSelection;
}  // namespace cards

namespace scanner {

inline constexpr std::string_view kSignalInsightsPath = "/dashboard/scanner-signal-analysis";
inline constexpr std::string_view kSignalInsightsSymbolKey = "dashboard_scanner_analysis_symbol";
inline constexpr std::string_view kSignalInsightsWindowKey = "dashboard_scanner_analysis_window";
inline constexpr std::string_view kSignalInsightsViewKey = "dashboard_scanner_analysis_view";
inline constexpr std::string_view kSignalInsightsShowLegendKey =
    "dashboard_scanner_analysis_show_legend";
inline constexpr int kDefaultSignalInsightsWindow = 4;
// Rows of an answer past this many are dropped; older pages stop once the card holds this many.
inline constexpr std::size_t kSignalInsightsRowLimit = 10000;
// The pull target of the tiles grid; a lane's is its timeframe.
inline constexpr std::string_view kTilesPullTarget = "tiles";
// The tiles ask for older rows within this many pixels of their oldest end; a lane within 1.
inline constexpr double kTilesOlderEdge = 40;
inline constexpr double kLaneOlderEdge = 1;
inline constexpr double kDefaultLaneMaxZoom = 8;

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

struct SignalInsightsCardState : cards::CardStatus {
  std::shared_ptr<const nlohmann::json> answer;  // the last applied answer, none before one
  bool initialised = false;                      // the stored settings are applied
  std::string symbol;                            // empty: all coins
  PendingLinkedCoin pendingLinkedCoin;
  int windowHours = kDefaultSignalInsightsWindow;
  SignalInsightsView view = SignalInsightsView::tiles;
  bool showLegend = true;
  // Per timeframe: the lane's zoom and pan, the highest zoom it may reach (8 when absent), the
  // zoom to give a new transform and after paging, the zoom last seen, the ratios kept across a
  // fresh answer, and whether it was panned away from its oldest end since it last asked.
  std::map<std::string, common::Matrix4> laneTransforms;
  std::map<std::string, double> laneMaxZoom, laneStoredZoom, laneSeenZoom, lanePendingZoomRatio;
  std::map<std::string, bool> laneArmed;
  bool zoomRestoring = false;
  // The card itself moves a lane or the tiles: the listeners ignore those moves.
  bool isAdjustingView = false;
  double tilesScrollOffset = 0;
  // Older history, page by page.
  bool loadingOlder = false;
  bool hasMoreHistory = true;
  std::optional<std::chrono::system_clock::time_point> lastOlderRequest;
  // The pull past the oldest end and its target (a timeframe or "tiles").
  chart::OlderHistoryDrag pull;
  std::optional<std::string> panChart;
  // The observation of the lanes' popup and where it points.
  std::optional<nlohmann::json> selectedObservation;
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

// An answer as a worker reads it once: at most kSignalInsightsRowLimit rows, the coin it is for,
// the window it names when that is one offered, and whether older history exists.
struct SignalInsightsAnswer {
  std::shared_ptr<const nlohmann::json> answer;
  std::optional<std::string> symbol;
  std::optional<int> windowHours;
  bool hasMoreHistory = false;
};
SignalInsightsAnswer readSignalInsightsAnswer(nlohmann::json&& answer);

// The answer as the card keeps it: while a coin is selected, an answer for another coin than
// `asked` is its empty copy.
std::shared_ptr<const nlohmann::json> keptSignalInsightsAnswer(const SignalInsightsAnswer& read,
                                                               std::string_view asked,
                                                               bool coinSelected);

class SignalInsightsLoad {
 public:
  struct Services {
    core::SessionApi api;
    platform::PreferenceStore* preferences = nullptr;  // none: nothing read or stored
    std::optional<std::string> scope{};                // the member's preference scope
    cards::ScannerSymbolSelection* sharedSymbol = nullptr;
    cards::LinkedCoinService* linkedCoin = nullptr;
    // After an applied answer and a view switch, once the card has drawn it: the screens scroll
    // the tiles to their newest end and put the lanes' zoom back (fitSignalInsightsLanes).
    std::function<void()> restoreZoom{};
    platform::Clock* clock = nullptr;  // none: the system clock spaces older pages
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
  void updateSignalInsightsCard(Parameters parameters, cards::ScannerSymbolSelection* shared);
  void resetOlderHistoryPan();

  // One page of older rows, when none runs, more exist, 1 s passed since the last, and the rows
  // have a time and the member a session; merged under the rows on screen.
  void loadOlderSignalInsights();
  // The tiles' horizontal offset (attached: the grid is on screen).
  void onTilesScrolled(double offset, bool attached);
  // The timeframe's lane transform, made on first use at its stored zoom.
  const common::Matrix4& laneTransformFor(const std::string& timeframe);
  // A lane moved by the member (or by the card, while isAdjustingView).
  void onLaneTransformChanged(const std::string& timeframe, const common::Matrix4& transform);
  // The pull past the oldest end; `dx` is positive towards older rows.
  void beginOlderHistoryPull(std::int64_t pointer, chart::PointerKind kind, int buttons,
                             std::string target);
  void trackOlderHistoryPull(std::int64_t pointer, chart::PointerKind kind, int buttons, double dx);
  void endOlderHistoryPull(std::int64_t pointer);
  // The lanes' part of the fit after a load: each lane at its kept zoom, newest end in view.
  void fitSignalInsightsLanes(double plotWidth);

  // The controls: a new window reloads; a coin is linked and shared, and a new one reloads; a
  // view switch only redraws and stores it; the legend toggle stores it.
  void pickSignalInsightsWindow(std::optional<int> hours);
  void pickSignalInsightsSymbol(const std::optional<std::string>& symbol);
  void pickSignalInsightsView(SignalInsightsView view);
  void toggleSignalInsightsLegend();
  // The popup of the lanes: an observation and where it points, or none.
  void selectSignalInsightsObservation(std::optional<nlohmann::json> row,
                                       std::optional<SignalInsightsSelection> anchor);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }

 private:
  void start();
  void followSignalInsightsSymbol();
  void finish(const std::string& asked, SignalInsightsAnswer read);
  void applySignalInsightsAnswer(const SignalInsightsAnswer& read, const std::string& asked);
  void watch(cards::ScannerSymbolSelection* shared);
  std::chrono::system_clock::time_point now() const;
  void finishOlder(const std::shared_ptr<const nlohmann::json>& extended, std::int64_t before,
                   platform::Result<nlohmann::json> page);
  void applyOlderSignalInsights(const std::shared_ptr<const nlohmann::json>& extended,
                                std::optional<MergedSignalInsights> merged);

  Services services_;
  Parameters parameters_;
  SignalInsightsCardState state_;
  common::ChangeNotifier changed_;
  common::Subscription sharedWatch_;
  // Watched by the merges on a worker: a card that went drops their result.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  cards::LoadCycle cycle_;  // last two: dropping them silences the running calls
  cards::CardLoad older_;
};

}  // namespace scanner
