#pragma once
// The chart's horizontal mapping: candle i sits at x = i on an axis from xMin to xMax that fills
// the plot at scale 1, shown through the zoom scale s and the shift tx (pixels). Gives index <->
// plot pixels and the visible candle range, which it keeps until its inputs change.

#include <utility>

namespace chart {

class TimeScale {
 public:
  // n candles on an axis from xMin to xMax over a plot `plotWidth` pixels wide (0: not laid
  // out).
  void setAxis(int candleCount, double xMin, double xMax, double plotWidth);
  void setTransform(double scale, double translationX);

  int candleCount() const { return count_; }
  double xMin() const { return xMin_; }
  double xMax() const { return xMax_; }
  double plotWidth() const { return plotWidth_; }
  double scale() const { return scale_; }
  double translationX() const { return translationX_; }
  bool laidOut() const { return plotWidth_ > 0 && xMax_ > xMin_; }

  // Plot pixels of axis value x (a candle index), and back.
  double xOf(double index) const;
  double indexAt(double x) const;
  // Pixels between two neighbouring candles.
  double candleStep() const;

  // (first, last) with two candles of margin each side; (0, -1) without candles; every candle
  // while the geometry is unusable.
  std::pair<int, int> visibleRange() const;

 private:
  int count_ = 0;
  double xMin_ = 0;
  double xMax_ = 0;
  double plotWidth_ = 0;
  double scale_ = 1;
  double translationX_ = 0;
  mutable bool rangeDirty_ = true;
  mutable std::pair<int, int> range_{0, -1};
};

}  // namespace chart
