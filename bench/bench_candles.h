#pragma once
// A minute series that rises and falls in waves, the same for every chart benchmark.

#include <algorithm>
#include <cmath>
#include <vector>

#include "market_data/candle.h"

namespace bench {

inline std::vector<market_data::Candle> wavyMinuteCandles(int n) {
  std::vector<market_data::Candle> candles;
  candles.reserve(static_cast<size_t>(n));
  double close = 100;
  for (int i = 0; i < n; ++i) {
    const double open = close;
    close = 100 + 10 * std::sin(i / 30.0) + std::sin(i * 1.7);
    candles.push_back({1'709'251'200'000 + i * 60'000LL, open, std::max(open, close) + 0.8,
                       std::min(open, close) - 0.7, close, 5});
  }
  return candles;
}

}  // namespace bench
