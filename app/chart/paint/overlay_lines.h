#pragma once
// The overlay lines of the price panel (moving averages, bands, channels, Ichimoku, Supertrend,
// SAR) and the TD count labels over and under the candles. Built from the memo's series over
// the visible window only; a missing entry is skipped, so lines join across it, except
// Supertrend, whose line breaks at a gap and at every flip.

#include <span>
#include <string>
#include <utility>
#include <vector>

#include <cairo.h>

#include "chart/paint/panel_geometry.h"
#include "common/colors/chart_colors.h"
#include "indicators/derived_series.h"

namespace chart {
class SeriesMemo;
}

namespace chart::paint {

using common::Argb;

class ColumnRaster;
class TextPainter;
struct ChartStyle;
struct Rect;

struct Point {
  double x = 0, y = 0;
};

struct OverlayItem {
  enum class Kind { Line, Fill, Dots } kind = Kind::Line;
  std::vector<Point> points;  // a line; the dots; a fill's upper edge
  std::vector<Point> lower;   // a fill's lower edge
  Argb colour = 0;
  double opacity = 1;
  double width = 1;  // a line's width; the dots' radius
  bool dashed = false;
};

// The series of the overlays that are on; null for one that is off.
struct OverlaySeries {
  const indicators::DerivedSeries* ma = nullptr;
  const indicators::DerivedSeries* ema = nullptr;
  const indicators::DerivedSeries* bbi = nullptr;
  const indicators::DerivedSeries* boll = nullptr;
  const indicators::DerivedSeries* dc = nullptr;
  const indicators::DerivedSeries* kc = nullptr;
  const indicators::DerivedSeries* ichimoku = nullptr;
  const indicators::DerivedSeries* supertrend = nullptr;  // line, rising, flipped
  const indicators::DerivedSeries* sar = nullptr;         // value, rising
  // Where the series come from: the per-chunk extents it keeps let a line of many candles a
  // pixel column be reduced a chunk at a time. None: every row is visited.
  const SeriesMemo* memo = nullptr;
};

// The segments start..end of a Supertrend line: broken before a candle without a value and
// before a flip.
std::vector<std::pair<int, int>> supertrendSegments(std::span<const double> values,
                                                    std::span<const double> flipped);
// The first index where both Ichimoku spans have a value; -1 when one has none.
int ichimokuStart(std::span<const double> spanA, std::span<const double> spanB);
double sarDotRadius(double strokeWidth);         // clamp(1.2 w, 1.2, 2.6)
double supertrendDotRadius(double strokeWidth);  // clamp(1.4 w, 1.6, 3.0)

struct OverlayLinesView {
  std::vector<OverlayItem> items;  // in painting order
  double plotWidth = 0, plotHeight = 0;
  double deviceScale = 1;
  // Candles thinner than a device pixel: at most a few points per pixel column, so solid lines
  // and fills are drawn as column spans, which costs far less than stroking.
  bool perColumn = false;
  // Else, on an image surface, solid lines and fills go straight into its pixels, those Cairo's
  // aliased stroke and fill would cover. Per column, spans go into its pixels too (with the
  // candles' leave) rather than through a scratch image.
  bool directPixels = true;
};

OverlayLinesView buildOverlayLinesView(const OverlaySeries& series, int first, int last,
                                       const PanelGeometry& geometry, const ChartStyle& style);
// Per column, into `raster` when given (it may hold the candles already), flushed at the end.
void paintOverlayLines(cairo_t* cr, const OverlayLinesView& view, ColumnRaster* raster = nullptr);

struct TdCountLabel {
  std::string text;
  Argb colour = 0;
  bool emphasised = false;  // 9 and 13
  bool below = false;       // under the candle's low
  int index = 0;
  double price = 0;
  double boxSize = 0;  // 1.35 x the font size
  double fontSize = 11;
  double offset = 0;  // 0.6 x the box size, down for labels below, up for labels above
  int count = 0;
};

// Labels for counts of 9 and 13 only, unless every count is labelled.
std::vector<TdCountLabel> tdCountLabels(std::span<const double> downCounts,
                                        std::span<const double> upCounts,
                                        std::span<const double> highs, std::span<const double> lows,
                                        int first, int last, bool allCounts, double fontSize,
                                        PriceRange range, const ChartStyle& style);
// The box of a label in layer pixels.
Rect tdLabelBox(const TdCountLabel& label, const PanelGeometry& geometry);
void paintTdCountLabels(cairo_t* cr, std::span<const TdCountLabel> labels,
                        const PanelGeometry& geometry, TextPainter& text);

}  // namespace chart::paint
