/*
 * Runs one chart from start to dispose and makes the changes that touch several state groups at
 * once. Candles come in as a whole answer, live tail rows, a replaced list or an older page; each
 * way changes the model first, then brings the window and the pointed candle in line, and notifies
 * last. The loaded answer's id ties deferred viewport and paging steps to the rows they were
 * started for, so a step with an outdated id does nothing. Deferred callbacks hold a weak pointer
 * and check mounted_, which dispose clears.
 */
#include "chart/model/my_chart_state.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "chart/candles/candle_history.h"
#include "chart/candles/price_candles_load.h"
#include "chart/model/timeframe_minutes.h"
#include "chart/tabs/chart_tab_store.h"
#include "chart/tabs/coin_tabs.h"
#include "common/preference_scope.h"
#include "platform/run_later.h"

namespace chart {

std::shared_ptr<MyChartState> MyChartState::create(Services services, HostConfig host) {
  // The constructor is private, so make_shared cannot reach it. Shared ownership is required:
  // start and the deferred steps use shared_from_this and weak_from_this.
  return std::shared_ptr<MyChartState>(new MyChartState(std::move(services), std::move(host)));
}

std::shared_ptr<MyChartState> MyChartState::create(Services services) {
  return create(std::move(services), HostConfig{});
}

namespace {

MyChartState::Services withClock(MyChartState::Services services) {
  // Filled in while services_ is initialised, because market_ and liveBackoff_ take the clock from
  // it later in the same initialiser list.
  if (!services.clock) services.clock = platform::glibClock();
  return services;
}

}  // namespace

MyChartState::MyChartState(Services services, HostConfig host)
    : services_(withClock(std::move(services))),
      host_(std::move(host)),
      market_(services_.clock),
      liveBackoff_({kLiveBackoffInitial, kLiveBackoffMaximum, services_.clock, {}}) {
  // From here on the pointer is set, which priceCandles() relies on when it dereferences it.
  if (!services_.priceCandles) services_.priceCandles = PriceCandlesRequests::shared();
  // Main thread only, like every chart state.
  static std::uint64_t charts = 0;
  chartCaptureKey = "my-chart-capture-" + std::to_string(++charts);
}

MyChartState::~MyChartState() { dispose(); }

// Does nothing on a second call or after dispose. The key scope has to be settled before the
// drawings are opened and the preferences are loaded, since the drawings are handed it here.
void MyChartState::start() {
  if (started_ || !mounted_) return;
  started_ = true;
  const auto* session = services_.session;
  if (session) {
    const auto& f = session->fields();
    const auto scope = common::preferenceScopeOf(f.email, f.tenantType, f.tenantId);
    keyScope = scope ? "_" + *scope : std::string();
  }
  drawings_.open(services_.preferences, keyScope, services_.sessionApi(), services_.clock);
  setCandlesLoading(true);
  if (services_.loadPreferences) {
    services_.loadPreferences(*this);
  } else {
    // Without a preference loader there is nothing to wait for; the flag goes up first so that
    // updateHostConfig accepts reloads from now on.
    preferencesLoaded = true;
    loadCandles();
  }
  afterFrame([weak = weak_from_this()] {
    if (auto self = weak.lock(); self && self->mounted_) self->checkSmcAccess();
  });
  startLiveCandleUpdates(shared_from_this());
}

void MyChartState::updateHostConfig(HostConfig host) {
  // Compared before host_ is overwritten. A change that arrives before the preferences are in
  // starts no load here, as start's preference load ends with one.
  const bool reload = host.reloadCounter != host_.reloadCounter;
  host_ = std::move(host);
  if (reload && preferencesLoaded && mounted_) loadCandles();
}

// May run twice, once by the owner and once from the destructor: the second run finds mounted_
// false, skips the tab save and meets handles that are already empty.
void MyChartState::dispose() {
  if (mounted_) flushPendingTabSave(*this);
  // Cleared before the timers and calls are dropped, so a callback that still gets through sees an
  // unmounted chart and returns.
  mounted_ = false;
  tabs_.tabSaveTimer.cancel();
  indicators_.shortcutSyncCall = {};
  indicators_.shortcutPushCall = {};
  rangeHoldTimer_.cancel();
  loadCall_ = {};
  loadFetch_.cancel();
  smcCall_ = {};
  smcLoad_ = {};
  candles_.liveTickTimer.cancel();
  liveFetch_.cancel();
  olderFetch_.cancel();
  olderCall_ = {};
  market_.dispose();
  drawings_.dispose();
  liquidity_.liquidityHistoryCall = {};
  // The shared book goes back quietly: nothing is shown any more.
  if (auto held = std::exchange(liquidity_.depthStream, nullptr)) {
    // The exchange above has already emptied the held pointer, so a repeated dispose cannot
    // release the same stream twice.
    liquidity_.orderBookFeedAttached = false;
    depthStreamManager().releaseDepthStream(held);
  }
}

market_data::DepthStreamManager& MyChartState::depthStreamManager() const {
  return services_.depthStreams ? *services_.depthStreams
                                : market_data::DepthStreamManager::shared();
}

void MyChartState::loadCandles() {
  if (mounted_) loadPriceCandlesCard(shared_from_this());
}

void MyChartState::setScreen(const ScreenMetrics& screen) {
  screen_ = screen;
  model_.setScreen(screen);
}

void MyChartState::setChartWidth(std::optional<double> width) {
  chartWidth_ = width;
  model_.setChartWidth(width);
}

void MyChartState::afterFrame(std::function<void()> step) {
  if (services_.afterFrame) {
    services_.afterFrame(std::move(step));
  } else {
    platform::runLater(std::move(step));
  }
}

// The flag changes at once, while the host hears of it after the frame. The value is captured, so
// a quick true and false are both reported, and the host configuration is read at that later
// moment, so a replaced one gets the call.
void MyChartState::setCandlesLoading(bool loading) {
  if (!mounted_) return;
  candles_.candlesLoading = loading;
  notifyChanged();
  afterFrame([weak = weak_from_this(), loading] {
    auto self = weak.lock();
    if (self && self->mounted_ && self->host_.onLoadingChanged) {
      self->host_.onLoadingChanged(loading);
    }
  });
}

void MyChartState::applyViewport(const InitialViewport& viewport) {
  viewport_.maxScale = viewport.maxScale;
  viewport_.baseScale = viewport.baseScale;
  viewport_.viewportReady = viewport.ready;
  viewport_.setVisibleWindow(viewport.firstIndex, viewport.lastIndex);
}

// Puts a new answer in place: rows, transform, answer record, window, then older pages. The band
// is worked out from the answer itself because loadedAnswer still holds the previous one at that
// point.
void MyChartState::applyCandleResponse(PriceCandlesAnswer answer, std::optional<double> shown) {
  if (!mounted_) return;
  // The band follows the right the new answer carries.
  model_.setLiquidityBandShown(
      indicators_.enabledIndicators.contains(indicators::ChartIndicatorId::Liquidity) &&
      answer.liquidityHeatmap && liquidity_.orderBookFeedAttached &&
      liquidity_.liquidityLadderShown);
  model_.setCandles(answer.data);
  const int n = candleCount();
  const auto viewport = initialViewport(model_.viewportInputs(), n, shown);

  // While this flag is up, resetChartViewport leaves the range hold timer alone; the price ranges
  // are cleared outright further down.
  viewport_.programmaticTransform = true;
  setChartTransform(viewport.matrix, false);
  viewport_.leftEdgeArmed = false;
  resetChartViewport();
  viewport_.programmaticTransform = false;

  // The new id outdates steps still waiting for the previous answer. Symbol and timeframe are
  // copied, not moved, because they are read again below.
  candles_.loadedAnswer = LoadedAnswer{++answerCounter_,
                                       answer.symbol,
                                       answer.timeframe,
                                       std::move(answer.availableSymbols),
                                       std::move(answer.availableTimeframes),
                                       std::move(answer.lastUpdated),
                                       answer.hasMoreHistory,
                                       std::move(answer.source),
                                       answer.liquidityHeatmap};
  candles_.lastLoadFailed = false;
  if (answer.symbol) candles_.chartSymbol = answer.symbol;
  if (answer.timeframe) candles_.chartTimeframe = answer.timeframe;
  candles_.hasMoreHistory = answer.hasMoreHistory;
  viewport_.pointedCandleIndex.reset();
  applyViewport(viewport);
  viewport_.clearPriceRanges();
  followPointer();
  notifyChanged();

  const auto id = candles_.loadedAnswer->id;
  // A ready viewport can page older candles at once. Otherwise the plot has no usable width yet,
  // so the viewport is computed again after the frame and paging follows it.
  if (viewport.ready) {
    loadOlderPriceCandles(id);
    return;
  }
  afterFrame([weak = weak_from_this(), id, shown] {
    auto self = weak.lock();
    if (!self || !self->mounted_) return;
    self->viewportAfterLayout(id, shown);
    self->loadOlderPriceCandles(id);
  });
}

// Second attempt at the opening viewport, for a chart that had not been laid out when its rows
// arrived. It gives up when another answer has been applied meanwhile.
void MyChartState::viewportAfterLayout(std::uint64_t answerId, std::optional<double> shown) {
  if (!mounted_ || !candles_.loadedAnswer || candles_.loadedAnswer->id != answerId) return;
  const int n = candleCount();
  const auto in = model_.viewportInputs();
  // Written as a negated comparison so that a NaN width is turned away as well.
  if (n == 0 || !chartWidth_ || !(plotWidth(in) > 0)) return;
  const auto viewport = initialViewport(in, n, shown);
  if (viewport.baseScale > 1 || viewport_.maxScale != viewport.maxScale) {
    viewport_.baseScale = viewport.baseScale;
    viewport_.maxScale = viewport.maxScale;
  }
  viewport_.viewportReady = true;
  // A computed scale of 1 or less leaves the current transform as it is.
  if (matrixScale(viewport.matrix) > 1) {
    viewport_.programmaticTransform = true;
    setChartTransform(viewport.matrix, false);
    viewport_.leftEdgeArmed = false;
    viewport_.programmaticTransform = false;
  }
  followPointer();
  notifyChanged();
}

// The loading flag keeps a second page from starting while one is under way. The true passed on
// asks for a fill, which applyOlderRows treats differently from a page fetched at the left edge.
void MyChartState::loadOlderPriceCandles(std::uint64_t answerId) {
  if (!mounted_ || !candles_.loadedAnswer || candles_.loadedAnswer->id != answerId ||
      candles_.olderCandlesLoading || !candles_.hasMoreHistory || !services_.loadOlderPage) {
    return;
  }
  services_.loadOlderPage(*this, true);
}

void MyChartState::resetChartViewport() {
  viewport_.panPointer.reset();
  viewport_.panDistance = 0.0;
  viewport_.olderCheckDone = false;
  if (!viewport_.programmaticTransform) restartRangeHoldTimer();
}

// Cancelling first makes the delay count from the latest call: with calls at 0 and 100 ms, the
// range is let go at 280 ms, not at 180.
void MyChartState::restartRangeHoldTimer() {
  rangeHoldTimer_.cancel();
  rangeHoldTimer_ = services_.clock->after(kRangeHoldDelay, [weak = weak_from_this()] {
    auto self = weak.lock();
    if (!self || !self->mounted_) return;
    self->viewport().releaseHeldPriceRange();
    self->notifyChanged();
  });
}

void MyChartState::holdPriceRange() {
  // A release still pending from an earlier gesture would otherwise drop the range in the middle
  // of this one.
  rangeHoldTimer_.cancel();
  viewport_.holdShownPriceRange();
}

void MyChartState::releaseHeldPriceRange() {
  rangeHoldTimer_.cancel();
  viewport_.releaseHeldPriceRange();
}

void MyChartState::updateVisibleWindow() {
  if (candleCount() == 0) {
    // An empty window has its last index before its first, so a walk from first to last visits
    // nothing.
    viewport_.setVisibleWindow(0, -1);
    return;
  }
  const auto [first, last] = model_.timeScale().visibleRange();
  viewport_.setVisibleWindow(first, last);
}

// Hands the transform to both the viewport state and the model, which must agree. For the chart's
// own changes it stops after the pointed candle: the caller then has to set the window and notify.
void MyChartState::setChartTransform(const common::Matrix4& matrix, bool byMember) {
  const double oldScale = matrixScale(viewport_.transform());
  // Scale and window are noted before the transform is stored, as the comparisons below need the
  // old values.
  const auto oldWindow = std::pair{viewport_.firstVisibleIndex(), viewport_.lastVisibleIndex()};
  viewport_.setTransform(matrix);
  model_.setTransform(viewport_.scale(), matrixTranslationX(matrix));
  const auto pointedBefore = viewport_.pointedCandleIndex;
  followPointer();
  if (!byMember || viewport_.programmaticTransform) return;

  if (!viewport_.isPinching) leftEdgeCheck(oldScale);
  updateVisibleWindow();
  const bool scaleChanged = std::fabs(viewport_.scale() - oldScale) > 0.0001;
  if (!scaleChanged &&
      oldWindow == std::pair{viewport_.firstVisibleIndex(), viewport_.lastVisibleIndex()}) {
    // A pan inside the window still moves the candles under a still pointer.
    if (viewport_.pointedCandleIndex != pointedBefore) notifyChanged();
    return;
  }
  // A zoom, a pinch or a move without a pointer down lets the price range follow the new window. A
  // drag at constant scale holds the range, so the candles do not jump vertically under the
  // pointer.
  if (scaleChanged || viewport_.isPinching ||
      (!viewport_.panPointer && !viewport_.drawingPointer)) {
    rangeHoldTimer_.cancel();
    viewport_.releaseHeldPriceRange();
  } else {
    holdPriceRange();
  }
  notifyChanged();
}

// Decides whether a member's move pages older candles. For offsets of -40, -0.5 and 0 at one
// scale, the first arms the edge, the second pages and disarms it, and the third does nothing.
void MyChartState::leftEdgeCheck(double oldScale) {
  const bool scaleChanged = std::isfinite(oldScale) && std::isfinite(viewport_.scale()) &&
                            std::fabs(viewport_.scale() - oldScale) > 0.0001;
  if (scaleChanged) {
    // A zoom disarms the edge, so zooming out until the left end shows does not page by itself.
    viewport_.leftEdgeArmed = false;
  } else if (std::fabs(matrixTranslationX(viewport_.transform())) <= 1) {
    // Reaching the left end pages once; the view has to leave it before it pages again.
    if (!viewport_.leftEdgeArmed) return;
    viewport_.leftEdgeArmed = false;
    // Recorded while the drag is still on; resetChartViewport clears it when the pan ends.
    if (viewport_.panPointer) viewport_.olderCheckDone = true;
    loadOlderCandlesAtLeftEdge(*this);
  } else {
    viewport_.leftEdgeArmed = true;
  }
}

void MyChartState::applyLiveRows(std::span<const market_data::Candle> rows,
                                 std::optional<std::string> live) {
  if (!mounted_ || !candles_.loadedAnswer) return;
  // Any outcome other than a merge leaves the time, the window and the screen untouched.
  if (model_.mergeTail(rows) != CandleStore::MergeOutcome::Merged) return;
  if (live) candles_.loadedAnswer->lastUpdated = std::move(live);
  updateVisibleWindow();
  followPointer();
  notifyChanged();
}

void MyChartState::replaceRows(std::span<const market_data::Candle> rows,
                               std::optional<std::string> live, bool newAnswer) {
  if (!mounted_ || !candles_.loadedAnswer) return;
  model_.setCandles(rows);
  if (newAnswer) {
    // Viewport and paging steps queued for the old rows compare ids and now fall away. Without
    // newAnswer the id stays, and they carry on.
    candles_.loadedAnswer->id = ++answerCounter_;
    // The rows now come from the exchange, so older pages continue them from there.
    candles_.loadedAnswer->source = "binance";
    candles_.hasMoreHistory = true;
    candles_.loadedAnswer->hasMoreHistory = true;
    // The old index would point at an unrelated candle in the new list; followPointer sets it
    // again if a pointer is on the chart.
    viewport_.pointedCandleIndex.reset();
  }
  if (live) candles_.loadedAnswer->lastUpdated = std::move(live);
  // Same transform on the new axis.
  model_.setTransform(viewport_.scale(), matrixTranslationX(viewport_.transform()));
  updateVisibleWindow();
  followPointer();
  notifyChanged();
}

// Leaves the index alone without a pointer or during a pinch, but clears it when there are no
// candles or no layout to measure against.
void MyChartState::followPointer() {
  const auto x = viewport_.pointerX;
  if (!x || viewport_.isPinching) return;
  const int n = candleCount();
  const auto& time = model_.timeScale();
  if (n == 0 || !time.laidOut() || !std::isfinite(*x)) {
    viewport_.pointedCandleIndex.reset();
    return;
  }
  const double at = time.indexAt(*x);
  if (!std::isfinite(at)) return;
  // Limited as a double first, so a far-off position cannot overflow the conversion to int. With
  // 100 candles, 41.6 gives 42, 250.3 becomes 100 and then 99, and -7 becomes -1 and then 0.
  viewport_.pointedCandleIndex =
      std::clamp(static_cast<int>(std::lround(std::clamp(at, -1.0, double(n)))), 0, n - 1);
}

void MyChartState::setOlderCandlesLoading(bool loading) {
  if (!mounted_) return;
  candles_.olderCandlesLoading = loading;
  notifyChanged();
}

// Places an older page before the rows and adjusts zoom, indices and window to the longer list. A
// fill recomputes the viewport, while a page fetched at the left edge keeps the present view's
// zoom in proportion.
void MyChartState::applyOlderRows(std::span<const market_data::Candle> page, bool pageHasMore,
                                  bool fill, std::optional<double> shownAtStart) {
  if (!mounted_ || !candles_.loadedAnswer) return;
  const int before = candleCount();
  model_.prependPage(page);
  // Counted from the store, not from the page, because the page may repeat rows already held.
  const int added = candleCount() - before;
  if (added <= 0) {
    // Nothing older than the rows came (an empty page, or only rows already held).
    candles_.hasMoreHistory = false;
    candles_.loadedAnswer->hasMoreHistory = false;
    notifyChanged();
    return;
  }
  const int merged = candleCount();
  // The scale is a divisor below, so a zero or negative one is replaced by 1.
  const double scale = viewport_.scale() > 0 ? viewport_.scale() : 1.0;
  const double newScale = common::zoomForBarCount(before, merged, scale, 1.2);
  candles_.hasMoreHistory = pageHasMore;
  candles_.loadedAnswer->hasMoreHistory = pageHasMore;
  viewport_.maxScale = std::max(maxZoomForCount(merged), newScale);
  // The base scale moves by the same ratio as the zoom: going from 4 to 8 turns a base of 2 into
  // 4, kept within 1 to 256.
  viewport_.baseScale = std::clamp(viewport_.baseScale * newScale / scale, 1.0, 256.0);
  // The same candle now sits further along: with 200 rows added, index 10 becomes 210.
  if (viewport_.pointedCandleIndex) *viewport_.pointedCandleIndex += added;

  viewport_.programmaticTransform = true;
  if (!fill) {
    if (std::fabs(newScale - scale) > 0.0001) {
      // The candles keep their width; the left edge shows the oldest new rows.
      auto m = viewport_.transform();
      for (int axis = 0; axis < 3; ++axis) {
        // Scales elements 0 to 11, the three axis columns, and leaves the translation column
        // alone; its x is then set to 0 to go to the left end.
        for (int r = 0; r < 4; ++r) m[static_cast<std::size_t>(axis * 4 + r)] *= newScale / scale;
      }
      m[12] = 0;
      setChartTransform(m, false);
    } else {
      // The viewport's transform is unchanged, but the model has to apply it again to the longer
      // axis.
      model_.setTransform(viewport_.scale(), matrixTranslationX(viewport_.transform()));
    }
    // Needed in either case, since a transform that is not the member's leaves the window as it
    // was.
    updateVisibleWindow();
  } else {
    // The earlier candle count is kept only for a view that was ready and zoomed in; otherwise the
    // opening viewport is chosen afresh.
    const auto shown = viewport_.viewportReady && scale > 1.0001 ? shownAtStart : std::nullopt;
    const auto viewport = initialViewport(model_.viewportInputs(), merged, shown);
    if (viewport.ready) {
      setChartTransform(viewport.matrix, false);
      viewport_.leftEdgeArmed = false;
      viewport_.maxScale = std::max(viewport.maxScale, viewport_.maxScale);
      viewport_.setVisibleWindow(viewport.firstIndex, viewport.lastIndex);
    } else {
      model_.setTransform(viewport_.scale(), matrixTranslationX(viewport_.transform()));
      // No layout yet, so the viewport is settled after the frame, provided this answer is still
      // the applied one.
      afterFrame([weak = weak_from_this(), id = candles_.loadedAnswer->id, shown] {
        if (auto self = weak.lock()) self->viewportAfterLayout(id, shown);
      });
    }
  }
  viewport_.programmaticTransform = false;
  followPointer();
  notifyChanged();
}

bool MyChartState::hasSessionToken() const {
  return services_.session && services_.session->hasToken();
}

bool MyChartState::liquidityHeatmapAllowed() const {
  return candles_.loadedAnswer && candles_.loadedAnswer->liquidityHeatmap;
}

void MyChartState::setReducedMode(bool reduced) {
  if (reduced == reducedMode_) return;
  reducedMode_ = reduced;
  // Leaving the reduced form does not bring back the indicators dropped here; the memo is cleared
  // either way.
  dropReducedModeIndicators();
  model_.memo().clear();
  notifyChanged();
}

void MyChartState::dropReducedModeIndicators() {
  if (reducedMode_) indicators_.dropMissingInReducedMode();
}

// The order-flow indicators depend on a session token, whereas liquidity depends on a right
// carried by the loaded answer and so stays locked until a first answer is in.
bool MyChartState::isIndicatorLocked(indicators::ChartIndicatorId id) const {
  using indicators::ChartIndicatorId;
  if (reducedMode_) return false;
  switch (id) {
    case ChartIndicatorId::TakerFlow:
    case ChartIndicatorId::LargeTrades:
    case ChartIndicatorId::TradeCount:
    case ChartIndicatorId::Liquidations:
      return !hasSessionToken();
    case ChartIndicatorId::Liquidity:
      return !liquidityHeatmapAllowed();
    default:
      return false;
  }
}

bool MyChartState::liquidityOverlayEnabled() const {
  return indicators_.enabledIndicators.contains(indicators::ChartIndicatorId::Liquidity) &&
         !isIndicatorLocked(indicators::ChartIndicatorId::Liquidity);
}

bool MyChartState::liquidityBandShown() const {
  return liquidityOverlayEnabled() && liquidity_.orderBookFeedAttached &&
         liquidity_.liquidityLadderShown;
}

// "3m" counts as exchange-only until the server lists it; "4h" never does, because it is not among
// the fallback timeframes.
bool MyChartState::isExchangeOnlyTimeframe(const std::optional<std::string>& timeframe) const {
  if (!timeframe) return false;
  const bool fallback = std::ranges::find(kExchangeFallbackTimeframes, *timeframe) !=
                        std::end(kExchangeFallbackTimeframes);
  return fallback && std::ranges::find(candles_.serverTimeframes, *timeframe) ==
                         candles_.serverTimeframes.end();
}

std::vector<std::string> MyChartState::offeredTimeframes() const {
  std::vector<std::string> offered(std::begin(kExchangeFallbackTimeframes),
                                   std::end(kExchangeFallbackTimeframes));
  for (const auto& timeframe : candles_.serverTimeframes) {
    if (std::ranges::find(offered, timeframe) == offered.end()) offered.push_back(timeframe);
  }
  std::ranges::stable_sort(offered, {}, [](const std::string& timeframe) {
    // Labels of unknown length are taken as 1,048,576 minutes, about 728 days, which puts them
    // behind shorter known ones. The stable sort keeps them in the order they were added.
    return knownTimeframeMinutes(timeframe).value_or(1'048'576);
  });
  return offered;
}

std::vector<CandleRow> MyChartState::toLocalCandleMaps(
    std::span<const market_data::Candle> candles) const {
  const auto zone =
      LocalTimeZone::forSession(services_.session ? services_.session->fields().timeZone : "");
  // The qualifier is needed: inside the class the member of the same name hides the free function.
  return chart::toLocalCandleMaps(candles, zone);
}

std::string MyChartState::candleTimestamp(int index) const {
  if (index < 0 || index >= candleCount()) return {};
  const std::string sessionZone = services_.session ? services_.session->fields().timeZone : "";
  // The zone is looked up again only when the session's text changes, not for each candle.
  // zoneName_ keeps that raw text, not the normalised name, so the comparison holds even when the
  // zone fell back to UTC.
  if (!zone_ || zoneName_ != sessionZone) {
    zone_ = LocalTimeZone::forSession(sessionZone);
    zoneName_ = sessionZone;
  }
  return zone_->timestampOf(model_.store().openTimes()[static_cast<std::size_t>(index)]);
}

std::string MyChartState::activeTimeframe() const {
  if (candles_.loadedAnswer && candles_.loadedAnswer->timeframe)
    return *candles_.loadedAnswer->timeframe;
  return candles_.chartTimeframe.value_or("");
}

// Lets a load drop its result once a newer load has changed the request id or the chart is gone.
bool MyChartState::isCurrentCandleRequest(std::int64_t requestId) const {
  return mounted_ && candles_.candleRequestId == requestId;
}

std::optional<double> MyChartState::visibleCandleCount() const {
  const int n = candleCount();
  const double scale = matrixScale(viewport_.transform());
  if (n == 0 || !(scale > 0)) return std::nullopt;
  // 300 candles at scale 4 give 75 in view.
  return n / scale;
}

bool MyChartState::smcOverlayAvailable() const {
  const auto* session = services_.session;
  return (session && (session->fields().isAdmin || session->fields().isSubadmin)) ||
         header_.smcAccessGranted;
}

bool MyChartState::smcOverlayEnabled() const {
  // Sketch mode has its own indicator set, so the overlay can be on there and off in the normal
  // chart, or the reverse.
  const auto& set =
      indicators_.sketchMode ? indicators_.sketchIndicators : indicators_.enabledIndicators;
  return set.contains(indicators::ChartIndicatorId::Smc) && smcOverlayAvailable();
}

// Administrators and sub-administrators already have the overlay, and without a token there is
// nobody to ask for. The session test also guarantees that sessionApi() holds a value when it is
// dereferenced.
void MyChartState::checkSmcAccess() {
  const auto* session = services_.session;
  if (!session || session->fields().isAdmin || session->fields().isSubadmin || !hasSessionToken())
    return;
  smcCall_ = cachedSmcAccess(*services_.sessionApi(), [weak = weak_from_this()](bool available) {
    auto self = weak.lock();
    // A refusal changes nothing and causes no redraw.
    if (!self || !self->mounted_ || !available || self->header().smcAccessGranted) return;
    self->header().smcAccessGranted = true;
    self->notifyChanged();
  });
}

market_data::ExchangeKlineClient& MyChartState::klineClient() {
  if (!klineClient_) {
    // Made on first use and then kept, so marketData is called at most once for this client.
    klineClient_ = services_.marketData
                       ? std::make_unique<market_data::ExchangeKlineClient>(services_.marketData())
                       : std::make_unique<market_data::ExchangeKlineClient>();
  }
  return *klineClient_;
}

market_data::FuturesStatisticsClient& MyChartState::statisticsClient() {
  // Stored with the market panels' state, not in a member of its own, so code working on that
  // state finds the same client.
  if (!market_.statistics) {
    market_.statistics = std::make_unique<market_data::FuturesStatisticsClient>(
        services_.marketData ? services_.marketData() : market_data::MarketDataContext::shared());
  }
  return *market_.statistics;
}

PriceCandlesRequests& MyChartState::priceCandles() { return *services_.priceCandles; }

}  // namespace chart
