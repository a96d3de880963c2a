#pragma once
// The viewport group's part of a chart's state: the zoom-and-pan transform with its scale
// limits, the visible candle window, the pointer and gesture bookkeeping, and the drawn and
// held price range. The chart state's transform steps, the gesture hooks (sub_panel_actions.h,
// candle_history.h) and the pointer (chart_pointer.h) change it.

#include <optional>

#include "chart/viewport/price_scale.h"
#include "common/layout_rules.h"

namespace chart {

// What a price panel frame measured: whether every TD count was labelled (none: no candles) and
// the price range it drew (none: no range).
struct DrawnPriceFrame {
  std::optional<bool> allTdCounts;
  std::optional<PriceRange> shownRange;
};

struct ViewportState {
  // Transform and visible window.
  common::Matrix4 chartTransform = common::kIdentity4;
  double currentScale = 1.0;
  double baseScale = 1.0;
  double maxScale = 8.0;
  bool viewportReady = false;
  bool programmaticTransform = false;
  bool leftEdgeArmed = false;
  int firstVisibleIndex = 0;
  int lastVisibleIndex = -1;
  bool allTdCountsShown = false;

  // Pointer, gestures and the held price range.
  std::optional<int> panPointer;
  std::optional<int> drawingPointer;
  double panDistance = 0.0;
  bool olderCheckDone = false;
  bool isPinching = false;
  std::optional<int> pointedCandleIndex;
  std::optional<double> shownPriceMin, shownPriceMax;
  std::optional<double> heldPriceMin, heldPriceMax;
  bool showReadout = true;  // the pointer's read-out, kept with the preferences

  // What the price panel drew: the range a held range copies, the all-counts flag the
  // sub-panels follow.
  void applyDrawn(const DrawnPriceFrame& drawn) {
    if (drawn.allTdCounts) allTdCountsShown = *drawn.allTdCounts;
    if (drawn.shownRange)
      shownPriceMin = drawn.shownRange->min, shownPriceMax = drawn.shownRange->max;
  }
};

}  // namespace chart
