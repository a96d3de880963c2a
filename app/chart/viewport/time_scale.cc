/*
 * Converts between candle indexes and plot pixels with one linear formula and its inverse. The
 * setters mark the visible range stale only on a real change, and visibleRange recomputes it on
 * the next read.
 */
#include "chart/viewport/time_scale.h"

#include "common/layout_rules.h"

namespace chart {

void TimeScale::setAxis(int candleCount, double xMin, double xMax, double plotWidth) {
  if (candleCount == count_ && xMin == xMin_ && xMax == xMax_ && plotWidth == plotWidth_) return;
  count_ = candleCount;
  xMin_ = xMin;
  xMax_ = xMax;
  plotWidth_ = plotWidth;
  rangeDirty_ = true;
}

void TimeScale::setTransform(double scale, double translationX) {
  if (scale == scale_ && translationX == translationX_) return;
  scale_ = scale;
  translationX_ = translationX;
  rangeDirty_ = true;
}

double TimeScale::xOf(double index) const {
  // On an axis from 0 to 100 over 500 pixels, with scale 2 and shift -100, index 30 lands at 200.
  return (index - xMin_) / (xMax_ - xMin_) * plotWidth_ * scale_ + translationX_;
}

double TimeScale::indexAt(double x) const {
  return (x - translationX_) / (plotWidth_ * scale_) * (xMax_ - xMin_) + xMin_;
}

double TimeScale::candleStep() const { return plotWidth_ * scale_ / (xMax_ - xMin_); }

std::pair<int, int> TimeScale::visibleRange() const {
  if (rangeDirty_) {
    range_ = common::visibleBarRange(count_, xMax_, xMin_, scale_, translationX_, plotWidth_);
    rangeDirty_ = false;
  }
  return range_;
}

}  // namespace chart
