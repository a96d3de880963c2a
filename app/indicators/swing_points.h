#pragma once
// The latest swing high and swing low (±3 candles), shared by the swing overlay (memo key "swing")
// and the market brief.

#include <cstddef>
#include <optional>
#include <span>

namespace indicators {

struct SwingPoint {
  std::size_t index;
  double price;  // the candle's high for a swing high, its low for a swing low
  friend bool operator==(const SwingPoint&, const SwingPoint&) = default;
};

struct SwingPoints {
  std::optional<SwingPoint> high;
  std::optional<SwingPoint> low;
};

// None for both unless the lists have the same length n >= 8; candles n − 4 … n − 1 are never
// swing points, and equal highs (lows) inside the window do not disqualify a candle.
SwingPoints latestSwingPoints(std::span<const double> highs, std::span<const double> lows);

}  // namespace indicators
