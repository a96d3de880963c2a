#pragma once
// The breakout-state vocabulary drawn on the scanner's charts: one marker per state, the two
// direction colours and the legend icons. Markers are plain values so that every chart of the
// scanner can use them as point styles; painting them is a free function on any Cairo context.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <cairo.h>

#include "common/colors/chart_colors.h"

namespace scanner::paint {

using common::Argb;

enum class MarkerShape { circle, square };

// A circle of radius `size` or a square of side `size`, filled, with an optional outline drawn
// under the fill (no outline when the width is 0 or the colour fully transparent).
struct BreakoutMarker {
  MarkerShape shape = MarkerShape::circle;
  double size = 0;
  Argb fill = 0;
  Argb outline = 0;
  double outlineWidth = 0;
  friend bool operator==(const BreakoutMarker&, const BreakoutMarker&) = default;
};

// The theme's colours the markers use: the card surface (watch fill, breakout outline) and the
// error colour (the failed marker's outline when rising is green).
struct MarkerTheme {
  Argb card = 0xFF1E2329;
  Argb error = 0xFFCF6679;
  friend bool operator==(const MarkerTheme&, const MarkerTheme&) = default;
};

// Both follow the member's rising colour and up/down overrides.
Argb breakoutLongColour(const common::ColorSet& colors);
Argb breakoutShortColour(const common::ColorSet& colors);

// WATCH, BREAKOUT, CONFIRMED or FAILED in any case; none for any other text.
std::optional<BreakoutMarker> breakoutStatusMarker(std::string_view status, Argb directionColour,
                                                   const common::ColorSet& colors,
                                                   const MarkerTheme& theme);
// The plain dot of an early warning, and of a state without a marker of its own.
BreakoutMarker earlyWarningMarker(Argb directionColour);

void paintMarker(cairo_t* cr, const BreakoutMarker& marker, double x, double y);

// Markers drawn once per look and device scale and then stamped, centred on the device pixel
// nearest the point: a chart with thousands of dots pays one small copy for each.
class MarkerStamps {
 public:
  MarkerStamps() = default;
  ~MarkerStamps();
  MarkerStamps(const MarkerStamps&) = delete;
  MarkerStamps& operator=(const MarkerStamps&) = delete;

  void paint(cairo_t* cr, const BreakoutMarker& marker, double x, double y);
  // The same marker at each point, the target and its clip read once.
  void paintEach(cairo_t* cr, const BreakoutMarker& marker,
                 std::span<const std::pair<double, double>> points);

 private:
  struct Stamp {
    BreakoutMarker marker;
    double scale = 0;
    double box = 0;  // logical side of the picture
    cairo_surface_t* surface = nullptr;
    cairo_pattern_t* pattern = nullptr;
    // The picture's pixels with rows and columns swapped, for copies across a swapped grid.
    std::vector<std::uint32_t> across;
  };
  const Stamp& stampFor(const BreakoutMarker& marker, double scale);

  static constexpr std::size_t kKept = 16;
  std::vector<Stamp> stamps_;
};

// Legend icons, centred on (cx, cy).
void paintLegendDotIcon(cairo_t* cr, double cx, double cy, Argb colour, double radius);
void paintTradeEntryLegendIcon(cairo_t* cr, double cx, double cy, Argb colour);

// Cairo's source set to an ARGB colour, its alpha times `opacity`.
void setSourceArgb(cairo_t* cr, Argb colour, double opacity = 1.0);

}  // namespace scanner::paint
