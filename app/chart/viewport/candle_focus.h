#pragma once
// Which candle the legend and the sub-panels describe, and the candle step of a list.

#include <cstdint>
#include <optional>
#include <span>

namespace chart {

class ViewportState;

// -1 when n < 1; the pointed index when 0 <= it < n; else the fallback clamped to 0..n-1.
int focusIndexFor(std::optional<int> pointed, int n, int fallback);
// The pointed candle, else the last visible one.
int focusedCandleIndex(const ViewportState& viewport, int n);
// The last open time minus the one before it; 0 with fewer than two candles.
std::int64_t candleIntervalMs(std::span<const std::int64_t> openTimes);

}  // namespace chart
