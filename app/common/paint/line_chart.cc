#include "common/paint/line_chart.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "common/paint/pinned_text.h"

namespace common::paint {
namespace {

// The first and one-past-last points whose x lies in [from, to], one more either side.
std::pair<std::size_t, std::size_t> visibleRange(const std::vector<ChartPoint>& points, double from,
                                                 double to) {
  const auto lower = std::lower_bound(points.begin(), points.end(), from,
                                      [](const ChartPoint& p, double x) { return p.x < x; });
  const auto upper = std::upper_bound(points.begin(), points.end(), to,
                                      [](double x, const ChartPoint& p) { return x < p.x; });
  std::size_t first = static_cast<std::size_t>(lower - points.begin());
  std::size_t last = static_cast<std::size_t>(upper - points.begin());
  if (first > 0) --first;
  if (last < points.size()) ++last;
  return {first, last};
}

}  // namespace

LineChartGeometry::LineChartGeometry(const LineChartFrame& frame, double width, double height)
    : frame_(frame), width_(width), plotHeight_(std::max(0.0, height - frame.bottomReserve)) {
  if (!(frame_.zoom >= 1)) frame_.zoom = 1;
  if (!(frame_.xMax > frame_.xMin)) frame_.xMax = frame_.xMin + 1;
  if (!(frame_.yMax > frame_.yMin)) frame_.yMax = frame_.yMin + 1;
}

double LineChartGeometry::toX(double x) const {
  return (x - frame_.xMin) / (frame_.xMax - frame_.xMin) * width_ * frame_.zoom + frame_.panX;
}
double LineChartGeometry::toY(double y) const {
  return (frame_.yMax - y) / (frame_.yMax - frame_.yMin) * plotHeight_;
}
double LineChartGeometry::fromX(double px) const {
  return frame_.xMin + (px - frame_.panX) / (width_ * frame_.zoom) * (frame_.xMax - frame_.xMin);
}

void setSourceColour(cairo_t* cr, Colour colour, double opacity) {
  cairo_set_source_rgba(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                        (colour & 0xFF) / 255.0, ((colour >> 24) & 0xFF) / 255.0 * opacity);
}

void paintLineChart(cairo_t* cr, double width, double height, const LineChartFrame& frame,
                    const std::vector<LineChartGridLine>& grid,
                    const std::vector<LineChartSeries>& series,
                    const std::optional<LineChartTitles>& titles) {
  if (!(width > 0) || !(height > 0)) return;
  const LineChartGeometry at(frame, width, height);
  cairo_save(cr);
  for (const auto& line : grid) {
    const double y = std::round(at.toY(line.y)) + 0.5;
    setSourceColour(cr, line.colour);
    cairo_set_line_width(cr, line.width);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, width, y);
    cairo_stroke(cr);
  }
  const double from = at.fromX(0), to = at.fromX(width);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, width, at.plotHeight());
  cairo_clip(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const auto& s : series) {
    if (!s.points || s.points->empty()) continue;
    const auto& points = *s.points;
    const auto [first, last] = visibleRange(points, from, to);
    cairo_set_line_width(cr, s.width);
    // Dense lines (a point every few pixels) look the same without the smooth edges, which
    // cost the stroker three times the time.
    cairo_set_antialias(cr, static_cast<double>(last - first) * 8 > width
                                ? CAIRO_ANTIALIAS_FAST
                                : CAIRO_ANTIALIAS_DEFAULT);
    if (s.segmentColour) {
      // One path per colour: a few strokes for the whole line.
      std::vector<std::pair<Colour, std::vector<std::size_t>>> runs;
      for (std::size_t i = std::max<std::size_t>(first, 1); i < last; ++i) {
        const Colour colour = s.segmentColour(i);
        auto run = std::find_if(runs.begin(), runs.end(),
                                [colour](const auto& r) { return r.first == colour; });
        if (run == runs.end()) run = runs.insert(runs.end(), {colour, {}});
        run->second.push_back(i);
      }
      for (const auto& [colour, ends] : runs) {
        setSourceColour(cr, colour);
        for (const std::size_t i : ends) {
          cairo_move_to(cr, at.toX(points[i - 1].x), at.toY(points[i - 1].y));
          cairo_line_to(cr, at.toX(points[i].x), at.toY(points[i].y));
        }
        cairo_stroke(cr);
      }
    } else if (last > first + 1) {
      setSourceColour(cr, s.colour);
      if (!s.dash.empty()) cairo_set_dash(cr, s.dash.data(), static_cast<int>(s.dash.size()), 0);
      // A gap breaks the line; no coordinate that is not finite reaches the path.
      bool open = false;
      for (std::size_t i = first; i < last; ++i) {
        if (!std::isfinite(points[i].y) || !std::isfinite(points[i].x)) {
          open = false;
          continue;
        }
        if (open)
          cairo_line_to(cr, at.toX(points[i].x), at.toY(points[i].y));
        else
          cairo_move_to(cr, at.toX(points[i].x), at.toY(points[i].y));
        open = true;
      }
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
    }
    if (s.dot)
      for (std::size_t i = first; i < last; ++i)
        if (std::isfinite(points[i].y)) s.dot(cr, i, at.toX(points[i].x), at.toY(points[i].y));
  }
  cairo_restore(cr);
  if (titles && titles->text && titles->step > 0) {
    // One context and layout per painting thread, kept: making them costs more than the titles.
    thread_local PangoContext* context = newPinnedTextContext();
    thread_local PangoLayout* layout = newTabularLayout(context);
    setLayoutFont(layout, "Sans", titles->fontSize, PANGO_WEIGHT_NORMAL);
    pango_cairo_update_context(cr, context);
    setSourceColour(cr, titles->colour);
    const double start = std::ceil(std::max(from, frame.xMin) / titles->step) * titles->step;
    for (double v = start; v <= std::min(to, frame.xMax); v += titles->step) {
      const std::string text = titles->text(v);
      if (text.empty()) continue;
      pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
      int w = 0, h = 0;
      pango_layout_get_pixel_size(layout, &w, &h);
      const double x = std::clamp(at.toX(v) - w / 2.0, 0.0, std::max(0.0, width - w));
      cairo_move_to(cr, x, at.plotHeight() + titles->gap - h / 2.0);
      pango_cairo_show_layout(cr, layout);
    }
  }
  cairo_restore(cr);
}

std::optional<std::size_t> nearestChartPoint(const LineChartFrame& frame, double width,
                                             double height, const std::vector<ChartPoint>& points,
                                             double px, double py, double radius) {
  if (points.empty() || !(width > 0)) return std::nullopt;
  const LineChartGeometry at(frame, width, height);
  const double span = (frame.xMax - frame.xMin) / (width * std::max(1.0, frame.zoom)) * radius;
  const double x = at.fromX(px);
  const auto [first, last] = visibleRange(points, x - span, x + span);
  std::optional<std::size_t> best;
  double bestDistance = radius * radius;
  for (std::size_t i = first; i < last; ++i) {
    const double dx = at.toX(points[i].x) - px, dy = at.toY(points[i].y) - py;
    const double d = dx * dx + dy * dy;
    if (d <= bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

}  // namespace common::paint
