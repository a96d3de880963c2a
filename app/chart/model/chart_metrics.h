#pragma once
// The small measures every panel of a chart shares: the visible candle window of a series, the
// time-axis height, the axis font size, how far the member zoomed in from the default density,
// and whether every TD count is labelled.

#include <utility>

#include "chart/viewport/chart_viewport.h"
#include "chart/viewport/viewport_state.h"

namespace chart {

class MyChartState;

// (first, last) of the chart's visible window for a series of n items; the whole series while
// no window is known; (0, -1) for no items.
std::pair<int, int> visibleIndexRange(const ViewportState& viewport, int n);
// 22 on narrow screens, 28 otherwise.
double timeAxisHeight(const ScreenMetrics& screen);
// The text scale applied to 10 on narrow screens, else to 11.
double chartAxisFontSize(const ScreenMetrics& screen);
// currentScale over baseScale; 1 for a scale that is not a finite number above 0.
double zoomRatio(double currentScale, double baseScale);
double zoomRatio(const ViewportState& viewport);
// From a 900 px window: zoomed in three times the default density; narrower: zoomed in at least
// 1.1 times and one candle step at least 1.35 axis font sizes wide.
bool showAllTdCounts(MyChartState& state);

}  // namespace chart
