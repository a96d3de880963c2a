/*
 * Turns pointer events into the price and time tags and the pointed candle, and returns how much
 * must be redrawn: Data when the pointed candle changes, Cursor when only the tags do.
 */
#include "chart/chart_pointer.h"

#include <algorithm>
#include <cmath>

#include "chart/my_chart_state.h"
#include "chart/time_axis_labels.h"

namespace chart {

InvalidationLevel ChartPointer::track(MyChartState& state, const PointerEvent& event,
                                      bool chartOwnsPointer) {
  // Returns without clearing, so existing tags stay during a pinch.
  if (state.isPinching || !chartOwnsPointer) return InvalidationLevel::None;
  const int n = state.candleCount();
  if (event.kind == PointerEventKind::Move && event.chartX && std::isfinite(*event.chartX) &&
      n > 0) {
    if (event.chartY && std::isfinite(*event.chartY)) {
      price_ = PointerPrice{*event.chartY, event.localY};
    } else {
      price_.reset();
    }
    // Rounds to the nearest candle and stays within the rows: with 100 candles, 41.6 gives 42 and
    // 120.3 gives 99.
    const int i = std::clamp(static_cast<int>(std::lround(*event.chartX)), 0, n - 1);
    // The label is formatted again only for another candle; its x follows every move.
    if (!time_ || state.pointedCandleIndex != i) {
      time_ = PointerTime{
          formatTimeAxisLabel(state.candleTimestamp(i), state.activeTimeframe(), true), 0};
    }
    time_->x = event.localX;
    if (state.pointedCandleIndex != i && state.mounted()) {
      state.pointedCandleIndex = i;
      return InvalidationLevel::Data;
    }
    return InvalidationLevel::Cursor;
  }
  const bool hadTags = price_ || time_;
  clear();
  if (state.pointedCandleIndex && state.mounted()) {
    state.pointedCandleIndex.reset();
    return InvalidationLevel::Data;
  }
  return hadTags ? InvalidationLevel::Cursor : InvalidationLevel::None;
}

}  // namespace chart
