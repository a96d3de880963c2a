#pragma once
// A coin's score line on one Cairo surface: the centre line, the window's scores from +100 at
// the top to -100 at the bottom (clamped one pixel inside the edges), each segment in the rising
// or the falling colour by the mean of its two scores, and the moment under the pointer marked.
// The same painter serves the widget, the tests and the benchmark.

#include <cstddef>
#include <optional>
#include <span>

#include <cairo.h>

#include "common/colors/chart_colors.h"

namespace trend::paint {

struct SparklineColours {
  common::Argb rising = 0xFF4CAF50;
  common::Argb falling = 0xFFFF5252;
  common::Argb centre = 0xFF757575;
  common::Argb marker = 0xFF2196F3;
};

// The y of a score in a strip `height` high.
double sparklineY(double value, double height);

void paintTrendSparkline(cairo_t* cr, double width, double height, std::span<const double> values,
                         const SparklineColours& colours, std::optional<std::size_t> highlighted);

}  // namespace trend::paint
