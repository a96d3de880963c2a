/*
 * Computes three trend overlays candle by candle: a trailing stop that changes sides, a line from
 * ATR bands, and shifted midpoints of price ranges. The first two carry a State from row to row,
 * so their rows must be stepped in ascending order; the third has an empty State and reads back
 * its own earlier output instead. The compute functions run a kernel over whole lists and hand out
 * its columns, while makeTrendKernel wraps the same kernels for use by memo key, so both ways
 * follow the same rules.
 */
#include "indicators/trend_overlays.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "indicators/averaging_steps.h"
#include "indicators/indicator_catalogue.h"

namespace indicators {
namespace {

std::size_t shortest(std::initializer_list<std::size_t> sizes) { return std::min(sizes); }

bool finiteCandle(const CandleColumns& in, std::size_t i) {
  return std::isfinite(in.high[i]) && std::isfinite(in.low[i]) && std::isfinite(in.close[i]);
}

double truth(bool value) { return value ? 1.0 : 0.0; }

// Both recursive overlays count candles from the start of the run of finite candles they are in,
// so a non-finite price restarts them as if the series began at the next candle.
struct SarKernel {
  static constexpr std::size_t kColumns = 2;
  static constexpr std::size_t kLookahead = 0;
  static constexpr double kStart = 0.02;
  static constexpr double kStep = 0.02;
  static constexpr double kMaximum = 0.2;
  struct State {
    std::size_t run = 0;  // finite candles before this one in the current run
    bool up = true;
    double sar = 0;
    // The highest high of the current uptrend, or the lowest low of the current downtrend.
    double extreme = 0;
    double factor = kStart;
  };
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.high.size(), in.low.size(), in.close.size()});
  }
  void step(const CandleColumns& in, std::size_t j, State& s, DerivedSeries& out) const {
    if (!finiteCandle(in, j)) {
      // Clears the run count too, so the next finite candle is position 0 and the one after it
      // seeds the SAR again.
      s = {};
      out.set(0, j, kNoValue);
      out.set(1, j, kNoValue);
      return;
    }
    const std::size_t position = s.run++;
    if (position == 0) {
      out.set(0, j, kNoValue);
      out.set(1, j, kNoValue);
      return;
    }
    // The second candle of a run seeds the state, as a direction needs two closes; equal closes
    // count as up. In an uptrend the SAR starts at the lower of the two lows and the extreme at
    // the higher of the two highs, in a downtrend the other way round.
    if (position == 1) {
      s.up = in.close[j] >= in.close[j - 1];
      s.sar = s.up ? std::min(in.low[j - 1], in.low[j]) : std::max(in.high[j - 1], in.high[j]);
      s.extreme = s.up ? std::max(in.high[j - 1], in.high[j]) : std::min(in.low[j - 1], in.low[j]);
      s.factor = kStart;
    } else {
      Trend t{s.up, s.sar, s.extreme, s.factor};
      follow(in.high.data(), in.low.data(), j, t);
      s.up = t.up;
      s.sar = t.sar;
      s.extreme = t.extreme;
      s.factor = t.factor;
    }
    out.set(0, j, s.sar);
    out.set(1, j, truth(s.up));
  }
  // Past the first two candles of a run of finite ones in one loop, the state in registers;
  // every other row by the step.
  void steps(const CandleColumns& in, std::size_t from, std::size_t to, State& s,
             DerivedSeries& out) const {
    const double* high = in.high.data();
    const double* low = in.low.data();
    const double* close = in.close.data();
    double* sarColumn = out.columnData(0);
    double* upColumn = out.columnData(1);
    for (std::size_t j = from; j < to;) {
      // The fast loop needs two finite candles behind it, because follow reads rows j − 1 and j −
      // 2. Until then, and at a non-finite candle, the row falls through to step, which seeds or
      // resets the state.
      if (s.run >= 2) {
        Trend t{s.up, s.sar, s.extreme, s.factor};
        const std::size_t start = j;
        for (; j < to; ++j) {
          if (!std::isfinite(high[j]) || !std::isfinite(low[j]) || !std::isfinite(close[j]))
              [[unlikely]]
            break;
          follow(high, low, j, t);
          sarColumn[j] = t.sar;
          upColumn[j] = truth(t.up);
        }
        // Written back before step may run, since step works on the State and not on the local
        // copy. The count grows by the rows the loop finished, without the one it stopped at.
        s.run += j - start;
        s.up = t.up;
        s.sar = t.sar;
        s.extreme = t.extreme;
        s.factor = t.factor;
        if (j == to) break;
      }
      step(in, j, s, out);
      ++j;
    }
  }

  struct Trend {
    bool up;
    double sar, extreme, factor;
  };
  // The SAR of candle j from the third candle of a run on: it moves towards the extreme and
  // turns when the price crosses it.
  static void follow(const double* high, const double* low, std::size_t j, Trend& t) {
    // Moves a fraction of the way to the extreme: SAR 100, extreme 110 and factor 0.02 give 100.2.
    double candidate = t.sar + t.factor * (t.extreme - t.sar);
    if (t.up) {
      // The SAR of an uptrend may not lie above the low of either of the two candles before; a
      // downtrend mirrors this with the highs.
      candidate = std::min(candidate, std::min(low[j - 1], low[j - 2]));
      // On a turn the SAR jumps to the old extreme and the factor starts over. With candidate
      // 100.2, extreme 110 and a low of 99, the SAR becomes 110, the extreme 99 and the trend
      // down. A low equal to the candidate does not turn it.
      if (low[j] < candidate) [[unlikely]] {
        t.sar = t.extreme;
        t.extreme = low[j];
        t.factor = kStart;
        t.up = false;
      } else {
        // A new extreme is a coin toss on a random walk: the step is masked in, not branched
        // to. The factor never exceeds the maximum, and adding 0 leaves it as it is.
        t.sar = candidate;
        // The factor must be updated before the extreme: afterwards the high could no longer
        // exceed it, and the factor would never grow.
        t.factor = std::min(t.factor + steps::valueIf(high[j] > t.extreme, kStep), kMaximum);
        t.extreme = std::max(t.extreme, high[j]);
      }
    } else {
      candidate = std::max(candidate, std::max(high[j - 1], high[j - 2]));
      if (high[j] > candidate) [[unlikely]] {
        t.sar = t.extreme;
        t.extreme = high[j];
        t.factor = kStart;
        t.up = true;
      } else {
        t.sar = candidate;
        t.factor = std::min(t.factor + steps::valueIf(low[j] < t.extreme, kStep), kMaximum);
        t.extreme = std::min(t.extreme, low[j]);
      }
    }
  }
};

struct SupertrendKernel {
  static constexpr std::size_t kColumns = 3;
  static constexpr std::size_t kLookahead = 0;
  static constexpr std::size_t kLength = 10;
  static constexpr double kMultiplier = 3;
  struct State {
    std::size_t run = 0;
    // The sum of the true ranges up to position kLength of a run, the smoothed average from there
    // on.
    double atr = 0;
    double upper = 0;
    double lower = 0;
    bool up = true;
  };
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.high.size(), in.low.size(), in.close.size()});
  }
  void step(const CandleColumns& in, std::size_t j, State& s, DerivedSeries& out) const {
    // Set before the early returns, so the flip column holds 0, not NaN, where the line has no
    // value.
    out.set(2, j, 0.0);
    if (!finiteCandle(in, j)) {
      s = {};
      out.set(0, j, kNoValue);
      out.set(1, j, kNoValue);
      return;
    }
    const std::size_t position = s.run++;
    if (position >= 1) {
      const double range = steps::trueRangeAgainst(in.high[j], in.low[j], in.close[j - 1]);
      // Position 0 has no previous close within the run and adds no range. Positions 1 to 10 are
      // summed and divided at 10; later ranges are smoothed in with weight 1/10, so an ATR of 2
      // and a range of 4 give (2 · 9 + 4) / 10 = 2.2.
      if (position <= kLength) s.atr += range;
      if (position == kLength) s.atr /= kLength;
      if (position > kLength) s.atr = (s.atr * (kLength - 1) + range) / kLength;
    }
    if (position < kLength) {
      out.set(0, j, kNoValue);
      out.set(1, j, kNoValue);
      return;
    }
    const double mid = (in.high[j] + in.low[j]) / 2;
    const double basicUpper = mid + kMultiplier * s.atr;
    const double basicLower = mid - kMultiplier * s.atr;
    const bool first = position == kLength;
    const double previousClose = in.close[j - 1];
    // The upper band may only fall and the lower only rise, unless the previous close had already
    // broken through the band, which then restarts from the basic value. The comparisons need the
    // bands of the candle before, so each is read before it is replaced.
    if (first || basicUpper < s.upper || previousClose > s.upper) s.upper = basicUpper;
    if (first || basicLower > s.lower || previousClose < s.lower) s.lower = basicLower;
    const bool wasUp = s.up;
    // The close is tested against the bands just updated. An uptrend draws the lower band and a
    // downtrend the upper, so a turn moves the line to the other side of the price.
    if (s.up && in.close[j] < s.lower)
      s.up = false;
    else if (!s.up && in.close[j] > s.upper)
      s.up = true;
    out.set(0, j, s.up ? s.lower : s.upper);
    out.set(1, j, truth(s.up));
    // The first candle with a line reports no flip, even if its close turned the initial uptrend,
    // because no trend was shown before it.
    out.set(2, j, truth(!first && s.up != wasUp));
  }
};

// (highest high + lowest low) / 2 over rows j − p + 1 … j; no value with a non-finite price.
double midpointAt(const CandleColumns& in, std::size_t j, std::size_t p) {
  // Too few rows for the window; this also keeps j + 1 − p from wrapping below zero. For p = 9 the
  // first value is at j = 8.
  if (j + 1 < p) return kNoValue;
  double highest = -INFINITY;
  double lowest = INFINITY;
  for (std::size_t k = j + 1 - p; k <= j; ++k) {
    if (!std::isfinite(in.high[k]) || !std::isfinite(in.low[k])) return kNoValue;
    highest = std::max(highest, in.high[k]);
    lowest = std::min(lowest, in.low[k]);
  }
  return (highest + lowest) / 2;
}

struct IchimokuKernel {
  static constexpr std::size_t kColumns = 5;
  static constexpr std::size_t kShift = 25;
  static constexpr std::size_t kLookahead = kShift;  // the lagging line reads the close 25 ahead
  struct State {};
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.high.size(), in.low.size(), in.close.size()});
  }
  void step(const CandleColumns& in, std::size_t j, State&, DerivedSeries& out) const {
    out.set(0, j, midpointAt(in, j, 9));
    out.set(1, j, midpointAt(in, j, 26));
    double spanA = kNoValue;
    double spanB = kNoValue;
    // Both spans show values from 25 rows earlier. Span A reads columns 0 and 1 of that row from
    // the output, so the row must already be written; NaN in either carries over. Span B needs 52
    // candles up to that row, so its first value is at j = 25 + 51 = 76.
    if (j >= kShift) {
      spanA = (out.at(0, j - kShift) + out.at(1, j - kShift)) / 2;
      spanB = midpointAt(in, j - kShift, 52);
    }
    out.set(2, j, spanA);
    out.set(3, j, spanB);
    // The last 25 rows have no close to read yet: with 100 rows these are 75 to 99.
    out.set(4, j, j + kShift < rows(in) ? in.close[j + kShift] : kNoValue);
  }
};

}  // namespace

ParabolicSarLines computeParabolicSar(std::span<const double> highs, std::span<const double> lows,
                                      std::span<const double> closes) {
  auto series = runFull({.high = highs, .low = lows, .close = closes}, SarKernel{});
  // The takeColumn calls must follow the field order of the result struct, here and in the two
  // functions below.
  return {series.takeColumn(0), series.takeColumn(1)};
}

SupertrendLines computeSupertrend(std::span<const double> highs, std::span<const double> lows,
                                  std::span<const double> closes) {
  auto series = runFull({.high = highs, .low = lows, .close = closes}, SupertrendKernel{});
  return {series.takeColumn(0), series.takeColumn(1), series.takeColumn(2)};
}

IchimokuLines computeIchimoku(std::span<const double> highs, std::span<const double> lows,
                              std::span<const double> closes) {
  auto series = runFull({.high = highs, .low = lows, .close = closes}, IchimokuKernel{});
  return {series.takeColumn(0), series.takeColumn(1), series.takeColumn(2), series.takeColumn(3),
          series.takeColumn(4)};
}

IndicatorSeries periodMidpoint(std::span<const double> highs, std::span<const double> lows,
                               std::size_t count, int p) {
  count = std::min({count, highs.size(), lows.size()});
  IndicatorSeries result(count, kNoValue);
  // For p below 1 the result keeps its length but holds no values.
  if (p < 1) return result;
  // The closes stay empty, as midpointAt reads just the highs and lows.
  const CandleColumns in{.high = highs, .low = lows};
  for (std::size_t j = 0; j < count; ++j)
    result[j] = midpointAt(in, j, static_cast<std::size_t>(p));
  return result;
}

namespace detail {

std::unique_ptr<SeriesKernel> makeTrendKernel(std::string_view key) {
  if (key == memo_keys::kSar) return makeSeriesKernelOf(SarKernel{});
  if (key == memo_keys::kSupertrend) return makeSeriesKernelOf(SupertrendKernel{});
  if (key == memo_keys::kIchimoku) return makeSeriesKernelOf(IchimokuKernel{});
  // A key of no trend overlay gives null.
  return nullptr;
}

}  // namespace detail
}  // namespace indicators
