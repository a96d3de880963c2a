#pragma once
// The viewport group's part of a chart's state: the zoom-and-pan transform with its scale
// limits, the visible candle window, the pointer and gesture bookkeeping, and the drawn and
// held price range. The chart state's transform steps, the gesture hooks (sub_panel_actions.h,
// candle_history.h) and the pointer (chart_pointer.h) change it; the price panel hands it what
// a frame drew (`applyDrawn`).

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

class ViewportState {
 public:
  // The transform; its scale is always the transform's.
  const common::Matrix4& transform() const { return transform_; }
  double scale() const { return scale_; }
  void setTransform(const common::Matrix4& matrix);

  // The visible candle window: (0, -1) without candles.
  int firstVisibleIndex() const { return firstVisible_; }
  int lastVisibleIndex() const { return lastVisible_; }
  void setVisibleWindow(int first, int last) { firstVisible_ = first, lastVisible_ = last; }

  // The range the price panel drew last, and the one kept while a pointer is down.
  std::optional<double> shownPriceMin() const { return shownMin_; }
  std::optional<double> shownPriceMax() const { return shownMax_; }
  std::optional<double> heldPriceMin() const { return heldMin_; }
  std::optional<double> heldPriceMax() const { return heldMax_; }
  // What the price panel drew: the range a hold copies, the all-counts flag the sub-panels
  // follow.
  void applyDrawn(const DrawnPriceFrame& drawn);
  // Keeps the drawn range, unless one is held already.
  void holdShownPriceRange();
  void setHeldPriceRange(std::optional<double> min, std::optional<double> max);
  void releaseHeldPriceRange() { heldMin_.reset(), heldMax_.reset(); }
  // A new answer: nothing drawn, nothing held.
  void clearPriceRanges();
  bool allTdCountsShown() const { return allTdCountsShown_; }

  // Scale limits and the first layout.
  double baseScale = 1.0;
  double maxScale = 8.0;
  bool viewportReady = false;
  bool programmaticTransform = false;  // the chart's own change, not a gesture
  bool leftEdgeArmed = false;

  // Pointer and gestures.
  std::optional<int> panPointer;
  std::optional<int> drawingPointer;
  double panDistance = 0.0;
  bool olderCheckDone = false;
  bool isPinching = false;
  std::optional<int> pointedCandleIndex;
  // Where the pointer that set `pointedCandleIndex` stands, in plot pixels: a zoom, a pan or new
  // rows under a still pointer point at the candle now under it.
  std::optional<double> pointerX;
  bool showReadout = true;  // the pointer's read-out, kept with the preferences

 private:
  common::Matrix4 transform_ = common::kIdentity4;
  double scale_ = 1.0;
  int firstVisible_ = 0;
  int lastVisible_ = -1;
  bool allTdCountsShown_ = false;
  std::optional<double> shownMin_, shownMax_;
  std::optional<double> heldMin_, heldMax_;
};

}  // namespace chart
