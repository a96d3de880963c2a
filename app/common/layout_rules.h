#pragma once
// The pure layout arithmetic of the dashboards and chart cards: the narrow-window test, the text
// and length scaling of wide windows, the visible bars and zoom of series charts, and the place
// of a floating detail card beside the pointer. The widget-facing forms are in ui/layout_context.

#include <array>
#include <utility>

namespace common {

inline constexpr double kNarrowLayoutWidth = 600;

// Below 600 logical pixels; a width that is not a number is not narrow.
bool isNarrowWidth(double logicalWidth);

// Narrow: s, at least 10. Otherwise 12 up to 10.5, 14 up to 12, 16 up to 16, else s * 1.25
// rounded half away from zero.
double scaledFontSize(bool narrow, double size);
// Narrow: x; otherwise x * 14 / 11.
double scaledDimension(bool narrow, double length);

// The (first, last) bar indexes on screen, two bars of margin each side; (0, -1) for no bars and
// every bar when the geometry is not usable.
std::pair<int, int> visibleBarRange(int barCount, double dataXMax, double dataXMin, double scaleX,
                                    double translateX, double plotWidth);

// Column-major 4 x 4 matrix, as Cairo-free code passes transforms around.
using Matrix4 = std::array<double, 16>;
inline constexpr Matrix4 kIdentity4 = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Zooms around the point at `focalFraction` of the width (1: the newest bars stay at the right).
Matrix4 horizontalZoomMatrix(double plotWidth, double scale, double focalFraction = 1);

// Keeps the same number of bars in view as the series grows; within 1 .. 256.
double zoomForBarCount(int oldBarCount, int newBarCount, double zoom, double offset = 0);

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// The top-left corner of a card of size (w, h) in an area (W, H) for a pointer at (px, py):
// centred above the pointer, below it near the top edge, always 8 from the edges where it fits.
Point hoverCardPlacement(double areaWidth, double areaHeight, double cardWidth, double cardHeight,
                         Point pointer);

}  // namespace common
