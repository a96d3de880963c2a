#include "indicators/moving_averages.h"

#include <algorithm>
#include <cmath>

#include "indicators/averaging_steps.h"
#include "indicators/indicator_catalogue.h"

namespace indicators {
namespace {

using steps::Exponential;
using steps::ExponentialWeights;
using steps::WindowSum;

std::size_t shortest(std::initializer_list<std::size_t> sizes) { return std::min(sizes); }

struct SimpleAverageKernel {
  static constexpr std::size_t kColumns = 1;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    WindowSum sum;
  };
  SimpleAverageKernel(CandleField field, std::size_t n)
      : field(field), n(n), share(n == 0 ? 0.0 : 1.0 / static_cast<double>(n)) {}
  CandleField field;
  std::size_t n;  // 0: no values at all
  double share;

  std::size_t rows(const CandleColumns& in) const { return in.field(field).size(); }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    out.set(0, i,
            n == 0 ? kNoValue : steps::simpleAverageStep(s.sum, in.field(field), i, n, share));
  }
  void steps(const CandleColumns& in, std::size_t from, std::size_t to, State& s,
             DerivedSeries& out) const {
    const auto x = in.field(field);
    double* values = out.columnData(0);
    WindowSum sum = s.sum;
    for (std::size_t i = from; i < to;) {
      if (n == 0) {
        values[i++] = kNoValue;
        continue;
      }
      // The common case in one tight loop: a full window of finite values.
      if (i >= n && sum.nonFinite == 0) {
        for (; i < to; ++i) {
          const double change = x[i] - x[i - n];
          if (!std::isfinite(change)) break;
          sum.sum += change;
          values[i] = sum.sum * share;
        }
        if (i == to) break;
      }
      values[i] = steps::simpleAverageStep(sum, x, i, n, share);
      ++i;
    }
    s.sum = sum;
  }
};

struct ExponentialAverageKernel {
  static constexpr std::size_t kColumns = 1;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    Exponential average;
  };
  CandleField field = CandleField::Close;
  ExponentialWeights weights{0};

  std::size_t rows(const CandleColumns& in) const { return in.field(field).size(); }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    out.set(
        0, i,
        weights.n == 0 ? kNoValue : steps::exponentialStep(s.average, in.field(field)[i], weights));
  }
  void steps(const CandleColumns& in, std::size_t from, std::size_t to, State& s,
             DerivedSeries& out) const {
    const auto x = in.field(field);
    double* values = out.columnData(0);
    Exponential average = s.average;
    for (std::size_t i = from; i < to;) {
      if (weights.n > 0 && average.count == weights.n) {
        // After the seed, in one tight loop until a value that is not finite.
        double e = average.value;
        for (; i < to && std::isfinite(x[i]); ++i) {
          e = x[i] * weights.k + e * weights.keep;
          values[i] = e;
        }
        average.value = e;
        if (i == to) break;
      }
      values[i] = weights.n == 0 ? kNoValue : steps::exponentialStep(average, x[i], weights);
      ++i;
    }
    s.average = average;
  }
};

constexpr std::size_t kLinePeriods[] = {7, 25, 99};

struct MovingAverageLinesKernel {
  static constexpr std::size_t kColumns = 3;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    WindowSum sums[3];
  };
  std::size_t rows(const CandleColumns& in) const { return in.close.size(); }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    for (std::size_t c = 0; c < 3; ++c)
      out.set(c, i, steps::simpleAverageStep(s.sums[c], in.close, i, kLinePeriods[c]));
  }
};

struct EmaLinesKernel {
  static constexpr std::size_t kColumns = 3;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    Exponential averages[3];
  };
  ExponentialWeights weights[3] = {ExponentialWeights(7), ExponentialWeights(25),
                                   ExponentialWeights(99)};
  std::size_t rows(const CandleColumns& in) const { return in.close.size(); }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    for (std::size_t c = 0; c < 3; ++c)
      out.set(c, i, steps::exponentialStep(s.averages[c], in.close[i], weights[c]));
  }
};

struct BbiKernel {
  static constexpr std::size_t kColumns = 1;
  static constexpr std::size_t kLookahead = 0;
  static constexpr std::size_t kPeriods[] = {3, 6, 12, 24};
  struct State {
    WindowSum sums[4];
  };
  std::size_t rows(const CandleColumns& in) const { return in.close.size(); }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    double total = 0;
    for (std::size_t c = 0; c < 4; ++c)
      total += steps::simpleAverageStep(s.sums[c], in.close, i, kPeriods[c]);
    out.set(0, i, total / 4);  // a missing average is NaN and leaves the entry empty
  }
};

struct BollingerKernel {
  static constexpr std::size_t kColumns = 3;
  static constexpr std::size_t kLookahead = 0;
  static constexpr std::size_t kLength = 20;
  struct State {
    WindowSum sum;
  };
  std::size_t rows(const CandleColumns& in) const { return in.close.size(); }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    const double middle = steps::simpleAverageStep(s.sum, in.close, i, kLength);
    out.set(band_columns::kMiddle, i, middle);
    if (!hasValue(middle)) {
      out.set(band_columns::kUpper, i, kNoValue);
      out.set(band_columns::kLower, i, kNoValue);
      return;
    }
    double squares = 0;
    for (std::size_t k = i + 1 - kLength; k <= i; ++k) {
      const double d = in.close[k] - middle;
      squares += d * d;
    }
    const double variance = squares / kLength;
    const double deviation = variance > 0 ? std::sqrt(variance) : 0.0;
    out.set(band_columns::kUpper, i, middle + 2 * deviation);
    out.set(band_columns::kLower, i, middle - 2 * deviation);
  }
};

struct DonchianKernel {
  static constexpr std::size_t kColumns = 3;
  static constexpr std::size_t kLookahead = 0;
  static constexpr std::size_t kLength = 20;
  struct State {};
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.high.size(), in.low.size()});
  }
  void step(const CandleColumns& in, std::size_t i, State&, DerivedSeries& out) const {
    double upper = kNoValue;
    double lower = kNoValue;
    if (i + 1 >= kLength) {
      upper = in.high[i];
      lower = in.low[i];
      for (std::size_t k = i + 1 - kLength; k < i; ++k) {
        upper = std::max(upper, in.high[k]);
        lower = std::min(lower, in.low[k]);
      }
      bool finite = true;
      for (std::size_t k = i + 1 - kLength; k <= i; ++k)
        finite = finite && std::isfinite(in.high[k]) && std::isfinite(in.low[k]);
      if (!finite) upper = lower = kNoValue;
    }
    out.set(band_columns::kUpper, i, upper);
    out.set(band_columns::kMiddle, i, (upper + lower) / 2);
    out.set(band_columns::kLower, i, lower);
  }
};

// Wilder's ATR over the true ranges, candle 0 contributing its own range.
struct AtrState {
  steps::Wilder wilder;
};
inline double atrStep(AtrState& s, const CandleColumns& in, std::size_t i, std::size_t period) {
  const double range = i == 0 ? in.high[0] - in.low[0]
                              : steps::trueRangeAgainst(in.high[i], in.low[i], in.close[i - 1]);
  return steps::wilderStep(s.wilder, range, period);
}

struct AverageTrueRangeKernel {
  static constexpr std::size_t kColumns = 1;
  static constexpr std::size_t kLookahead = 0;
  using State = AtrState;
  std::size_t period = 14;  // 0: no values at all
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.high.size(), in.low.size(), in.close.size()});
  }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    out.set(0, i, period == 0 ? kNoValue : atrStep(s, in, i, period));
  }
};

struct KeltnerKernel {
  static constexpr std::size_t kColumns = 3;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    Exponential middle;
    AtrState range;
  };
  ExponentialWeights weights{20};
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.high.size(), in.low.size(), in.close.size()});
  }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    const double middle = steps::exponentialStep(s.middle, in.close[i], weights);
    const double range = atrStep(s.range, in, i, 10);
    out.set(band_columns::kMiddle, i, middle);
    out.set(band_columns::kUpper, i, middle + 2 * range);
    out.set(band_columns::kLower, i, middle - 2 * range);
  }
};

CandleColumns closesOnly(std::span<const double> x) { return {.close = x}; }

std::size_t lengthOf(int n) { return n < 1 ? 0 : static_cast<std::size_t>(n); }

}  // namespace

IndicatorSeries simpleMovingAverage(std::span<const double> x, int n) {
  return runFull(closesOnly(x), SimpleAverageKernel{CandleField::Close, lengthOf(n)}).takeColumn(0);
}

IndicatorSeries exponentialMovingAverage(std::span<const double> x, int n) {
  return runFull(closesOnly(x),
                 ExponentialAverageKernel{CandleField::Close, ExponentialWeights(lengthOf(n))})
      .takeColumn(0);
}

double trueRange(std::span<const double> highs, std::span<const double> lows,
                 std::span<const double> closes, std::size_t i) {
  if (i >= highs.size() || i >= lows.size() || i >= closes.size()) return kNoValue;
  if (i == 0) return highs[0] - lows[0];
  return steps::trueRangeAgainst(highs[i], lows[i], closes[i - 1]);
}

IndicatorSeries averageTrueRange(std::span<const double> highs, std::span<const double> lows,
                                 std::span<const double> closes, int period) {
  const CandleColumns in{.high = highs, .low = lows, .close = closes};
  return runFull(in, AverageTrueRangeKernel{lengthOf(period)}).takeColumn(0);
}

double averageTrueRange14(std::span<const double> highs, std::span<const double> lows,
                          std::span<const double> closes, std::size_t m) {
  if (m >= shortest({highs.size(), lows.size(), closes.size()})) return kNoValue;
  double value = highs[0] - lows[0];
  for (std::size_t i = 1; i <= m; ++i)
    value += (steps::trueRangeAgainst(highs[i], lows[i], closes[i - 1]) - value) / 14;
  return value;
}

std::array<IndicatorSeries, 3> movingAverageLines(std::span<const double> closes) {
  auto series = runFull(closesOnly(closes), MovingAverageLinesKernel{});
  return {series.takeColumn(0), series.takeColumn(1), series.takeColumn(2)};
}

std::array<IndicatorSeries, 3> emaLines(std::span<const double> closes) {
  auto series = runFull(closesOnly(closes), EmaLinesKernel{});
  return {series.takeColumn(0), series.takeColumn(1), series.takeColumn(2)};
}

IndicatorSeries computeBbi(std::span<const double> closes) {
  return runFull(closesOnly(closes), BbiKernel{}).takeColumn(0);
}

namespace {
template <typename Bands>
Bands takeBands(DerivedSeries series) {
  return {series.takeColumn(band_columns::kUpper), series.takeColumn(band_columns::kMiddle),
          series.takeColumn(band_columns::kLower)};
}
}  // namespace

BollingerBands computeBollinger(std::span<const double> closes) {
  return takeBands<BollingerBands>(runFull(closesOnly(closes), BollingerKernel{}));
}

DonchianChannel computeDonchian(std::span<const double> highs, std::span<const double> lows) {
  return takeBands<DonchianChannel>(runFull({.high = highs, .low = lows}, DonchianKernel{}));
}

KeltnerChannel computeKeltner(std::span<const double> highs, std::span<const double> lows,
                              std::span<const double> closes) {
  return takeBands<KeltnerChannel>(
      runFull({.high = highs, .low = lows, .close = closes}, KeltnerKernel{}));
}

std::unique_ptr<SeriesKernel> makeSimpleAverageKernel(CandleField field, int n) {
  return makeSeriesKernelOf(SimpleAverageKernel{field, lengthOf(n)});
}

std::unique_ptr<SeriesKernel> makeExponentialAverageKernel(CandleField field, int n) {
  return makeSeriesKernelOf(ExponentialAverageKernel{field, ExponentialWeights(lengthOf(n))});
}

namespace detail {

std::unique_ptr<SeriesKernel> makeMovingAverageKernel(std::string_view key) {
  if (key == memo_keys::kMa) return makeSeriesKernelOf(MovingAverageLinesKernel{});
  if (key == memo_keys::kEma) return makeSeriesKernelOf(EmaLinesKernel{});
  if (key == memo_keys::kBbi) return makeSeriesKernelOf(BbiKernel{});
  if (key == memo_keys::kBoll) return makeSeriesKernelOf(BollingerKernel{});
  if (key == memo_keys::kDc) return makeSeriesKernelOf(DonchianKernel{});
  if (key == memo_keys::kKc) return makeSeriesKernelOf(KeltnerKernel{});
  if (key == memo_keys::kVolumeMa5) return makeSimpleAverageKernel(CandleField::Volume, 5);
  if (key == memo_keys::kVolumeMa10) return makeSimpleAverageKernel(CandleField::Volume, 10);
  return nullptr;
}

}  // namespace detail
}  // namespace indicators
