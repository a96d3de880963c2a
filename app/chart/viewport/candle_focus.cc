/*
 * Chooses the candle index to describe, where a pointed index outside the list gives way to the
 * clamped end of the visible range, and reads the candle step from the last two open times.
 */
#include "chart/viewport/candle_focus.h"

#include <algorithm>

#include "chart/model/chart_metrics.h"
#include "chart/viewport/viewport_state.h"

namespace chart {

int focusIndexFor(std::optional<int> pointed, int n, int fallback) {
  if (n < 1) return -1;
  if (pointed && *pointed >= 0 && *pointed < n) return *pointed;
  return std::clamp(fallback, 0, n - 1);
}

int focusedCandleIndex(const ViewportState& viewport, int n) {
  return focusIndexFor(viewport.pointedCandleIndex, n, visibleIndexRange(viewport, n).second);
}

std::int64_t candleIntervalMs(std::span<const std::int64_t> openTimes) {
  if (openTimes.size() < 2) return 0;
  return openTimes[openTimes.size() - 1] - openTimes[openTimes.size() - 2];
}

}  // namespace chart
