/*
 * Turns pointer events over the candles into tag contents and the least redraw they need. The
 * pointed index and pointer x live in the shared viewport state, while the price, the time label
 * and the spot stay in this object. A move without a finite candle position or without candles is
 * handled like an end.
 */
#include "chart/viewport/chart_pointer.h"

#include <algorithm>
#include <cmath>

#include "chart/model/my_chart_state.h"
#include "chart/viewport/time_axis_labels.h"

namespace chart {

int nearestCandleByTime(std::span<const std::int64_t> openTimes, double timeMs) {
  if (openTimes.empty() || std::isnan(timeMs)) return openTimes.empty() ? -1 : 0;
  const auto at =
      std::lower_bound(openTimes.begin(), openTimes.end(), timeMs,
                       [](std::int64_t t, double p) { return static_cast<double>(t) < p; });
  auto i = at == openTimes.end() ? openTimes.size() - 1
                                 : static_cast<std::size_t>(at - openTimes.begin());
  // Strictly nearer is required, so a tie keeps the later candle: with times 100 and 200, 150
  // gives index 1 and 149 gives 0.
  if (i > 0 &&
      timeMs - static_cast<double>(openTimes[i - 1]) < static_cast<double>(openTimes[i]) - timeMs) {
    --i;
  }
  return static_cast<int>(i);
}

InvalidationLevel ChartPointer::track(MyChartState& state, const PointerEvent& event,
                                      bool chartOwnsPointer) {
  // Returning before anything is cleared leaves the existing tags and pointed index as they are
  // during a pinch.
  if (state.viewport().isPinching || !chartOwnsPointer) return InvalidationLevel::None;
  const int n = state.candleCount();
  if (event.kind == PointerEventKind::Move && event.chartX && std::isfinite(*event.chartX) &&
      n > 0) {
    if (event.chartY && std::isfinite(*event.chartY)) {
      price_ = PointerPrice{*event.chartY, event.localY};
    } else {
      price_.reset();
    }
    const int i = std::clamp(static_cast<int>(std::lround(*event.chartX)), 0, n - 1);
    // Keyed on the candle itself: a zoom or new rows may have pointed the state at i already,
    // and an older page moves every index.
    const auto openTime = state.model().store().openTimes()[static_cast<std::size_t>(i)];
    const auto timeframe = state.activeTimeframe();
    if (!time_ || labelOpenTime_ != openTime || labelTimeframe_ != timeframe) {
      time_ = PointerTime{formatTimeAxisLabel(state.candleTimestamp(i), timeframe, true), 0};
      labelOpenTime_ = openTime;
      labelTimeframe_ = timeframe;
    }
    time_->x = event.localX;
    at_ = Spot{event.localX, event.localY};
    state.viewport().pointerX = event.localX;
    // While the state is not mounted the pointed index stays untouched and only the cursor layer
    // is asked for.
    if (state.viewport().pointedCandleIndex != i && state.mounted()) {
      state.viewport().pointedCandleIndex = i;
      return InvalidationLevel::Data;
    }
    return InvalidationLevel::Cursor;
  }
  // Read before clear() empties both; otherwise a leaving pointer would never ask for its tags to
  // be erased.
  const bool hadTags = price_ || time_;
  clear();
  state.viewport().pointerX.reset();
  if (state.viewport().pointedCandleIndex && state.mounted()) {
    state.viewport().pointedCandleIndex.reset();
    return InvalidationLevel::Data;
  }
  return hadTags ? InvalidationLevel::Cursor : InvalidationLevel::None;
}

}  // namespace chart
