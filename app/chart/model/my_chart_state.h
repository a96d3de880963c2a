#pragma once
// The state of one price chart (the My Charts view and every My Chart card own one): the
// applied price-candles answer with its symbol and timeframe, the loading flag and the request
// counter that lets only the newest load apply, the indicator locks, the zoom-and-pan transform
// with the visible candle window and the held price range, and the chart model that holds the
// candles and everything derived from them. Main-loop thread only; every asynchronous step
// checks after each wait that the chart is still mounted.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/candles/price_candles_answer.h"
#include "chart/candles/price_candles_client.h"
#include "chart/header/smc_access.h"
#include "chart/liquidity/liquidity_settings.h"
#include "chart/market/market_panel_state.h"
#include "chart/model/chart_model.h"
#include "chart/model/local_time_zone.h"
#include "chart/panels/panel_column_layout.h"
#include "chart/tabs/chart_tab_setup.h"
#include "chart/viewport/chart_viewport.h"
#include "common/layout_rules.h"
#include "common/observable.h"
#include "common/texts/language.h"
#include "core/rest/api_client.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"
#include "indicators/indicator_catalogue.h"
#include "market_data/book/depth_stream_manager.h"
#include "market_data/book/order_book_depth_stream.h"
#include "market_data/rest/exchange_kline_client.h"
#include "market_data/rest/fetch_handle.h"
#include "market_data/streams/reconnect_backoff.h"
#include "platform/clock.h"
#include "platform/storage/preference_store.h"

namespace chart {

class ChartTabStore;

// The pointer over a sub-panel: the panel, the value of its scale at the pointer's height and
// the pointer's y in that panel's chart.
struct SubPanelPointer {
  indicators::ChartIndicatorId id{};
  double value = 0;
  double y = 0;
  friend bool operator==(const SubPanelPointer&, const SubPanelPointer&) = default;
};

// What the dashboard's linked coin says when a chart starts.
struct LinkedCoinView {
  bool following = false;
  bool holdActive = false;
  std::optional<std::string> linkedCoin;
};

// A yes-or-no question to the member (the close of a named tab).
struct ConfirmRequest {
  std::string title;
  std::string text;
  std::string cancelLabel;
  std::string confirmLabel;
  std::string confirmKey;
};

// A one-line text the member is asked for (the tab name).
struct TextInputRequest {
  std::string title;
  std::string fieldLabel;
  std::string initialText;
  std::size_t maxLength = 0;
  std::string hint;  // the text shown when the field is empty
  std::string fieldKey;
  std::string saveKey;
};

// The indicators a chart in its reduced form goes without.
bool missingInReducedMode(indicators::ChartIndicatorId id);

// The timeframes the chart takes from Binance when the server does not offer them.
inline constexpr std::string_view kExchangeFallbackTimeframes[] = {"1m", "3m", "5m", "2d",
                                                                   "3d", "5d", "1w"};
inline constexpr std::chrono::milliseconds kRangeHoldDelay{180};

// The coin the dashboard's linked coin put on the chart, and the one it replaced.
struct LinkedCoinSwitch {
  std::optional<std::string> linkedSymbol;
  std::optional<std::string> replacedSymbol;
};

// The applied answer without its rows (they live in the chart model's candle store); `id`
// tells one applied answer from the next.
struct LoadedAnswer {
  std::uint64_t id = 0;
  std::optional<std::string> symbol;
  std::optional<std::string> timeframe;
  std::vector<std::string> availableSymbols;
  std::vector<std::string> availableTimeframes;
  std::optional<std::string> lastUpdated;
  bool hasMoreHistory = false;
  std::optional<std::string> source;
  bool liquidityHeatmap = false;
};

class MyChartState : public std::enable_shared_from_this<MyChartState> {
 public:
  // What the chart uses of its surroundings.
  struct Services {
    core::SessionState* session = nullptr;  // outlives every chart
    std::shared_ptr<platform::Clock> clock;
    core::ApiClient api;
    // The session-bound client on `session` and `api`: the chart's one road to the service;
    // none without a session.
    std::optional<core::SessionApi> sessionApi() const {
      return session ? std::optional<core::SessionApi>(std::in_place, *session, api) : std::nullopt;
    }
    std::shared_ptr<PriceCandlesRequests> priceCandles;  // none: the process's shared one
    // The exchange objects the chart's kline client is made on, at first use.
    std::function<market_data::MarketDataContext()> marketData;
    // Runs a step after the current frame; none: on the next main-loop turn.
    std::function<void(std::function<void()>)> afterFrame;
    // Reads the stored preferences and ends with a candle load; none: loads at once.
    std::function<void(MyChartState&)> loadPreferences;
    // Pages older candles (the history loader); none: nothing is paged.
    std::function<void(MyChartState&, bool fill)> loadOlderPage;
    // The device's preferences (outlive every chart); none: nothing is stored.
    platform::PreferenceStore* preferences = nullptr;
    // Hands over the linked coin once its service has loaded; none: no linked coin.
    std::function<void(std::function<void(LinkedCoinView)>)> linkedCoin;
    // Makes a coin the dashboard's linked coin; none: nothing follows the chart.
    std::function<void(const std::string&)> selectLinkedCoin;
    // A 4-second notice, the one shown before it hidden; none: no message host.
    std::function<void(const std::string&)> showNotice;
    // Asks the member; the answer comes later (false when dismissed).
    std::function<void(ConfirmRequest, std::function<void(bool)>)> confirm;
    // Asks for a text; none as the answer when cancelled.
    std::function<void(TextInputRequest, std::function<void(std::optional<std::string>)>)> askText;
    // The member's language for the chart's own texts; none: English.
    std::function<texts::Language()> language;
    // False while the application is idle or the chart is not shown; none: always active.
    std::function<bool()> chartActive;
    // Opens the help on reaching the exchange; none: the panels offer no help.
    std::function<void()> showExchangeHelp;
    // The live order flow's sources; none: the exchange's stream and the shared feed manager.
    std::function<std::shared_ptr<market_data::LiquidationStream>()> liquidationStream;
    market_data::AggTradeStreamManager* aggTrades = nullptr;
    // The process's depth streams the liquidity overlay takes its book from; none: the shared
    // manager.
    market_data::DepthStreamManager* depthStreams = nullptr;
  };

  // Given by the host; replaced when it rebuilds.
  struct HostConfig {
    int reloadCounter = 0;
    std::function<void(bool)> onLoadingChanged;  // the card shows a busy mark
    bool section = false;                        // the dashboard section, not a card
  };

  static std::shared_ptr<MyChartState> create(Services services, HostConfig host);
  static std::shared_ptr<MyChartState> create(Services services);
  ~MyChartState();
  MyChartState(const MyChartState&) = delete;
  MyChartState& operator=(const MyChartState&) = delete;

  // The set-up steps of this state: the key scope, the loading flag, the preference load (which
  // ends with a candle load) and, after the first frame, the overlay access check.
  void start();
  // A new host configuration: a changed reload counter loads candles once preferences are in.
  void updateHostConfig(HostConfig host);
  const HostConfig& hostConfig() const { return host_; }
  // Teardown: timers and requests are dropped; nothing runs afterwards.
  void dispose();
  bool mounted() const { return mounted_; }

  // Answer, symbol and loading.
  std::optional<LoadedAnswer> loadedAnswer;
  std::optional<std::string> chartSymbol;
  std::optional<std::string> chartTimeframe;
  std::vector<std::string> serverTimeframes;
  std::int64_t candleRequestId = 0;
  bool preferencesLoaded = false;
  bool candlesLoading = false;
  bool hasMoreHistory = true;
  bool olderCandlesLoading = false;
  std::optional<std::chrono::system_clock::time_point> lastOlderLoadAt;
  std::optional<std::chrono::system_clock::time_point> exchangePauseUntil;
  LinkedCoinSwitch linkedCoinSwitch;
  std::string keyScope;
  // The key of the capture boundary around the chart's header and panels (the image export).
  std::string chartCaptureKey;

  // The live update every 3 s and the gap repair (candle_history.h).
  platform::Timer liveTickTimer;
  bool liveUpdateBusy = false;
  std::optional<std::string> lastGapKey;
  std::optional<std::chrono::system_clock::time_point> lastGapReloadAt;
  market_data::ReconnectBackoff& liveBackoff() { return liveBackoff_; }
  bool chartActive() const {
    return chartShown && (!services_.chartActive || services_.chartActive());
  }
  // Whether the chart is on screen (its view clears it while unmapped).
  bool chartShown = true;
  // Holds the live request or the gap fill in flight, or the older page; dropped at teardown.
  void holdLiveFetch(market_data::FetchHandle fetch) { liveFetch_ = std::move(fetch); }
  void holdOlderStep(market_data::FetchHandle fetch) { olderFetch_ = std::move(fetch); }
  void holdOlderStep(PriceCandlesCall call) { olderCall_ = std::move(call); }

  // Indicators.
  std::set<indicators::ChartIndicatorId> enabledIndicators;
  std::vector<indicators::ChartIndicatorId> panelOrder;
  bool defaultIndicatorsUsed = false;
  // The pinned shortcuts, in pin order; none until the member or a store gives them.
  std::optional<std::vector<indicators::ChartIndicatorId>> shortcutSet;
  int shortcutRevision = 0;
  // A saved sketch open on the chart has its own indicators and panels.
  bool sketchMode = false;
  std::set<indicators::ChartIndicatorId> sketchIndicators;
  std::vector<indicators::ChartIndicatorId> sketchPanelOrder;
  // Set when a sketch's indicators or panels change (the sketch banner reads it as changed).
  bool sketchChanged = false;

  // The reduced form of a chart (one built without the sketch feature): the indicators it has
  // none of leave the sets, the order-flow feeds, the taker load, the premium index and the
  // service's market history are never asked for, and nothing is locked.
  bool reducedMode() const { return reducedMode_; }
  void setReducedMode(bool reduced);
  // Takes the reduced form's missing indicators out of the sets and panel orders (the chart's
  // and the sketch's); called wherever a whole set is put in. Nothing outside the reduced form.
  void dropReducedModeIndicators();

  // The panel column (panel_column_layout.h) and its sub-panels (sub_panel_actions.h).
  std::optional<indicators::ChartIndicatorId> fullScreenPanelId;
  bool panelEditMode = false;
  std::vector<SubPanelExtent> subPanelExtents;
  std::vector<indicators::ChartIndicatorId> panelsNearView;
  std::set<int> touchPointers;  // touch pointers down on the panel column
  std::optional<indicators::ChartIndicatorId> pointerPanelId;
  common::Observable<std::optional<SubPanelPointer>> subPanelPointer;

  // Display switches kept with the preferences.
  bool showReadout = true;
  bool showTakerDivergences = false;
  bool watchPanelShown = true;
  bool tourRequested = false;

  // Coin tabs: the row, the member's active one and the setups of every tab.
  std::vector<std::string> coinTabs;
  std::optional<std::string> activeTabKey;
  TabSetups tabSetups;
  std::unique_ptr<ChartTabStore> chartTabStore;
  platform::Timer tabSaveTimer;
  bool tabSavePending = false;
  // The preference steps in flight; dropped at teardown.
  core::ApiCall shortcutSyncCall;
  core::ApiCall shortcutPushCall;
  bool smcAccessGranted = false;
  // The depth stream and the ladder setting of the liquidity overlay.
  bool orderBookFeedAttached = false;
  bool liquidityLadderShown = true;
  // The liquidity overlay's settings (replaced whole) and the depth stream it reads.
  LiquiditySettingsPtr liquiditySettings = defaultLiquiditySettings();
  // The process's depth streams (the services' manager, else the shared one).
  market_data::DepthStreamManager& depthStreamManager() const;
  std::shared_ptr<market_data::OrderBookDepthStream> depthStream;
  bool liquiditySettingsRead = false;
  core::ApiCall liquidityHistoryCall;

  // Transform and visible window.
  common::Matrix4 chartTransform = common::kIdentity4;
  double currentScale = 1.0;
  double baseScale = 1.0;
  double maxScale = 8.0;
  double lastSeenScale = 1.0;
  bool viewportReady = false;
  bool programmaticTransform = false;
  bool leftEdgeArmed = false;
  int firstVisibleIndex = 0;
  int lastVisibleIndex = -1;
  bool allTdCountsShown = false;

  // Pointer, gestures and the held price range.
  std::optional<int> panPointer;
  std::optional<int> drawingPointer;
  double panDistance = 0.0;
  bool olderCheckDone = false;
  bool isPinching = false;
  std::optional<int> pointedCandleIndex;
  std::optional<double> shownPriceMin, shownPriceMax;
  std::optional<double> heldPriceMin, heldPriceMax;

  // The candles and everything derived from them.
  ChartModel& model() { return model_; }
  const ChartModel& model() const { return model_; }
  int candleCount() const { return static_cast<int>(model_.store().size()); }

  // Layout reported by the widgets: the window and the laid-out width of the price area.
  void setScreen(const ScreenMetrics& screen);
  void setChartWidth(std::optional<double> width);
  const ScreenMetrics& screen() const { return screen_; }
  std::optional<double> chartWidth() const { return chartWidth_; }

  // Applies a price-candles answer; `shown` is the number of candles to keep in view.
  void applyCandleResponse(PriceCandlesAnswer answer, std::optional<double> shown);
  void setCandlesLoading(bool loading);
  // Gesture bookkeeping: the pan ends, the range hold is released 180 ms later.
  void resetChartViewport();
  void restartRangeHoldTimer();
  // Keeps the drawn price range while a pointer is down.
  void holdPriceRange();
  // The held range goes at once (a pinch starts: the range follows the zoom).
  void releaseHeldPriceRange();
  // A new transform; `byMember` for gestures (not for the chart's own changes).
  void setChartTransform(const common::Matrix4& matrix, bool byMember);
  // Recomputes the viewport once the chart is laid out (after the first frame, after a fill).
  void viewportAfterLayout(std::uint64_t answerId, std::optional<double> shown);
  // Pages older candles when the answer is still the applied one and more can be had.
  void loadOlderPriceCandles(std::uint64_t answerId);
  // Rows merged at the tail by a live update: the newest time and the visible window follow.
  void applyLiveRows(std::span<const market_data::Candle> rows, std::optional<std::string> live);
  // A new row list that replaces the applied one (a gap fill); `newAnswer` when the rows no
  // longer continue the old ones, so loads in flight for the old rows are dropped.
  void replaceRows(std::span<const market_data::Candle> rows, std::optional<std::string> live,
                   bool newAnswer);
  // An older page placed before the rows, with the zoom that keeps the candles' width.
  void applyOlderRows(std::span<const market_data::Candle> page, bool pageHasMore, bool fill,
                      std::optional<double> shownAtStart);
  void setOlderCandlesLoading(bool loading);

  bool isIndicatorLocked(indicators::ChartIndicatorId id) const;
  bool liquidityHeatmapAllowed() const;
  bool hasSessionToken() const;
  bool liquidityOverlayEnabled() const;
  bool liquidityBandShown() const;

  bool isExchangeOnlyTimeframe(const std::optional<std::string>& timeframe) const;
  std::vector<std::string> offeredTimeframes() const;
  // Rows of exchange candles in the session's zone.
  std::vector<CandleRow> toLocalCandleMaps(std::span<const market_data::Candle> candles) const;
  // The local date-time of candle i, from its open time in the session's zone.
  std::string candleTimestamp(int index) const;
  // The loaded answer's timeframe, else the chart's.
  std::string activeTimeframe() const;

  bool isCurrentCandleRequest(std::int64_t requestId) const;
  // Loads candles with the chart's symbol and timeframe (loadPriceCandlesCard).
  void loadCandles();
  // Candles per view: n over the transform's scale; none without candles.
  std::optional<double> visibleCandleCount() const;
  ViewportInputs viewportInputs() { return model_.viewportInputs(); }

  // The overlay access: administrators, or a positive answer of the server's check.
  bool smcOverlayAvailable() const;
  void checkSmcAccess();

  // The services the loaders use.
  const Services& services() const { return services_; }
  market_data::ExchangeKlineClient& klineClient();
  // The market-data sub-panels' answers, keys and retry; its exchange client at first use.
  market::MarketPanelState& marketPanels() { return market_; }
  const market::MarketPanelState& marketPanels() const { return market_; }
  market_data::FuturesStatisticsClient& statisticsClient();
  PriceCandlesRequests& priceCandles();
  // Holds the step in flight of the candle load; a newer load's step replaces it, so an older
  // load is also called off.
  void holdLoadStep(PriceCandlesCall call) { loadCall_ = std::move(call); }
  void holdLoadStep(market_data::FetchHandle fetch) { loadFetch_ = std::move(fetch); }
  void afterFrame(std::function<void()> step);

  // Told after every state update (the screens rebuild from it).
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return changed_.observe(std::move(listener));
  }
  void notifyChanged() const { changed_.notify(); }

 private:
  MyChartState(Services services, HostConfig host);
  void applyViewport(const InitialViewport& viewport);
  void updateVisibleWindow();
  void leftEdgeCheck(double oldScale);

  Services services_;
  HostConfig host_;
  bool mounted_ = true;
  bool reducedMode_ = false;
  ChartModel model_;
  ScreenMetrics screen_{};
  std::optional<double> chartWidth_;
  std::unique_ptr<market_data::ExchangeKlineClient> klineClient_;
  market::MarketPanelState market_;
  std::uint64_t answerCounter_ = 0;
  platform::Timer rangeHoldTimer_;
  mutable std::optional<LocalTimeZone> zone_;
  PriceCandlesCall loadCall_;
  market_data::FetchHandle loadFetch_;
  SmcAccessCall smcCall_;
  market_data::ReconnectBackoff liveBackoff_;
  market_data::FetchHandle liveFetch_;
  market_data::FetchHandle olderFetch_;
  PriceCandlesCall olderCall_;
  mutable std::string zoneName_;
  common::ChangeNotifier changed_;
};

}  // namespace chart
