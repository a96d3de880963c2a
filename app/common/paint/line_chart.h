#pragma once
// The small line chart of the analytics cards on any Cairo context: a data box mapped to the
// plot with a horizontal zoom and pan, horizontal grid lines, lines drawn as one path or as
// segments of their own colour, a dot painter per point, and titles under the plot. Only the
// points in view (and one either side) are drawn, so a zoomed chart of thousands of points
// costs what it shows. Also the hit test of the point nearest the pointer.

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace common::paint {

using Colour = std::uint32_t;  // 0xAARRGGBB

struct ChartPoint {
  double x = 0, y = 0;
};

struct LineChartFrame {
  double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
  double zoom = 1;  // horizontal, 1 and up
  double panX = 0;  // logical pixels, 0 with the lowest x at the left edge, negative beyond
  double bottomReserve = 0;  // height under the plot for the titles
};

struct LineChartGridLine {
  double y = 0;
  Colour colour = 0;
  double width = 1;
};

struct LineChartSeries {
  const std::vector<ChartPoint>* points = nullptr;  // by x; a y that is not finite is a gap
  double width = 1;
  Colour colour = 0;
  std::vector<double> dash;  // on, off, ... in pixels; empty: solid
  // The colour of the segment from point i - 1 to point i; none: one path in `colour`.
  std::function<Colour(std::size_t i)> segmentColour;
  // Paints point i at (px, py); none: no dots.
  std::function<void(cairo_t*, std::size_t i, double px, double py)> dot;
};

struct LineChartTitles {
  double step = 1;                            // one title at every multiple of it
  std::function<std::string(double x)> text;  // empty: none at that position
  double fontSize = 10;
  double gap = 8;  // under the plot
  Colour colour = 0xFF9E9E9E;
};

class LineChartGeometry {
 public:
  LineChartGeometry(const LineChartFrame& frame, double width, double height);
  double plotHeight() const { return plotHeight_; }
  double toX(double x) const;
  double toY(double y) const;
  double fromX(double px) const;

 private:
  LineChartFrame frame_;
  double width_, plotHeight_;
};

void setSourceColour(cairo_t* cr, Colour colour, double opacity = 1);

void paintLineChart(cairo_t* cr, double width, double height, const LineChartFrame& frame,
                    const std::vector<LineChartGridLine>& grid,
                    const std::vector<LineChartSeries>& series,
                    const std::optional<LineChartTitles>& titles);

// The index of the point of `points` nearest (px, py) within `radius` logical pixels.
std::optional<std::size_t> nearestChartPoint(const LineChartFrame& frame, double width,
                                             double height, const std::vector<ChartPoint>& points,
                                             double px, double py, double radius = 10);

}  // namespace common::paint
