/*
 * Every function here works from its arguments alone, so calls need no order and nothing is kept
 * between them. The scaling functions take a ready-made narrow flag instead of a width, which
 * leaves the width test to isNarrowWidth. The chart functions guard against unusable numbers
 * before they divide.
 */
#include "common/layout_rules.h"

#include <algorithm>
#include <cmath>

namespace common {

bool isNarrowWidth(double logicalWidth) {
  return !std::isnan(logicalWidth) && logicalWidth < kNarrowLayoutWidth;
}

double scaledFontSize(bool narrow, double size) {
  if (narrow) return std::max(size, 10.0);
  if (size <= 10.5) return 12;
  if (size <= 12) return 14;
  if (size <= 16) return 16;
  // A size of 18 gives 22.5 and so 23.
  return std::round(size * 1.25);  // std::round takes halves away from zero
}

double scaledDimension(bool narrow, double length) { return narrow ? length : length * 14 / 11; }

std::pair<int, int> visibleBarRange(int barCount, double dataXMax, double dataXMin, double scaleX,
                                    double translateX, double plotWidth) {
  if (barCount < 1) return {0, -1};
  const int lastBar = barCount - 1;
  // Keeps zero divisors and NaN away from the divisions, the clamps and the int conversions below.
  const bool usable = std::isfinite(plotWidth) && plotWidth > 0 && std::isfinite(scaleX) &&
                      scaleX > 0 && std::isfinite(translateX) && std::isfinite(dataXMin) &&
                      std::isfinite(dataXMax) && dataXMax > dataXMin;
  if (!usable) return {0, lastBar};
  const double span = dataXMax - dataXMin;
  // Undoes the pan and zoom at the left edge, x = 0. With data 0 to 100, 100 bars, width 500,
  // scale 2 and translation -500, low is 50 and high is 100, which gives bars 48 to 99.
  const double low = dataXMin + (-translateX) / (scaleX * plotWidth) * span;
  const double high = dataXMin + (plotWidth - translateX) / (scaleX * plotWidth) * span;
  // Clamp in double first: a far pan must not overflow the conversion to int.
  const double first = std::clamp(std::floor(low) - 2, 0.0, static_cast<double>(lastBar));
  const double last = std::clamp(std::ceil(high) + 2, first, static_cast<double>(lastBar));
  return {static_cast<int>(first), static_cast<int>(last)};
}

Matrix4 horizontalZoomMatrix(double plotWidth, double scale, double focalFraction) {
  // The negated comparisons also catch NaN, which gives the identity.
  if (!(scale > 1) || !(plotWidth > 0)) return kIdentity4;
  const double a = std::isnan(focalFraction) ? 1 : std::clamp(focalFraction, 0.0, 1.0);
  Matrix4 m = kIdentity4;
  m[0] = m[5] = m[10] = scale;
  // Moves the scaled content back so the focal point stays put: width 400, scale 2 and fraction 1
  // give -400, so x = 400 maps to 800 - 400 = 400.
  m[12] = -plotWidth * a * (scale - 1);
  return m;
}

double zoomForBarCount(int oldBarCount, int newBarCount, double zoom, double offset) {
  const double z = std::isfinite(zoom) ? std::clamp(zoom, 1.0, 256.0) : 1.0;
  const double e = oldBarCount - 1 + offset;
  if (!(e > 0)) return z;
  const double f = newBarCount - 1 + offset;
  // Zoom grows with the series: from 101 to 201 bars, zoom 2 becomes 2 * 200 / 100 = 4. A series
  // that shrinks keeps its zoom.
  if (e < f) return std::clamp(z * f / e, 1.0, 256.0);
  return z;
}

Point hoverCardPlacement(double areaWidth, double areaHeight, double cardWidth, double cardHeight,
                         Point pointer) {
  const double x =
      std::clamp(pointer.x - cardWidth / 2, 8.0, std::max(8.0, areaWidth - cardWidth - 8));
  // The outer max keeps the upper bound at 8 or more, as std::clamp requires, even when the card
  // is taller than the area.
  const double lowest = std::max(8.0, areaHeight - cardHeight - 8);
  double y = pointer.y - cardHeight - 8;
  if (y < 8) y = std::min(pointer.y + 8, areaHeight - cardHeight - 8);
  return {x, std::clamp(y, 8.0, lowest)};
}

}  // namespace common
