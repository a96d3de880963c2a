#pragma once
// The painters of the card's three charts and of the readout box, on any Cairo context. The
// data layer (lines, marks, bands, axes) and the cursor layer (the selected bar's line) are
// painted apart, so that a moving pointer repaints only the cursor and the readout. No GTK here.

#include <cairo.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analytics/macd/chart/breadth_timeline.h"
#include "analytics/macd/chart/macd_chart_series.h"
#include "analytics/macd/chart/macd_readout.h"
#include "common/colors/chart_colors.h"

namespace macd::paint {

struct ChartPalette {
  common::Argb foreground = 0xFF202124;
  common::Argb surface = 0xFFFFFFFF;
  common::Argb line = 0xFF5F6368;
  common::Argb divider = 0xFFDADCE0;
  common::Argb accent = 0xFF3584E4;
  common::Argb accentText = 0xFFFFFFFF;
  common::Argb rising = common::kStandardGreen;
  common::Argb falling = 0xFFF44336;
  common::Argb caution = 0xFFFFC107;
  bool narrow = false;  // below 600: smaller texts and reserves
};

struct ChartReserve {
  double left = 0, right = 0, bottom = 0;
};

ChartReserve macdChartReserve(const MacdChartModel& model, bool narrow);
// The plot's x of a bar for a chart of `width` with these reserves.
double macdBarX(const MacdChartModel& model, const ChartReserve& reserve, double width, double zoom,
                double panX, double bar);
// The bar under the chart's x; none outside the plot or without rows.
std::optional<int> macdBarAt(const MacdChartModel& model, bool narrow, double width, double zoom,
                             double panX, double x);

void paintMacdChart(cairo_t* cr, double width, double height, const MacdChartModel& model,
                    std::span<const SignalHistoryRow> rows, double zoom, double panX,
                    const ChartPalette& palette);
void paintMacdCursor(cairo_t* cr, double width, double height, const MacdChartModel& model,
                     std::span<const SignalHistoryRow> rows, std::optional<int> selected,
                     double zoom, double panX, const ChartPalette& palette);

// The readout's text height at `textWidth`: lines wrap freely when compact, else to two lines.
double readoutTextHeight(std::span<const ReadoutLine> lines, double textWidth, double fontSize,
                         bool compact);
// The tallest bar's readout, so that the box keeps its height while the selection moves.
double measureReadoutHeight(const MacdReadoutSource& source, int rowCount, double textWidth,
                            double fontSize);
// The box at the origin, `width` wide: its lines, padded 6 by 4, at least minTextHeight + 8.
double paintReadoutBox(cairo_t* cr, double width, std::span<const ReadoutLine> lines,
                       double fontSize, double minTextHeight, common::Argb background,
                       common::Argb foreground, bool compact);

void paintBreadthChart(cairo_t* cr, double width, double height, const BreadthModel& model,
                       std::span<const SignalHistoryRow> rows, double zoom, double panX,
                       const ChartPalette& palette);
// The column whose slot holds the point; none outside the plot.
std::optional<int> breadthBarAt(const BreadthModel& model, bool narrow, double width, double height,
                                double zoom, double panX, double x, double y);

void paintSignalTimeline(cairo_t* cr, double width, double height,
                         std::span<const SignalRow> signals, std::span<const SignalHistoryRow> rows,
                         const TrendGradient& gradient, double zoom, double panX,
                         const ChartPalette& palette);
void paintTimelineCursor(cairo_t* cr, double width, double height,
                         std::span<const SignalHistoryRow> rows, std::optional<int> selected,
                         double zoom, double panX, const ChartPalette& palette);
std::optional<int> timelineRowAt(int rowCount, bool narrow, double width, double zoom, double panX,
                                 double x);

}  // namespace macd::paint
