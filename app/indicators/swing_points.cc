/*
 * Walks back from the newest candle that has enough neighbours and keeps the first high and first
 * low found, stopping once it has both.
 */
#include "indicators/swing_points.h"

#include <cmath>

namespace indicators {

SwingPoints latestSwingPoints(std::span<const double> highs, std::span<const double> lows) {
  SwingPoints points;
  const std::size_t n = highs.size();
  if (n != lows.size() || n < 8) return points;
  // With n = 8 only i = 3 is tested.
  for (std::size_t i = n - 5; i >= 3 && !(points.high && points.low); --i) {
    bool isHigh = !points.high && std::isfinite(highs[i]);
    bool isLow = !points.low && std::isfinite(lows[i]);
    for (std::size_t k = i - 3; k <= i + 3 && (isHigh || isLow); ++k) {
      // Negated, so a NaN neighbour does not disqualify the candle.
      isHigh = isHigh && !(highs[k] > highs[i]);
      isLow = isLow && !(lows[k] < lows[i]);
    }
    if (isHigh) points.high = SwingPoint{i, highs[i]};
    if (isLow) points.low = SwingPoint{i, lows[i]};
  }
  return points;
}

}  // namespace indicators
