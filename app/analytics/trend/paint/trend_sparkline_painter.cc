/*
 * Strokes a series of scores across the full width of a strip, over a centre line and under an
 * optional marker. sparklineY() gives the height of both the line's points and the marker's dot,
 * so the dot sits on the line. The caller's Cairo state is saved first and restored on both ways
 * out.
 */
#include "analytics/trend/paint/trend_sparkline_painter.h"

#include <algorithm>
#include <cmath>

namespace trend::paint {
namespace {

void source(cairo_t* cr, common::Argb colour, double opacity = 1.0) {
  cairo_set_source_rgba(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                        (colour & 0xFF) / 255.0, ((colour >> 24) & 0xFF) / 255.0 * opacity);
}

// NaN and infinities count as 0, the centre line; std::clamp alone would not catch a NaN.
double finite(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace

// With height 20, mid is 10 and the reach 9: +100 gives 1, 50 gives 5.5 and -100 gives 19.
double sparklineY(double value, double height) {
  const double mid = height / 2;
  return mid - std::clamp(finite(value), -100.0, 100.0) / 100.0 * (mid - 1);
}

void paintTrendSparkline(cairo_t* cr, double width, double height, std::span<const double> values,
                         const SparklineColours& colours, std::optional<std::size_t> highlighted) {
  const double mid = height / 2;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cr, 1);
  source(cr, colours.centre);
  cairo_move_to(cr, 0, mid);
  cairo_line_to(cr, width, mid);
  cairo_stroke(cr);
  const std::size_t n = values.size();
  // A single point has no segment, and n - 1 below would divide by zero.
  if (n < 2) {
    cairo_restore(cr);
    return;
  }
  const double step = width / static_cast<double>(n - 1);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Neighbouring segments of one colour go out as one path: a 72-point line is a few strokes.
  std::optional<bool> pathRising;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // A mean of exactly 0 counts as rising; 40 followed by -10 has mean 15 and rises too.
    const bool rising = (finite(values[i]) + finite(values[i + 1])) / 2 >= 0;
    if (pathRising && *pathRising != rising) {
      source(cr, *pathRising ? colours.rising : colours.falling);
      cairo_stroke(cr);
      pathRising.reset();
    }
    // A new path starts at the point where the last one ended, so a colour change leaves no gap.
    if (!pathRising) {
      cairo_move_to(cr, static_cast<double>(i) * step, sparklineY(values[i], height));
      pathRising = rising;
    }
    cairo_line_to(cr, static_cast<double>(i + 1) * step, sparklineY(values[i + 1], height));
  }
  if (pathRising) {
    source(cr, *pathRising ? colours.rising : colours.falling);
    cairo_stroke(cr);
  }
  if (highlighted && *highlighted < n) {
    const double x = static_cast<double>(*highlighted) * step;
    cairo_set_line_width(cr, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    source(cr, colours.marker, 0.45);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, height);
    cairo_stroke(cr);
    source(cr, colours.marker);
    cairo_arc(cr, x, sparklineY(values[*highlighted], height), 2.6, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace trend::paint
