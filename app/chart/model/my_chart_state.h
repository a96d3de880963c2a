#pragma once
// The state of one price chart (the My Charts view and every My Chart card own one): the
// composition of its groups' states (candle load, viewport, tabs, panels, indicators, liquidity,
// header, watch, market panels), each kept in its group's folder, with the chart model that
// holds the candles and everything derived from them, and the steps that change more than one
// group (an applied answer, a new transform, the row merges, the locks). Main-loop thread only;
// every asynchronous step checks after each wait that the chart is still mounted.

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

#include <nlohmann/json.hpp>

#include "chart/candles/candle_load_state.h"
#include "chart/candles/price_candles_answer.h"
#include "chart/candles/price_candles_client.h"
#include "chart/header/header_state.h"
#include "chart/header/indicator_state.h"
#include "chart/header/smc_access.h"
#include "chart/liquidity/liquidity_settings.h"
#include "chart/liquidity/liquidity_state.h"
#include "chart/market/market_panel_state.h"
#include "chart/model/chart_drawings_state.h"
#include "chart/model/chart_model.h"
#include "chart/model/local_time_zone.h"
#include "chart/panels/panel_column_layout.h"
#include "chart/panels/panels_state.h"
#include "chart/tabs/chart_tab_setup.h"
#include "chart/tabs/tabs_state.h"
#include "chart/viewport/chart_viewport.h"
#include "chart/viewport/viewport_state.h"
#include "chart/watch/watch_state.h"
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

// The timeframes the chart takes from Binance when the server does not offer them.
inline constexpr std::string_view kExchangeFallbackTimeframes[] = {"1m", "3m", "5m", "2d",
                                                                   "3d", "5d", "1w"};
inline constexpr std::chrono::milliseconds kRangeHoldDelay{180};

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
  // ends with a candle load) and, after the first frame, the overlay access check. Once: a
  // second call starts no second load or live timer.
  void start();
  // A new host configuration: a changed reload counter loads candles once preferences are in.
  void updateHostConfig(HostConfig host);
  const HostConfig& hostConfig() const { return host_; }
  // Teardown: timers and requests are dropped; nothing runs afterwards.
  void dispose();
  bool mounted() const { return mounted_; }

  // The groups' states. Each group's functions take its own; the chart state composes them and
  // keeps the steps that change more than one (an applied answer, a new transform).
  CandleLoadState& candles() { return candles_; }
  const CandleLoadState& candles() const { return candles_; }
  ViewportState& viewport() { return viewport_; }
  const ViewportState& viewport() const { return viewport_; }
  TabsState& tabs() { return tabs_; }
  const TabsState& tabs() const { return tabs_; }
  PanelsState& panels() { return panels_; }
  const PanelsState& panels() const { return panels_; }
  IndicatorState& indicators() { return indicators_; }
  const IndicatorState& indicators() const { return indicators_; }
  LiquidityState& liquidity() { return liquidity_; }
  const LiquidityState& liquidity() const { return liquidity_; }
  HeaderState& header() { return header_; }
  const HeaderState& header() const { return header_; }
  WatchState& watch() { return watch_; }
  const WatchState& watch() const { return watch_; }
  ChartDrawingsState& drawings() { return drawings_; }
  const ChartDrawingsState& drawings() const { return drawings_; }

  // Set once the stored choices are in (a candle load waits for them).
  bool preferencesLoaded = false;
  // The suffix of every stored key of this chart (the member's scope).
  std::string keyScope;
  // The key of the capture boundary around the chart's header and panels (the image export).
  std::string chartCaptureKey;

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

  // The reduced form of a chart (one built without the sketch feature): the indicators it has
  // none of leave the sets, the order-flow feeds, the taker load, the premium index and the
  // service's market history are never asked for, and nothing is locked.
  bool reducedMode() const { return reducedMode_; }
  void setReducedMode(bool reduced);
  // Takes the reduced form's missing indicators out of the sets and panel orders (the chart's
  // and the sketch's); called wherever a whole set is put in. Nothing outside the reduced form.
  void dropReducedModeIndicators();

  // The process's depth streams (the services' manager, else the shared one).
  market_data::DepthStreamManager& depthStreamManager() const;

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
  // The pointed candle from where a still pointer stands (`pointerX`), after a zoom, a pan or
  // new rows; nothing without a pointer on the chart or during a pinch.
  void followPointer();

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

  // The overlay access: administrators, or a positive answer of the server's check
  // (`header().smcAccessGranted`, which only turns from false to true).
  bool smcOverlayAvailable() const;
  void checkSmcAccess();
  // Available and "smc" in the active indicator set.
  bool smcOverlayEnabled() const;
  // The smart-money overlay, loaded by that subsystem (`SmcOverlayHooks`): the newest answer,
  // whatever window it was for, with its "_for" (symbol "|" timeframe); never cleared while the
  // chart lives. The revision counts stored answers (the layer's key).
  std::optional<nlohmann::json> smcOverlay;
  std::shared_ptr<const void> smcOverlaySetups;  // that subsystem's reading of it, made once
  std::uint64_t smcOverlayRevision = 0;
  // The key of the last load started; a load scheduled or running; a forced load asked during
  // one, run when it ends.
  std::optional<std::string> smcRequestKey;
  bool smcLoading = false;
  bool smcForceAfterLoad = false;
  // Holds the overlay request in flight; dropped at teardown.
  void holdSmcLoad(core::ApiCall call) { smcLoad_ = std::move(call); }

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
  CandleLoadState candles_;
  ViewportState viewport_;
  TabsState tabs_;
  PanelsState panels_;
  IndicatorState indicators_;
  LiquidityState liquidity_;
  HeaderState header_;
  WatchState watch_;
  ChartDrawingsState drawings_;
  bool mounted_ = true;
  bool started_ = false;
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
  core::ApiCall smcLoad_;
  market_data::ReconnectBackoff liveBackoff_;
  market_data::FetchHandle liveFetch_;
  market_data::FetchHandle olderFetch_;
  PriceCandlesCall olderCall_;
  mutable std::string zoneName_;
  common::ChangeNotifier changed_;
};

}  // namespace chart
