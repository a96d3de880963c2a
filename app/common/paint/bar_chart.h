#pragma once
// The analytics cards' stacked bar chart, painted with Cairo: one bar per item spread with equal
// space around each, stacked parts, horizontal grid lines with their values on the left, and
// lines of text under every bar. A plot wider than its view is painted from an offset, and only
// the bars inside the view are drawn, so the cost follows the view's width and never the plot's.
// Also the proportional bar of table rows. No GTK here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <cairo.h>

namespace common::paint {

using Colour = std::uint32_t;  // 0xAARRGGBB

struct BarPart {
  double from = 0, to = 0;  // in values
  Colour colour = 0;
};

struct ChartBar {
  double top = 0;              // the bar's full value
  std::optional<Colour> base;  // painted from 0 to top under the parts; none: no base
  std::vector<BarPart> parts;
  std::vector<std::string> labels;  // bold lines under the bar
  std::string caption;              // the line under the labels
};

struct BarChartStyle {
  double padLeft = 8, padTop = 12, padRight = 14, padBottom = 10;
  double axisReserve = 30, axisGap = 8;  // left labels: their width and their gap to the plot
  double labelReserve = 42, labelGap = 8;
  double barWidth = 28;
  double axisTextSize = 10, labelTextSize = 12, captionTextSize = 10;  // pixels
  Colour grid = 0x33808080, axisText = 0xFF808080, labelText = 0xFF808080, captionText = 0xFF808080,
         focus = 0xFF3584E4;
  std::string family = "Sans";
};

struct BarChartModel {
  std::vector<ChartBar> bars;
  double axisTop = 1;   // the value at the top of the plot
  double interval = 1;  // between grid lines and left labels
  BarChartStyle style;
};

struct BarRect {
  double x = 0, y = 0, width = 0, height = 0;
  bool contains(double px, double py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
};

// Where the plot area lies inside a chart of `width` by `height`.
struct BarChartGeometry {
  double width = 0, height = 0;
  double plotLeft = 0, plotTop = 0, plotRight = 0, plotBottom = 0;
  double slot = 0;  // each bar's share of the plot's width
  double yOf(double value, double axisTop) const;
};
BarChartGeometry barChartGeometry(const BarChartModel& model, double width, double height);

// The bar's box from 0 up to its top.
BarRect barRect(const BarChartModel& model, const BarChartGeometry& geometry, std::size_t bar);
// The bar under the point (chart coordinates), within `margin` of its box or its label column.
std::optional<std::size_t> barAt(const BarChartModel& model, const BarChartGeometry& geometry,
                                 double x, double y, double margin = 4);
// The bars [first, last) whose slot meets the chart's columns from `left` to `right`.
std::pair<std::size_t, std::size_t> barsBetween(const BarChartModel& model,
                                                const BarChartGeometry& geometry, double left,
                                                double right);

// Paints the part of the chart from `scrollX` to `scrollX + viewWidth` at the context's origin;
// `focused` gets a focus ring.
void paintBarChart(cairo_t* cr, const BarChartModel& model, const BarChartGeometry& geometry,
                   double scrollX, double viewWidth,
                   std::optional<std::size_t> focused = std::nullopt);

// A bar of `width` by `height` at the origin whose parts are `counts` out of `scale`, left to
// right; parts of 0 are left out.
void paintProportionalBar(cairo_t* cr, double width, double height,
                          const std::vector<std::pair<double, Colour>>& counts, double scale);

}  // namespace common::paint
