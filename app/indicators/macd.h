#pragma once
// MACD(10, 22, 8) of the closes: DIF, the DEA signal line and the histogram (memo key "macd",
// columns in that order), and the value range of its panel.

#include <cstddef>
#include <memory>
#include <span>

#include "indicators/indicator_series.h"
#include "indicators/series_kernel.h"

namespace indicators {

struct MacdLines {
  IndicatorSeries dif, dea, histogram;
};

MacdLines computeMacd(std::span<const double> closes);

// The panel's vertical range over the candles first … last: it always holds 0, is −1 … 1 when
// nothing but zeros is present, and is padded by 10 % on both sides.
struct ValueRange {
  double low;
  double high;
};
ValueRange macdValueRange(const DerivedSeries& macd, std::size_t first, std::size_t last);

std::unique_ptr<SeriesKernel> makeMacdKernel();

}  // namespace indicators
