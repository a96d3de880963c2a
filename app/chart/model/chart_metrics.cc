/*
 * Derives index windows, sizes and zoom decisions from the viewport and the screen. The zoom ratio
 * feeds the decision on labelling every TD count, which on narrower windows also weighs candle
 * spacing against the axis font.
 */
#include "chart/model/chart_metrics.h"

#include <algorithm>
#include <cmath>

#include "chart/model/my_chart_state.h"
#include "common/layout_rules.h"

namespace chart {

std::pair<int, int> visibleIndexRange(const ViewportState& viewport, int n) {
  if (n < 1) return {0, -1};
  const int first = std::clamp(viewport.firstVisibleIndex(), 0, n - 1);
  // A last index before the clamped first counts as no usable window end: the range then runs to
  // the newest item.
  const int last = viewport.lastVisibleIndex() >= first
                       ? std::clamp(viewport.lastVisibleIndex(), first, n - 1)
                       : n - 1;
  return {first, last};
}

double timeAxisHeight(const ScreenMetrics& screen) {
  return common::scaledDimension(screen.narrow(), 22);
}

double chartAxisFontSize(const ScreenMetrics& screen) {
  return (screen.narrow() ? 10 : 11) * screen.textScale;
}

double zoomRatio(double currentScale, double baseScale) {
  if (!std::isfinite(currentScale) || !(currentScale > 0)) return 1;
  // Without a usable base the current scale itself is the ratio.
  if (std::isfinite(baseScale) && baseScale > 0) return currentScale / baseScale;
  return currentScale;
}

double zoomRatio(const ViewportState& viewport) {
  return zoomRatio(viewport.scale(), viewport.baseScale);
}

bool showAllTdCounts(MyChartState& state) {
  const double ratio = zoomRatio(state.viewport());
  if (state.screen().width >= 900) return ratio >= 3;
  if (ratio < 1.1) return false;
  const int n = state.candleCount();
  const auto width = state.chartWidth();
  if (n == 0 || !width) return false;
  const auto in = state.viewportInputs();
  const double plot = *width - std::clamp(reservedRightWidth(in), 0.0, *width);
  const double span = xAxisMaxForCount(in, n) - xAxisMinForCount(in, n);
  // Pixels per candle: an 800 px plot at scale 2 over a span of 100 gives 16, enough for an 11 px
  // font (14.85).
  const double step = plot * matrixScale(state.viewport().transform()) / span;
  return step >= 1.35 * chartAxisFontSize(state.screen());
}

}  // namespace chart
