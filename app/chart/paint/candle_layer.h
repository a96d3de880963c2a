#pragma once
// The candle layer of the price panel: the candles (one path per colour, bodies and wicks on
// the device pixel grid, one merged candle per pixel column once candles are thinner than a
// pixel), the horizontal grid, and the price and time labels of the axes.

#include <span>
#include <string>
#include <vector>

#include <cairo.h>

#include "chart/paint/chart_style.h"
#include "chart/paint/liquidity/column_raster.h"
#include "chart/paint/panel_geometry.h"
#include "chart/paint/text_painter.h"
#include "chart/viewport/time_axis_labels.h"

namespace chart::paint {

struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle with rounded corners as the current path (the radius kept to half the sides).
void roundedRectPath(cairo_t* cr, const Rect& r, double radius);

// Close above open rises; a close equal to the open is drawn falling.
bool candleRises(double open, double close);

// clamp(6 s, 2, 120) before layout; else clamp(w f / span s, 2, 120) with f = 0.7 (0.66 on a
// screen below 600 px), 0.8 and 0.72 while every TD count is labelled.
double candleBodyWidth(std::optional<double> laidOutWidth, double span, double scale, bool wide,
                       bool allTdCounts);
// clamp(0.3 o, 0.7, 1.4), the upper bound 1.15 below 600 px.
double candleWickWidth(double bodyWidth, bool wide);

struct AxisLabel {
  std::string text;
  double position = 0;  // y of a price label, centre x of a time label
  double fontSize = 12;
  double width = 0;  // a time label's measured width
};

struct CandleLayerView {
  std::vector<Rect> risingBodies, fallingBodies, risingWicks, fallingWicks;
  std::vector<double> gridYs;
  std::vector<AxisLabel> priceLabels;
  std::vector<AxisLabel> timeLabels;
  PanelGeometry geometry;
  // Thinner than a device pixel a candle: one merged candle per column, written as spans.
  bool perColumn = false;
  // On an image surface the candles go straight into its pixels, those Cairo would fill; per
  // column (with the overlays' leave) rather than through a scratch image.
  bool directPixels = true;
};

struct CandleLayerInputs {
  std::span<const double> open, high, low, close;
  int first = 0;
  int last = -1;
  double bodyWidth = 2;
  double wickWidth = 0.7;
  double axisFontSize = 11;
  bool narrow = false;
  TimeAxisContext timeAxis;  // labels every `timeLabelInterval` candles
  int timeLabelInterval = 1;
};

CandleLayerView buildCandleLayerView(const CandleLayerInputs& in, const PanelGeometry& geometry,
                                     TextPainter& text);
// Per column, the candles go into `raster` when given and are left there for the caller to
// flush (so the overlays composite with them once); else into a scratch of their own.
void paintCandleLayer(cairo_t* cr, const CandleLayerView& view, const ChartStyle& style,
                      TextPainter& text, ColumnRaster* raster = nullptr);

}  // namespace chart::paint
