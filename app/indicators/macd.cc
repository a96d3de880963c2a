/*
 * Computes MACD candle by candle with a kernel that carries three exponential averages from row to
 * row, so rows must be stepped in ascending order. The same kernel serves computeMacd, which runs
 * it over a whole list of closes, and makeMacdKernel, which wraps it for the memo key. The panel
 * range is read afterwards from the finished columns.
 */
#include "indicators/macd.h"

#include <algorithm>
#include <cmath>

#include "indicators/averaging_steps.h"

namespace indicators {
namespace {

struct MacdKernel {
  static constexpr std::size_t kColumns = 3;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    steps::Exponential fast, slow, signal;
  };
  steps::ExponentialWeights fastWeights{10}, slowWeights{22}, signalWeights{8};

  std::size_t rows(const CandleColumns& in) const { return in.close.size(); }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    const double fast = steps::exponentialStep(s.fast, in.close[i], fastWeights);
    const double slow = steps::exponentialStep(s.slow, in.close[i], slowWeights);
    // NaN while either average has no value, since NaN passes through the subtraction; the signal
    // and the histogram are then empty too.
    const double dif = fast - slow;
    // The signal runs over the DIF values as one dense list: rows without DIF are skipped.
    const double dea =
        hasValue(dif) ? steps::exponentialStep(s.signal, dif, signalWeights) : kNoValue;
    out.set(0, i, dif);
    out.set(1, i, dea);
    out.set(2, i, dif - dea);
  }
};

}  // namespace

MacdLines computeMacd(std::span<const double> closes) {
  auto series = runFull({.close = closes}, MacdKernel{});
  return {series.takeColumn(0), series.takeColumn(1), series.takeColumn(2)};
}

ValueRange macdValueRange(const DerivedSeries& macd, std::size_t first, std::size_t last) {
  // Starting both at 0 keeps the zero line in range, and low == high later means that no finite
  // value other than 0 was seen. Values from −2 to 3 get a pad of 0.5 and the range −2.5 to 3.5.
  double low = 0;
  double high = 0;
  const std::size_t end = std::min(last + 1, macd.rows());
  for (std::size_t c = 0; c < std::min<std::size_t>(3, macd.columnCount()); ++c) {
    for (std::size_t i = first; i < end; ++i) {
      const double v = macd.at(c, i);
      if (!std::isfinite(v)) continue;
      low = std::min(low, v);
      high = std::max(high, v);
    }
  }
  if (low == high) {
    low = -1;
    high = 1;
  }
  const double pad = (high - low) * 0.1;
  return {low - pad, high + pad};
}

std::unique_ptr<SeriesKernel> makeMacdKernel() { return makeSeriesKernelOf(MacdKernel{}); }

}  // namespace indicators
