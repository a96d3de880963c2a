/*
 * Computes moving averages, average true ranges and the bands built on them. A kernel holds fixed
 * lengths and weights, while its State carries sums and averages from row to row, so rows must
 * come in ascending order. step does one row; where steps exists too, it does a range at once and
 * has to leave the same values and the same State. The averages and bands over plain lists run a
 * kernel through runFull and take its columns, and the make functions wrap the same kernels as
 * SeriesKernel objects, so both routes share one computation. The true range functions work on the
 * lists directly.
 */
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

// Kernels read several columns at the same index, so they may only cover the shortest of them. The
// list must not be empty.
std::size_t shortest(std::initializer_list<std::size_t> sizes) { return std::min(sizes); }

constexpr std::size_t kBollingerLength = 20;

// Two, respectively four doubles in one register (the compiler's vector extension; SSE2 and
// NEON have the first, AVX the second), read and written at any double's address.
using Lanes2 = double __attribute__((vector_size(16), aligned(alignof(double)), may_alias));
using Lanes4 = double __attribute__((vector_size(32), aligned(alignof(double)), may_alias));

// The Bollinger bands of rows from on (each at least kLength − 1, its middle set), a block of
// rows at a time: the squares about each middle summed in the row step's order, the chains of the
// sums in registers. Returns the first row it left (fewer than a block remain).
template <typename Lanes, std::size_t kLength>
[[gnu::always_inline]] inline std::size_t bollingerBlocksOf(const double* x, const double* middle,
                                                            double* upper, double* lower,
                                                            std::size_t from, std::size_t to) {
  constexpr std::size_t kWidth = sizeof(Lanes) / sizeof(double);
  constexpr std::size_t kGroups = 4;
  // Eight rows with Lanes2 (2 × 4), sixteen with Lanes4 (4 × 4).
  constexpr std::size_t kBlock = kWidth * kGroups;
  std::size_t i = from;
  for (; i + kBlock <= to; i += kBlock) {
    // Start of row i's window, 19 closes back for a length of 20; with i below kLength − 1 it
    // would lie before the array. Lane l of group g belongs to row i + kWidth * g + l, whose
    // window starts just as many closes later, so one load at k serves a whole group.
    const double* window = x + (i + 1 - kLength);
    Lanes m[kGroups], squares[kGroups] = {};
    for (std::size_t g = 0; g < kGroups; ++g)
      m[g] = *reinterpret_cast<const Lanes*>(middle + i + kWidth * g);
    // Each lane adds its squares from the oldest close to the newest, as the scalar loop does.
    // Another order would round differently, and a row's bits would then depend on which path
    // computed it.
    for (std::size_t k = 0; k < kLength; ++k) {
      for (std::size_t g = 0; g < kGroups; ++g) {
        const Lanes d = *reinterpret_cast<const Lanes*>(window + k + kWidth * g) - m[g];
        squares[g] += d * d;
      }
    }
    for (std::size_t g = 0; g < kGroups; ++g) {
      // Division, root and the factor 2 follow bands() step for step. A change to one has to be
      // made in the other, or rows done in blocks and rows done singly would differ.
      const Lanes variance = squares[g] / static_cast<double>(kLength);
      Lanes deviation, none;
      for (std::size_t l = 0; l < kWidth; ++l) {
        deviation[l] = std::sqrt(variance[l]);
        none[l] = kNoValue;
      }
      // NaN is not equal to itself, so this marks the lanes that have a middle, and the choice
      // below is made lane by lane.
      const auto has = m[g] == m[g];
      *reinterpret_cast<Lanes*>(upper + i + kWidth * g) = has ? m[g] + 2 * deviation : none;
      *reinterpret_cast<Lanes*>(lower + i + kWidth * g) = has ? m[g] - 2 * deviation : none;
    }
  }
  return i;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Twice the lanes where the processor has AVX2 (no fused multiply-add: the same bits).
[[gnu::target("avx2")]] std::size_t bollingerBlocksAvx2(const double* x, const double* middle,
                                                        double* upper, double* lower,
                                                        std::size_t from, std::size_t to) {
  // The template is force-inlined, which puts its body inside this function, where the avx2 target
  // applies.
  return bollingerBlocksOf<Lanes4, kBollingerLength>(x, middle, upper, lower, from, to);
}
#endif

std::size_t bollingerBlocks(const double* x, const double* middle, double* upper, double* lower,
                            std::size_t from, std::size_t to) {
#if defined(__x86_64__) && defined(__GNUC__)
  // The processor is asked once, at the first call. The AVX2 version must stay behind this test,
  // as a processor without those instructions cannot run it.
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return bollingerBlocksAvx2(x, middle, upper, lower, from, to);
#endif
  return bollingerBlocksOf<Lanes2, kBollingerLength>(x, middle, upper, lower, from, to);
}

// Average of the last n values of one candle field. share is 1 / n worked out once, 0.2 for n = 5.
// For n = 0 that division is skipped, and step and steps both write kNoValue without touching the
// sum.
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
    double* values = out.columnData(0);
    if (n == 0) {
      std::fill(values + from, values + to, kNoValue);
      return;
    }
    steps::simpleAverageSteps(s.sum, in.field(field), from, to, n, share, values);
  }
};

// Exponential average of one candle field. Weights of length 0, the default, leave each row empty.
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
    // The average runs in a local copy that has to be stored back at the end, because the next
    // range continues from it.
    Exponential average = s.average;
    for (std::size_t i = from; i < to;) {
      // count equals n once the average is seeded. From then on the tight loop either finishes the
      // range or stops at a value that is not finite and leaves that row to the step below, so i
      // advances on each pass.
      if (weights.n > 0 && average.count == weights.n) {
        // After the seed, in one tight loop until a value that is not finite.
        double e = average.value;
        for (; i < to && std::isfinite(x[i]); ++i) {
          // Has to match the update in exponentialStep, or a row's value would depend on which
          // path reached it.
          e = x[i] * weights.k + e * weights.keep;
          values[i] = e;
        }
        average.value = e;
        // Without this exit the step below would read and write row to, one past the range.
        if (i == to) break;
      }
      values[i] = weights.n == 0 ? kNoValue : steps::exponentialStep(average, x[i], weights);
      ++i;
    }
    s.average = average;
  }
};

// Periods by column: column 0 has the 7-candle average, column 2 the 99-candle one. EmaLinesKernel
// spells out the same three lengths in its own weights, so a change here does not reach it.
constexpr std::size_t kLinePeriods[] = {7, 25, 99};

struct MovingAverageLinesKernel {
  static constexpr std::size_t kColumns = 3;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    // One sum per period, since each window drops a different old close as it moves.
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

// Mean of the simple averages over 3, 6, 12 and 24 closes: averages of 10, 11, 12 and 13 give 46 /
// 4 = 11.5. All four sums advance on each row, and the longest window fills last, so no value can
// come before row 23.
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
  static constexpr std::size_t kLength = kBollingerLength;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    WindowSum sum;
    std::size_t equalRun = 0;  // closes equal to the one before, up to this row
  };
  std::size_t rows(const CandleColumns& in) const { return in.close.size(); }
  // The deviation is summed afresh about each row's middle rather than kept as a running sum of
  // squares, so no rounding carries over from earlier rows. A window of one price (zero range)
  // is that price with closed bands, exactly: the running sum may have drifted by an ulp.
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    // Updated ahead of the early return, so the count is already right when the first window
    // fills. A comparison with NaN is false and restarts the run at 0.
    s.equalRun = i > 0 && in.close[i] == in.close[i - 1] ? s.equalRun + 1 : 0;
    double middle = steps::simpleAverageStep(s.sum, in.close, i, kLength);
    if (!hasValue(middle)) {
      out.set(band_columns::kMiddle, i, middle);
      out.set(band_columns::kUpper, i, kNoValue);
      out.set(band_columns::kLower, i, kNoValue);
      return;
    }
    // Twenty equal closes make a run of 19, hence the + 1. With the price itself as middle each
    // difference is 0, so both bands fall on it.
    if (s.equalRun + 1 >= kLength) middle = in.close[i];
    out.set(band_columns::kMiddle, i, middle);
    double squares = 0;
    for (std::size_t k = i + 1 - kLength; k <= i; ++k) {
      const double d = in.close[k] - middle;
      squares += d * d;
    }
    double upper, lower;
    bands(middle, squares, upper, lower);
    out.set(band_columns::kUpper, i, upper);
    out.set(band_columns::kLower, i, lower);
  }
  // The same sums in the same order, several rows at a time: the middles along the running sum
  // first, then the squares of a block of rows together, which the compiler vectorises.
  void steps(const CandleColumns& in, std::size_t from, std::size_t to, State& s,
             DerivedSeries& out) const {
    const double* x = in.close.data();
    double* upper = out.columnData(band_columns::kUpper);
    double* middle = out.columnData(band_columns::kMiddle);
    double* lower = out.columnData(band_columns::kLower);
    // Fills the middles of the whole range first; the passes below correct them and then read
    // them.
    steps::simpleAverageSteps(s.sum, in.close, from, to, kLength, 1.0 / kLength, middle);
    std::size_t run = s.equalRun;
    for (std::size_t i = from; i < to; ++i) {
      // The same count as in step. This pass must finish before any squares are summed, since they
      // are taken about the corrected middles.
      run = i > 0 && x[i] == x[i - 1] ? run + 1 : 0;
      if (run + 1 >= kLength && hasValue(middle[i])) [[unlikely]]
        middle[i] = x[i];
    }
    s.equalRun = run;
    std::size_t i = from;
    // Rows before 19 have no full window, and reading one would start before the first close. For
    // rows 0 to 99, this loop empties 0 to 18, the blocks do the 80 rows 19 to 98, and the loop
    // after them does row 99.
    for (; i < to && i + 1 < kLength; ++i) upper[i] = lower[i] = kNoValue;
    i = bollingerBlocks(x, middle, upper, lower, i, to);
    for (; i < to; ++i) {
      double squares = 0;
      for (std::size_t k = i + 1 - kLength; k <= i; ++k) {
        const double d = x[k] - middle[i];
        squares += d * d;
      }
      bands(middle[i], squares, upper[i], lower[i]);
    }
  }
  // A sum of squares is never negative, so its root needs no guard; without a middle (NaN) the
  // bands have no value either.
  static void bands(double middle, double squares, double& upper, double& lower) {
    // Divides by the full 20, not by 19. Squares of 80 about a middle of 100 give a deviation of
    // √4 = 2 and bands at 104 and 96.
    const double deviation = std::sqrt(squares / kLength);
    const bool has = hasValue(middle);
    upper = has ? middle + 2 * deviation : kNoValue;
    lower = has ? middle - 2 * deviation : kNoValue;
  }
};

// Highest high and lowest low of the last 20 candles, the current one included, and their
// midpoint. The window is scanned anew for each row, so no State is carried and a row does not
// depend on earlier calls.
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
      // std::max and std::min keep their first argument when the second is NaN, so a gap inside
      // the window can slip through the loop above. This pass empties the row if one price in the
      // window is not finite.
      bool finite = true;
      for (std::size_t k = i + 1 - kLength; k <= i; ++k)
        finite = finite && std::isfinite(in.high[k]) && std::isfinite(in.low[k]);
      if (!finite) upper = lower = kNoValue;
    }
    out.set(band_columns::kUpper, i, upper);
    // Where the ends are NaN, before row 19 or at a gap, the midpoint turns NaN with them.
    out.set(band_columns::kMiddle, i, (upper + lower) / 2);
    out.set(band_columns::kLower, i, lower);
  }
};

// Wilder's ATR over the true ranges, candle 0 contributing its own range.
struct AtrState {
  steps::Wilder wilder;
};
inline double atrStep(AtrState& s, const CandleColumns& in, std::size_t i,
                      const steps::WilderWeights& w) {
  const double range = i == 0 ? in.high[0] - in.low[0]
                              : steps::trueRangeAgainst(in.high[i], in.low[i], in.close[i - 1]);
  return steps::wilderStep(s.wilder, range, w);
}

// Rows from … to − 1 of the ATR into values: once warmed up, one tight loop while the prices are
// finite, the rest through the step.
void atrSteps(AtrState& s, const CandleColumns& in, std::size_t from, std::size_t to,
              const steps::WilderWeights& w, double* values) {
  steps::Wilder wilder = s.wilder;
  for (std::size_t i = from; i < to;) {
    // The tight loop needs a seeded average and a previous close, so row 0 goes through the step.
    if (w.n > 0 && wilder.count == w.n && i > 0) {
      double value = wilder.value;
      for (; i < to; ++i) {
        const double range = steps::trueRangeAgainst(in.high[i], in.low[i], in.close[i - 1]);
        // A range that is not finite is left to the step below. value still holds the last
        // finished row and is saved before that step runs.
        if (!std::isfinite(range)) break;
        value = value * w.keep + range * w.share;
        values[i] = value;
      }
      wilder.value = value;
      if (i == to) break;
    }
    // atrStep takes an AtrState, so the local average is wrapped for this one row and then taken
    // back.
    AtrState one{wilder};
    values[i] = w.n == 0 ? kNoValue : atrStep(one, in, i, w);
    wilder = one.wilder;
    ++i;
  }
  s.wilder = wilder;
}

// Average true range over 14 candles unless other weights are passed. step and steps share
// atrStep, and a length of 0 gives empty rows in both.
struct AverageTrueRangeKernel {
  static constexpr std::size_t kColumns = 1;
  static constexpr std::size_t kLookahead = 0;
  using State = AtrState;
  steps::WilderWeights weights{14};  // n 0: no values at all
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.high.size(), in.low.size(), in.close.size()});
  }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    out.set(0, i, weights.n == 0 ? kNoValue : atrStep(s, in, i, weights));
  }
  void steps(const CandleColumns& in, std::size_t from, std::size_t to, State& s,
             DerivedSeries& out) const {
    atrSteps(s, in, from, to, weights, out.columnData(0));
  }
};

// Exponential average of 20 closes with bands two average true ranges (length 10) away: a middle
// of 100 and a range of 3 give 106 and 94. The two states advance separately, so a row can have a
// middle while its bands are still NaN.
struct KeltnerKernel {
  static constexpr std::size_t kColumns = 3;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    Exponential middle;
    AtrState range;
  };
  ExponentialWeights weights{20};
  steps::WilderWeights rangeWeights{10};
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.high.size(), in.low.size(), in.close.size()});
  }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    const double middle = steps::exponentialStep(s.middle, in.close[i], weights);
    const double range = atrStep(s.range, in, i, rangeWeights);
    out.set(band_columns::kMiddle, i, middle);
    out.set(band_columns::kUpper, i, middle + 2 * range);
    out.set(band_columns::kLower, i, middle - 2 * range);
  }
};

// The other columns stay empty, so this suits only kernels that read close; one that takes the
// shortest of several columns would find 0 rows.
CandleColumns closesOnly(std::span<const double> x) { return {.close = x}; }

// A negative int cast to size_t would become a huge length. Anything below 1 maps to 0 instead,
// which the kernels treat as no values at all.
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

// An index outside any of the three lists gives kNoValue, even though the close at i is not read.
// Row 0 has no close before it and uses its own high minus low.
double trueRange(std::span<const double> highs, std::span<const double> lows,
                 std::span<const double> closes, std::size_t i) {
  if (i >= highs.size() || i >= lows.size() || i >= closes.size()) return kNoValue;
  if (i == 0) return highs[0] - lows[0];
  return steps::trueRangeAgainst(highs[i], lows[i], closes[i - 1]);
}

IndicatorSeries averageTrueRange(std::span<const double> highs, std::span<const double> lows,
                                 std::span<const double> closes, int period) {
  IndicatorSeries result;
  averageTrueRange(highs, lows, closes, period, result);
  return result;
}

// Resizes into, so a buffer can be reused between calls, but it must not be the storage behind one
// of the spans, since resizing may move or shorten it. The state starts fresh, so each call
// computes from candle 0.
void averageTrueRange(std::span<const double> highs, std::span<const double> lows,
                      std::span<const double> closes, int period, IndicatorSeries& into) {
  const CandleColumns in{.high = highs, .low = lows, .close = closes};
  into.resize(shortest({highs.size(), lows.size(), closes.size()}));
  AtrState state;
  atrSteps(state, in, 0, into.size(), steps::WilderWeights(lengthOf(period)), into.data());
}

// Value at the single index m, found by walking from candle 0 on each call, so asking for many
// rows this way costs quadratic time. It has no warm-up: the first candle's range is the starting
// value and each later one moves it by a fourteenth of the difference. A start of 10 and a next
// range of 24 give 10 + 14 / 14 = 11. A NaN on the way stays to the end.
double averageTrueRange14(std::span<const double> highs, std::span<const double> lows,
                          std::span<const double> closes, std::size_t m) {
  if (m >= shortest({highs.size(), lows.size(), closes.size()})) return kNoValue;
  double value = highs[0] - lows[0];
  for (std::size_t i = 1; i <= m; ++i)
    value += (steps::trueRangeAgainst(highs[i], lows[i], closes[i - 1]) - value) / 14;
  return value;
}

// The lines come back in the order of kLinePeriods: 7, 25, 99.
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
// Fills the result by position, so Bands must declare its members in the order upper, middle,
// lower; a different order would compile and swap the lines.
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
  // close is left empty, which works because DonchianKernel::rows looks only at high and low.
  return takeBands<DonchianChannel>(runFull({.high = highs, .low = lows}, DonchianKernel{}));
}

KeltnerChannel computeKeltner(std::span<const double> highs, std::span<const double> lows,
                              std::span<const double> closes) {
  return takeBands<KeltnerChannel>(
      runFull({.high = highs, .low = lows, .close = closes}, KeltnerKernel{}));
}

// An n below 1 still gives a kernel, one that writes kNoValue on each row, not a null pointer.
std::unique_ptr<SeriesKernel> makeSimpleAverageKernel(CandleField field, int n) {
  return makeSeriesKernelOf(SimpleAverageKernel{field, lengthOf(n)});
}

std::unique_ptr<SeriesKernel> makeAverageTrueRangeKernel(int period) {
  return makeSeriesKernelOf(AverageTrueRangeKernel{steps::WilderWeights(lengthOf(period))});
}

std::unique_ptr<SeriesKernel> makeExponentialAverageKernel(CandleField field, int n) {
  return makeSeriesKernelOf(ExponentialAverageKernel{field, ExponentialWeights(lengthOf(n))});
}

namespace detail {

// Null for a key of another family, which makeSeriesKernel relies on to go on to the next factory.
// The two volume keys reuse the simple average over the volume column with lengths 5 and 10; the
// other keys here have kernels of their own.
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
