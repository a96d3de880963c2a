/*
 * Keeps the last drawn price range apart from the held one: a hold copies the first into the
 * second, which later frames do not touch.
 */
#include "chart/viewport/viewport_state.h"

#include "chart/viewport/chart_viewport.h"

namespace chart {

void ViewportState::setTransform(const common::Matrix4& matrix) {
  transform_ = matrix;
  scale_ = matrixScale(matrix);
}

void ViewportState::applyDrawn(const DrawnPriceFrame& drawn) {
  // An absent field leaves the earlier value standing, so a frame without a range keeps the last
  // one drawn.
  if (drawn.allTdCounts) allTdCountsShown_ = *drawn.allTdCounts;
  if (drawn.shownRange) shownMin_ = drawn.shownRange->min, shownMax_ = drawn.shownRange->max;
}

void ViewportState::holdShownPriceRange() {
  if (!heldMin_ && !heldMax_) heldMin_ = shownMin_, heldMax_ = shownMax_;
}

void ViewportState::setHeldPriceRange(std::optional<double> min, std::optional<double> max) {
  heldMin_ = min, heldMax_ = max;
}

void ViewportState::clearPriceRanges() {
  shownMin_.reset(), shownMax_.reset();
  releaseHeldPriceRange();
}

}  // namespace chart
