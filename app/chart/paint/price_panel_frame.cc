/*
 * Takes a price panel from chart state to pixels in three steps. pricePanelInput() collects
 * borrowed pointers and viewport values, buildPricePanelFrame() turns them into plain views, and
 * the paint functions draw those views without going back to the state. The price range has to be
 * settled before the views are built, since they are laid out in the geometry that holds it, and
 * label placement comes after whatever the labels must avoid. Indicator results are shared through
 * the memo, which the frame and its legend both read.
 */
#include "chart/paint/price_panel_frame.h"

#include <algorithm>
#include <cmath>

#include "chart/header/smc_overlay_hooks.h"
#include "chart/liquidity/liquidity_status.h"
#include "chart/model/chart_metrics.h"
#include "chart/model/chart_paint_texts.h"
#include "chart/model/my_chart_state.h"
#include "chart/viewport/candle_focus.h"
#include "chart/viewport/price_panel_range.h"
#include "chart/viewport/time_axis_labels.h"
#include "common/texts/app_localizations.h"
#include "indicators/rsi_divergence_tooltip.h"

namespace chart::paint {
namespace {

using indicators::ChartIndicatorId;
namespace keys = indicators::memo_keys;
namespace ct = chart::chart_texts;

// The indicator results one build reads. The pointers are borrowed from the memo, and null means
// the indicator is off or, for a series, that it doesn't match the candles.
struct Gathered {
  OverlaySeries overlays;
  const indicators::DerivedSeries* td = nullptr;
  const std::vector<indicators::SupportResistanceZone>* zones = nullptr;
  const indicators::SwingPoints* swing = nullptr;
  const std::vector<indicators::RsiDivergenceSignal>* divergences = nullptr;
};

// Runs twice in a frame build, once for the views and once inside pricePanelLegend(); the memo
// keeps the results, so the second run looks them up again.
Gathered gather(const PricePanelInput& in) {
  Gathered out;
  auto& memo = *in.memo;
  const auto& store = *in.store;
  const auto& on = *in.enabled;
  const auto series = [&](ChartIndicatorId id,
                          std::string_view key) -> const indicators::DerivedSeries* {
    if (!on.contains(id)) return nullptr;
    const auto* s = memo.series(key, store);
    // Rows are addressed by candle index, so a series with a different row count is treated as
    // absent.
    return s && s->rows() == store.size() ? s : nullptr;
  };
  out.overlays = {series(ChartIndicatorId::Ma, keys::kMa),
                  series(ChartIndicatorId::Ema, keys::kEma),
                  series(ChartIndicatorId::Bbi, keys::kBbi),
                  series(ChartIndicatorId::Boll, keys::kBoll),
                  series(ChartIndicatorId::Dc, keys::kDc),
                  series(ChartIndicatorId::Kc, keys::kKc),
                  series(ChartIndicatorId::Ichimoku, keys::kIchimoku),
                  series(ChartIndicatorId::Supertrend, keys::kSupertrend),
                  series(ChartIndicatorId::Sar, keys::kSar),
                  &memo};
  out.td = series(ChartIndicatorId::Td, keys::kTd);
  if (on.contains(ChartIndicatorId::Sr)) {
    out.zones =
        &memo.memoized<std::vector<indicators::SupportResistanceZone>>(keys::kSr, store, [&store] {
          return indicators::supportResistanceZones(store.highs(), store.lows(), store.closes());
        });
  }
  if (on.contains(ChartIndicatorId::Swing)) {
    out.swing = &memo.memoized<indicators::SwingPoints>(keys::kSwing, store, [&store] {
      return indicators::latestSwingPoints(store.highs(), store.lows());
    });
  }
  if (on.contains(ChartIndicatorId::RsiDiv)) {
    out.divergences = &memo.memoized<std::vector<indicators::RsiDivergenceSignal>>(
        keys::kRsiDiv, store, [&store] {
          // With fewer than two candles the result is an empty list, so the pointer is still set
          // and the readers simply find nothing to draw.
          if (store.size() < 2) return std::vector<indicators::RsiDivergenceSignal>{};
          return indicators::rsiDivergenceSeries(store.closes(), store.highs(), store.lows());
        });
  }
  return out;
}

// Finds how far the enabled indicator lines reach within first..last, so the price range can make
// room for them. Supertrend is gathered for drawing but isn't in this list, so its line doesn't
// widen the range.
Extremes lineExtremes(const PricePanelInput& in, int first, int last) {
  Extremes lines;
  auto& memo = *in.memo;
  const auto& store = *in.store;
  const std::pair<ChartIndicatorId, std::string_view> widening[] = {
      {ChartIndicatorId::Ma, keys::kMa},
      {ChartIndicatorId::Ema, keys::kEma},
      {ChartIndicatorId::Bbi, keys::kBbi},
      {ChartIndicatorId::Sar, keys::kSar},
      {ChartIndicatorId::Dc, keys::kDc},
      {ChartIndicatorId::Kc, keys::kKc},
      {ChartIndicatorId::Ichimoku, keys::kIchimoku},
      {ChartIndicatorId::Boll, keys::kBoll}};
  for (const auto& [id, key] : widening)
    if (in.enabled->contains(id))
      mergeExtremes(lines, memo.priceRangeExtremes(key, store, first, last));
  return lines;
}

}  // namespace

// Everything but the plain values is borrowed: the pointers and the `timestamp` callback refer to
// `state`, so the input must not outlive it, nor be kept while the state replaces what they point
// to.
PricePanelInput pricePanelInput(MyChartState& state) {
  PricePanelInput in;
  auto& model = state.model();
  in.store = &model.store();
  in.memo = &model.memo();
  in.time = &model.timeScale();
  in.screen = state.screen();
  in.viewport = state.viewportInputs();
  in.chartWidth = state.chartWidth();
  const auto& viewport = state.viewport();
  in.scale = matrixScale(viewport.transform());
  // A sketch shows its own indicators, none until it is given some.
  in.enabled = state.indicators().sketchMode ? &state.indicators().sketchIndicators
                                             : &state.indicators().enabledIndicators;
  const int n = state.candleCount();
  std::tie(in.first, in.last) = visibleIndexRange(state.viewport(), n);
  // Asked only with the TD counts on, as the frame reads it only then.
  in.allTdCountsZoom =
      n > 0 && in.enabled->contains(ChartIndicatorId::Td) && showAllTdCounts(state);
  in.heldMin = viewport.heldPriceMin();
  in.heldMax = viewport.heldPriceMax();
  in.focused = focusedCandleIndex(state.viewport(), n);
  in.timestamp = [&state](int i) { return state.candleTimestamp(i); };
  in.timeframe = state.activeTimeframe();
  in.symbol = state.candles().chartSymbol.value_or("");
  // The stream is the condition; the settings may still be null here, which is why the legend
  // checks both.
  if (state.liquidityOverlayEnabled() && state.liquidity().depthStream) {
    in.depth = state.liquidity().depthStream.get();
    in.liquiditySettings = state.liquidity().liquiditySettings.get();
  }
  if (state.smcOverlayEnabled()) {
    // Both hooks are optional and tested before the call; the load is requested before the layer's
    // builder is taken.
    if (const auto& load = SmcOverlayHooks::installed().load) load(state, false);
    if (const auto& layer = SmcLayerHook::installed().of) in.smcLayer = layer(state);
  }
  return in;
}

// Fills the frame in stages and may stop early: without candles it holds only the panel sizes and
// the time scale, and without a price range also the visible window and the TD flag. The caller
// still gets a frame it can pass to the painters, which test usable() before drawing on the plot.
PricePanelFrame buildPricePanelFrame(const PricePanelInput& in, const PricePanelBox& box,
                                     const ChartStyle& style, TextPainter& text,
                                     texts::Language language) {
  PricePanelFrame frame;
  const auto& store = *in.store;
  const int n = static_cast<int>(store.size());
  const auto& screen = in.screen;
  const auto& inputs = in.viewport;
  auto& g = frame.geometry;
  g.width = box.width;
  g.height = box.height;
  g.reservedRight = reservedRightWidth(inputs);
  g.labelWidth = inputs.priceAxisLabelWidth;
  g.timeAxisHeight = timeAxisHeight(screen);
  g.deviceScale = box.deviceScale;
  g.time = in.time;
  if (n == 0) return frame;

  const Gathered series = gather(in);
  const double fontSize = chartAxisFontSize(screen);
  frame.allTdCounts = series.td && in.allTdCountsZoom;
  frame.drawn.allTdCounts = frame.allTdCounts;
  frame.first = in.first, frame.last = in.last;
  const Extremes window = store.priceExtremes(frame.first, frame.last);

  const auto range =
      pricePanelRange({window, lineExtremes(in, frame.first, frame.last), box.panelHeight,
                       g.timeAxisHeight, fontSize, series.td != nullptr, in.heldMin, in.heldMax});
  if (!range) return frame;
  // Set before any view is built: the candle, overlay, TD and smart-money builders below are all
  // given this geometry or its range.
  g.range = *range;
  frame.drawn.shownRange = *range;

  const auto columns = store.columns();
  const double span = g.time->xMax() - g.time->xMin();
  const double body = candleBodyWidth(in.chartWidth, span, in.scale, style.wide, frame.allTdCounts);
  // Both window ends are inclusive: first = 20 and last = 119 make 100 candles for the time label
  // interval.
  CandleLayerInputs candleInputs{
      columns.open,
      columns.high,
      columns.low,
      columns.close,
      frame.first,
      frame.last,
      body,
      candleWickWidth(body, style.wide),
      fontSize,
      screen.narrow(),
      TimeAxisContext{g.time, in.timestamp, in.timeframe, screen.narrow(), text.widthFunction()},
      timeLabelIntervalFor(frame.last - frame.first + 1)};
  frame.candles = buildCandleLayerView(candleInputs, g, text);
  frame.overlays = buildOverlayLinesView(series.overlays, frame.first, frame.last, g, style);
  if (series.td) {
    frame.tdLabels =
        tdCountLabels(series.td->column(0), series.td->column(1), store.highs(), store.lows(),
                      frame.first, frame.last, frame.allTdCounts, fontSize, g.range, style);
  }
  // The newest candle of the store, which may lie outside the visible window. An unchanged close
  // counts as rising: open 100 and close 100 give true.
  const auto& closes = store.closes();
  frame.lastCandle = LastCandleTag{closes.back() >= columns.open.back(), closes.back()};

  // The labels over the plot.
  OverlayLabelInputs labels;
  labels.highest = CandlePrice{static_cast<double>(window.maxIndex), window.max};
  labels.lowest = CandlePrice{static_cast<double>(window.minIndex), window.min};
  labels.chipFontSize = fontSize;
  labels.markFontSize = style.tagFontSize();
  labels.language = language;
  labels.obstacles = tdCountFootprints(frame.tdLabels);
  if (in.smcLayer) {
    // The layer gets the addresses of this function's local geometry and of its arguments. They
    // can be relied on during this call only, since the frame is returned to the caller; paint()
    // is handed the geometry again.
    frame.smcLayer =
        in.smcLayer({&store, &g, frame.first, frame.last, fontSize, &style, language, &text});
    if (frame.smcLayer) {
      const auto& marks = frame.smcLayer->footprints();
      labels.obstacles.insert(labels.obstacles.end(), marks.begin(), marks.end());
    }
  }
  // The same window places the zones, swings and divergence lines at paint time and the swing
  // chips here, so chips and markers agree.
  auto& so = frame.structure;
  so.window = {g.time->xMin(),  g.time->xMax(),         g.range.min,   g.range.max,
               g.time->scale(), g.time->translationX(), g.plotWidth(), g.plotHeight()};
  if (series.swing) {
    if (const auto& h = series.swing->high)
      so.swings.push_back({static_cast<double>(h->index), h->price, style.falling, true});
    if (const auto& l = series.swing->low)
      so.swings.push_back({static_cast<double>(l->index), l->price, style.rising, false});
  }
  for (const auto& m : so.swings)
    labels.swingChips.push_back(
        {m, std::string((m.high ? ct::kSwingHigh : ct::kSwingLow).form(language))});
  labels.swingWindow = so.window;
  if (series.divergences) {
    const texts::AppLocalizations localizations(language);
    const auto openTimes = store.openTimes();
    const indicators::DivergenceTooltipContext context{
        in.symbol, in.timeframe, [&in, openTimes](std::int64_t openTimeMs) {
          // Finds the candle by its open time, which needs the times in ascending order. With
          // times 0, 60 and 120, a lookup of 60 gives index 1.
          const auto at = std::lower_bound(openTimes.begin(), openTimes.end(), openTimeMs);
          const int i = static_cast<int>(at - openTimes.begin());
          return formatTimeAxisLabel(in.timestamp(i), in.timeframe);
        }};
    labels.divergences = rsiDivergenceTypeMarkers(
        *series.divergences, style.rising, style.falling, language,
        [&](const indicators::RsiDivergenceSignal& d) {
          return indicators::describeRsiDivergence(context, d, columns, localizations);
        });
  }
  frame.labels = placeOverlayLabels(labels, g, [&text](std::string_view t, double size, int w) {
    return text.measure(t, size, w);
  });

  so.zoneStyle = {style.rising, style.falling, style.tagFontSize()};
  so.up = style.rising, so.down = style.falling;
  // Copied, so the frame can be painted after the memo has replaced its results.
  if (series.zones) so.zones = *series.zones;
  if (series.divergences) so.divergences = *series.divergences;

  frame.legendLines = pricePanelLegend(in, style, language);
  return frame;
}

// Gathers its own series, so it can be called without building a frame. With candles present,
// `focused` must be a valid candle index, because the columns are read at it directly.
std::vector<LegendLine> pricePanelLegend(const PricePanelInput& in, const ChartStyle& style,
                                         texts::Language language) {
  const auto& store = *in.store;
  const int n = static_cast<int>(store.size());
  if (n == 0) return {};
  const Gathered series = gather(in);
  const auto columns = store.columns();
  // The legend reads the focused candle.
  const int d = in.focused;
  LegendInputs legend;
  legend.candle = LegendCandle{formatTimeAxisLabel(in.timestamp(d), in.timeframe, true),
                               columns.open[d], columns.high[d], columns.low[d], columns.close[d]};
  legend.index = d;
  legend.series = series.overlays;
  legend.td = series.td;
  if (series.zones) legend.zones = *series.zones;
  if (series.swing) legend.swing = *series.swing;
  if (in.depth && in.liquiditySettings)
    legend.liquidityStatus = liquidityStatusLines(language, in.depth, *in.liquiditySettings);
  return buildLegendLines(legend, style, language);
}

// The background is filled even for a frame that can't be plotted, so nothing of an earlier
// picture stays.
void paintPricePanelMain(cairo_t* cr, const PricePanelFrame& frame, const ChartStyle& style,
                         TextPainter& text, const std::function<void(cairo_t*)>& behind) {
  setColour(cr, style.background);
  cairo_rectangle(cr, 0, 0, frame.geometry.width, frame.geometry.height);
  cairo_fill(cr);
  if (!frame.geometry.usable()) return;
  if (behind) {
    // Keeps any clip, transform or colour that `behind` sets from reaching the candles.
    cairo_save(cr);
    behind(cr);
    cairo_restore(cr);
  }
  paintPricePanelOver(cr, frame, style, text);
}

// The order of the calls is the stacking order: candles, overlay lines, zones, divergence lines,
// swing markers, drawings, TD counts, the smart-money layer, then labels.
void paintPricePanelOver(cairo_t* cr, const PricePanelFrame& frame, const ChartStyle& style,
                         TextPainter& text) {
  if (!frame.geometry.usable()) return;
  // Thin candles and the overlays over them go straight into the target's pixels where it is
  // an image; else they share one scratch image and one composite.
  std::optional<ColumnRaster> raster;
  const auto& g = frame.geometry;
  // One raster serves both layers, so both have to be per-column; otherwise each paints without
  // it.
  if (frame.candles.perColumn && frame.overlays.perColumn) {
    if (frame.candles.directPixels && frame.overlays.directPixels)
      raster = ColumnRaster::onTarget(cr, g.plotWidth(), g.plotHeight(), g.deviceScale);
    // Rounded up so a partial last pixel is covered: a plot 300.3 wide at scale 1.5 is 450.45
    // device pixels and gets 451.
    if (!raster)
      raster.emplace(static_cast<int>(std::ceil(g.plotWidth() * g.deviceScale)),
                     static_cast<int>(std::ceil(g.plotHeight() * g.deviceScale)), g.deviceScale);
  }
  paintCandleLayer(cr, frame.candles, style, text, raster ? &*raster : nullptr);
  paintOverlayLines(cr, frame.overlays, raster ? &*raster : nullptr);
  const auto& so = frame.structure;
  paintSupportResistanceZones(cr, so.zones, so.window, so.zoneStyle, text);
  paintRsiDivergenceLines(cr, so.divergences, so.window, so.up, so.down);
  paintSwingMarkers(cr, so.swings, so.window);
  if (frame.drawingLayer && frame.drawingCache && frame.drawingText && frame.drawingDragged)
    frame.drawingCache->paintDragging(cr, *frame.drawingLayer, *frame.drawingText,
                                      frame.drawingRevision, g.deviceScale, *frame.drawingDragged);
  else if (frame.drawingLayer && frame.drawingCache && frame.drawingText)
    frame.drawingCache->paint(cr, *frame.drawingLayer, *frame.drawingText, frame.drawingRevision,
                              g.deviceScale);
  // Holds the TD counts, smart-money layer and labels inside the plot, off both axes; the restore
  // takes the clip away again for the caller.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, frame.geometry.plotWidth(), frame.geometry.plotHeight());
  cairo_clip(cr);
  paintTdCountLabels(cr, frame.tdLabels, frame.geometry, text);
  if (frame.smcLayer) frame.smcLayer->paint(cr, frame.geometry, text);
  paintOverlayLabels(cr, frame.labels, style, text);
  cairo_restore(cr);
}

PriceTagsView pricePanelTags(const PricePanelFrame& frame, const MyChartState& state,
                             const ChartPointer& pointer, const ChartStyle& style) {
  std::optional<double> crosshair;
  const auto& g = frame.geometry;
  // The index must fall on an existing candle: with 100 candles, 99 gives a crosshair and 100
  // gives none. usable() is tested before xOf() is asked for a position.
  if (state.viewport().pointedCandleIndex && *state.viewport().pointedCandleIndex >= 0 &&
      *state.viewport().pointedCandleIndex < state.candleCount() && g.usable())
    crosshair = g.xOf(*state.viewport().pointedCandleIndex);
  return buildPriceTagsView(frame.lastCandle, pointer.price(), pointer.time(), crosshair, g, style);
}

}  // namespace chart::paint
