#pragma once
// One frame of the price panel, built from a plain input read off the chart state: the window,
// the drawn price range, the candle layer, the overlay lines, the TD labels, the overlay labels
// and the legend lines, as plain views. The cached band (everything but the cursor) is painted
// from it; the cursor band is built apart, from the frame's geometry and the pointer alone. The
// builder writes no state: what it measured comes back in `PricePanelFrame::drawn`, and the
// caller hands that to the chart's viewport.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <cairo.h>

#include "chart/paint/candle_layer.h"
#include "chart/paint/overlay_labels.h"
#include "chart/paint/overlay_lines.h"
#include "chart/paint/price_legend.h"
#include "chart/paint/price_panel_layer.h"
#include "chart/paint/price_tags.h"
#include "chart/paint/structure_overlays.h"
#include "chart/viewport/chart_pointer.h"
#include "chart/viewport/viewport_state.h"
#include "drawings/paint/drawing_layer_cache.h"
#include "indicators/indicator_catalogue.h"

namespace chart {
class MyChartState;
class CandleStore;
class SeriesMemo;
struct LiquiditySettings;
}  // namespace chart

namespace market_data {
class OrderBookDepthStream;
}

namespace chart::paint {

struct PricePanelBox {
  double width = 0;  // the layer stack
  double height = 0;
  double panelHeight = 0;  // the whole panel with its header row (for the TD room)
  double deviceScale = 1;
};

// The zones, swing boxes and divergence lines over the candles, and where they are placed.
struct StructureOverlays {
  OverlayWindow window;
  std::vector<indicators::SupportResistanceZone> zones;
  std::vector<SwingMarker> swings;
  std::vector<indicators::RsiDivergenceSignal> divergences;
  ZoneStyle zoneStyle;
  Argb up = 0, down = 0;
};

// What a frame reads, taken from the chart state (`pricePanelInput`). The memo is the series
// cache (filled on demand); everything else is only read.
struct PricePanelInput {
  const CandleStore* store = nullptr;
  SeriesMemo* memo = nullptr;
  const TimeScale* time = nullptr;
  ScreenMetrics screen;
  ViewportInputs viewport;
  std::optional<double> chartWidth;
  double scale = 1;  // the transform's
  const std::set<indicators::ChartIndicatorId>* enabled = nullptr;
  int first = 0, last = -1;      // the visible window
  bool allTdCountsZoom = false;  // zoomed in far enough to label every TD count
  std::optional<double> heldMin, heldMax;
  int focused = -1;                           // the legend's candle
  std::function<std::string(int)> timestamp;  // candle i's local date-time
  std::string timeframe;
  std::string symbol;
  // The book and settings of the liquidity status lines; none while the overlay is off.
  const market_data::OrderBookDepthStream* depth = nullptr;
  const LiquiditySettings* liquiditySettings = nullptr;
  // The smart-money layer while the overlay is on; none: no layer.
  PricePanelLayerBuild smcLayer;
};
// Reading the input is the panel's build: with the smart-money overlay on it may schedule the
// overlay's load.
PricePanelInput pricePanelInput(MyChartState& state);

struct PricePanelFrame {
  PanelGeometry geometry;
  int first = 0, last = -1;
  CandleLayerView candles;
  OverlayLinesView overlays;
  std::vector<TdCountLabel> tdLabels;
  std::shared_ptr<const PricePanelLayer> smcLayer;  // over the TD counts, under the labels
  std::vector<PlacedLabel> labels;
  StructureOverlays structure;
  std::vector<LegendLine> legendLines;  // before the layout by width
  std::optional<LastCandleTag> lastCandle;
  bool allTdCounts = false;
  // The drawing layer, over the structure overlays and under the labels (attachDrawingLayer);
  // its pixels are kept in the cache and painted again only when its view changed.
  std::optional<drawings::paint::DrawingLayerView> drawingLayer;
  std::uint64_t drawingRevision = 0;
  // The drawing of the layer's list that a drag moves (painted alone between kept pixels).
  std::optional<std::size_t> drawingDragged;
  drawings::paint::DrawingLayerCache* drawingCache = nullptr;
  drawings::paint::DrawingText* drawingText = nullptr;
  DrawnPriceFrame drawn;  // for the caller to apply to the viewport
};

PricePanelFrame buildPricePanelFrame(const PricePanelInput& in, const PricePanelBox& box,
                                     const ChartStyle& style, TextPainter& text,
                                     texts::Language language);
// The legend lines of the focused candle (the pointed one, else the last in view).
std::vector<LegendLine> pricePanelLegend(const PricePanelInput& in, const ChartStyle& style,
                                         texts::Language language);
// The background, grid, candles, overlays and labels.
// `behind` paints between the background and the candles (the liquidity heat image).
void paintPricePanelMain(cairo_t* cr, const PricePanelFrame& frame, const ChartStyle& style,
                         TextPainter& text, const std::function<void(cairo_t*)>& behind = nullptr);
// All of it but the background, over a band that already holds the background wherever this
// frame paints (`repaintOverBand`).
void paintPricePanelOver(cairo_t* cr, const PricePanelFrame& frame, const ChartStyle& style,
                         TextPainter& text);
// The cursor band for the pointer of this moment.
PriceTagsView pricePanelTags(const PricePanelFrame& frame, const MyChartState& state,
                             const ChartPointer& pointer, const ChartStyle& style);

}  // namespace chart::paint
