/*
 * Turns candle columns into oscillator lines row by row. A kernel writes row i from the prices up
 * to i, the state left by earlier rows and, for some lines, helper columns it has already filled,
 * so rows must run in ascending order on one state. Visible lines sit in the leading columns with
 * helpers behind them; the compute functions run a kernel through runFull and take only the front
 * columns, while the make functions wrap kernels as SeriesKernel objects. A row that can't be
 * computed holds kNoValue instead of being dropped, so row numbers match the input.
 */
#include "indicators/oscillators.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "indicators/averaging_steps.h"
#include "indicators/indicator_catalogue.h"
#include "indicators/oscillator_steps.h"

namespace indicators {
namespace {

using steps::RsiWeights;
using steps::WilderPresent;
using steps::WindowSum;

// Kernels that read several columns take their row count from this, so a step never indexes past
// the end of a shorter one.
std::size_t shortest(std::initializer_list<std::size_t> sizes) { return std::min(sizes); }
// A length below 1 becomes 0, which the averages answer with empty rows. Cast directly, -1 would
// wrap to a huge unsigned length.
std::size_t lengthOf(int n) { return n < 1 ? 0 : static_cast<std::size_t>(n); }

// The plain average of column c over rows i - n + 1 … i when every one has a value.
double presentAverage(const DerivedSeries& out, std::size_t c, std::size_t i, std::size_t n) {
  // Tested before the subtraction below, because i + 1 - n is unsigned and would wrap in the first
  // n - 1 rows.
  if (n == 0 || i + 1 < n) return kNoValue;
  double sum = 0;
  for (std::size_t k = i + 1 - n; k <= i; ++k) {
    const double v = out.at(c, k);
    // One empty row empties the whole average: with n = 3 a gap in row 10 blanks rows 10, 11 and
    // 12.
    if (!hasValue(v)) return kNoValue;
    sum += v;
  }
  return sum / static_cast<double>(n);
}

bool allFinite(std::span<const double> x, std::size_t from, std::size_t to) {
  for (std::size_t k = from; k <= to; ++k)
    if (!std::isfinite(x[k])) return false;
  return true;
}

// The first close only gives the base for a change, so a period of 14 needs 15 closes and fills
// row 14 first.
struct RsiKernel {
  static constexpr std::size_t kColumns = 1;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    steps::Rsi rsi;
  };
  RsiWeights weights{14};
  std::size_t rows(const CandleColumns& in) const { return in.close.size(); }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    out.set(0, i, steps::rsiStep(s.rsi, in.close[i], weights));
  }
};

struct RsiLinesKernel {
  static constexpr std::size_t kColumns = 3;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    // One state per period, as the averages leave their warm-up at different rows: 6, 12 and 24
    // when the closes are finite.
    steps::Rsi rsi[3];
  };
  RsiWeights weights[3] = {RsiWeights(6), RsiWeights(12), RsiWeights(24)};
  std::size_t rows(const CandleColumns& in) const { return in.close.size(); }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    for (std::size_t c = 0; c < 3; ++c)
      out.set(c, i, steps::rsiStep(s.rsi[c], in.close[i], weights[c]));
  }
};

// Reads back its own output: RSI 14, then its place within its 14-row range, then two 3-row
// averages. With finite closes the RSI starts in row 14, the raw line in row 27, k in row 29 and d
// in row 31.
struct StochRsiKernel {
  // k, d, then the RSI 14 and the raw line the averages read back.
  static constexpr std::size_t kColumns = 4;
  static constexpr std::size_t kLookahead = 0;
  static constexpr std::size_t kRsiColumn = 2;
  static constexpr std::size_t kRawColumn = 3;
  static constexpr std::size_t kWindow = 14;
  struct State {
    steps::Rsi rsi;
  };
  RsiWeights weights{14};
  std::size_t rows(const CandleColumns& in) const { return in.close.size(); }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    out.set(kRsiColumn, i, steps::rsiStep(s.rsi, in.close[i], weights));
    double raw = kNoValue;
    if (i + 1 >= kWindow) {
      double hi = -INFINITY;
      double lo = INFINITY;
      bool complete = true;
      for (std::size_t k = i + 1 - kWindow; k <= i && complete; ++k) {
        const double v = out.at(kRsiColumn, k);
        complete = hasValue(v);
        hi = std::max(hi, v);
        lo = std::min(lo, v);
      }
      // RSI 60 in a window from 40 to 80 gives (60 - 40) / 40 * 100 = 50. A flat window would
      // divide 0 by 0 and reads 50 instead.
      if (complete) raw = hi == lo ? 50.0 : (out.at(kRsiColumn, i) - lo) / (hi - lo) * 100;
    }
    // Order matters from here: k averages the raw line including row i, and d averages k in the
    // same way.
    out.set(kRawColumn, i, raw);
    out.set(0, i, presentAverage(out, kRawColumn, i, 3));
    out.set(1, i, presentAverage(out, 0, i, 3));
  }
};

struct KdjKernel {
  static constexpr std::size_t kColumns = 3;
  static constexpr std::size_t kLookahead = 0;
  static constexpr std::size_t kWindow = 9;
  struct State {
    double k = 50;
    double d = 50;
  };
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.high.size(), in.low.size(), in.close.size()});
  }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    // These rows leave the state at 50 and keep the unsigned window start from wrapping below 0.
    if (i + 1 < kWindow) {
      for (std::size_t c = 0; c < 3; ++c) out.set(c, i, kNoValue);
      return;
    }
    const std::size_t from = i + 1 - kWindow;
    // Highs and lows count for the whole window, the close only in its own row. A non-finite high
    // therefore empties up to nine rows, a non-finite close one.
    if (!allFinite(in.high, from, i) || !allFinite(in.low, from, i) ||
        !std::isfinite(in.close[i])) {
      s = {};  // a non-finite price starts the smoothing again from 50
      for (std::size_t c = 0; c < 3; ++c) out.set(c, i, kNoValue);
      return;
    }
    double highest = in.high[from];
    double lowest = in.low[from];
    for (std::size_t k = from + 1; k <= i; ++k) {
      highest = std::max(highest, in.high[k]);
      lowest = std::min(lowest, in.low[k]);
    }
    const double rsv = highest == lowest ? 50.0 : (in.close[i] - lowest) / (highest - lowest) * 100;
    // From the starting 50s an rsv of 80 gives k = (100 + 80) / 3 = 60, then d = (100 + 60) / 3 =
    // 53.3. d reads the new k, so the order counts.
    s.k = (2 * s.k + rsv) / 3;
    s.d = (2 * s.d + s.k) / 3;
    out.set(0, i, s.k);
    out.set(1, i, s.d);
    // j isn't held within 0 and 100: k 80 and d 50 give 240 - 100 = 140.
    out.set(2, i, 3 * s.k - 2 * s.d);
  }
};

// Smooths the true range and both directional moves over 14 candles, divides them into the DI
// lines and smooths the relative gap between those into the ADX. Row 0 has no predecessor, so on
// ordinary prices the DIs start in row 14 and the ADX, which needs 14 gaps, in row 27.
struct DmiKernel {
  static constexpr std::size_t kColumns = 3;
  static constexpr std::size_t kLookahead = 0;
  static constexpr std::size_t kLength = 14;
  struct State {
    // range, plus and minus are fed together or not at all, so their counts stay equal and testing
    // range.count covers all three.
    WilderPresent range, plus, minus, adx;
    double plusDi = 0;
    double minusDi = 0;
    // False until a smoothed range above 0 has given DIs; until then the zeros above are no
    // reading.
    bool hasDi = false;
  };
  steps::WilderWeights weights{kLength};
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.high.size(), in.low.size(), in.close.size()});
  }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    row(in.high.data(), in.low.data(), in.close.data(), i, s, out.columnData(0), out.columnData(1),
        out.columnData(2));
  }
  // Once every line is warmed up, one loop with the state in registers while the candles are
  // finite; every other row by the row below. The same arithmetic in the same order.
  void steps(const CandleColumns& in, std::size_t from, std::size_t to, State& s,
             DerivedSeries& out) const {
    const double* high = in.high.data();
    const double* low = in.low.data();
    const double* close = in.close.data();
    double* plusDi = out.columnData(0);
    double* minusDi = out.columnData(1);
    double* adx = out.columnData(2);
    for (std::size_t i = from; i < to;) {
      // Past this test no smoother is still counting, so the plain weighted update is enough and
      // dx has a value in each row. i > 0 protects the reads at i - 1.
      if (i > 0 && s.hasDi && s.range.count == kLength && s.adx.count == kLength) {
        // Local copies, because writes through the double output pointers could alias the state
        // and force it to be reloaded in each row.
        double range = s.range.value, plus = s.plus.value, minus = s.minus.value;
        double pdi = s.plusDi, mdi = s.minusDi, average = s.adx.value;
        for (; i < to; ++i) {
          const double trueRange = steps::trueRangeAgainst(high[i], low[i], close[i - 1]);
          const double up = high[i] - high[i - 1];
          const double down = low[i - 1] - low[i];
          // Left before any smoother has changed. row then writes this candle as empty, and the
          // state carries over to the next one.
          if (!std::isfinite(trueRange) || !std::isfinite(up) || !std::isfinite(down)) [[unlikely]]
            break;
          range = range * weights.keep + trueRange * weights.share;
          plus = plus * weights.keep + plusMove(up, down) * weights.share;
          minus = minus * weights.keep + minusMove(up, down) * weights.share;
          if (range > 0) [[likely]] {
            const double scale = 100 / range;
            pdi = plus * scale;
            mdi = minus * scale;
          }
          average = average * weights.keep + directionalIndex(pdi, mdi) * weights.share;
          plusDi[i] = pdi;
          minusDi[i] = mdi;
          adx[i] = average;
        }
        s.range.value = range;
        s.plus.value = plus;
        s.minus.value = minus;
        s.plusDi = pdi;
        s.minusDi = mdi;
        s.adx.value = average;
        // Reaching to ends the work; otherwise the loop stopped at a candle that row still has to
        // write, from the state just stored back.
        if (i == to) break;
      }
      row(high, low, close, i, s, plusDi, minusDi, adx);
      ++i;
    }
  }

  // Which move is larger is a coin toss on a random walk: masked in, not branched to.
  static double plusMove(double up, double down) {
    // The single & evaluates both comparisons without a branch. An up move of 3 against a down
    // move of 1 counts here and not in minusMove; equal moves count in neither.
    return steps::valueIf((up > down) & (up > 0), up);
  }
  static double minusMove(double up, double down) {
    return steps::valueIf((down > up) & (down > 0), down);
  }
  // DIs of 30 and 10 give 20 / 40 * 100 = 50. Two zero DIs give 0 rather than 0 / 0, so the ADX
  // still counts that row.
  static double directionalIndex(double plusDi, double minusDi) {
    const double total = plusDi + minusDi;
    return total == 0 ? 0.0 : std::fabs(plusDi - minusDi) / total * 100;
  }

  void row(const double* high, const double* low, const double* close, std::size_t i, State& s,
           double* plusDi, double* minusDi, double* adx) const {
    double smoothedRange = kNoValue;
    double smoothedPlus = kNoValue;
    double smoothedMinus = kNoValue;
    if (i > 0) {
      const double range = steps::trueRangeAgainst(high[i], low[i], close[i - 1]);
      // Both moves also read the previous candle, so one non-finite high or low empties its own
      // row and the next.
      const double up = high[i] - high[i - 1];
      const double down = low[i - 1] - low[i];
      // A candle without finite prices is left out of all three lines alike.
      if (std::isfinite(range) && std::isfinite(up) && std::isfinite(down)) {
        smoothedRange = steps::wilderPresentStep(s.range, range, weights);
        smoothedPlus = steps::wilderPresentStep(s.plus, plusMove(up, down), weights);
        smoothedMinus = steps::wilderPresentStep(s.minus, minusMove(up, down), weights);
      }
    }
    double dx = kNoValue;
    if (hasValue(smoothedRange)) {
      // A smoothed range of 0 can't be divided by. Earlier DIs then stand, and before there are
      // any, dx stays empty.
      if (smoothedRange > 0) {
        const double scale = 100 / smoothedRange;
        s.plusDi = smoothedPlus * scale;
        s.minusDi = smoothedMinus * scale;
        s.hasDi = true;
      }
      if (s.hasDi) dx = directionalIndex(s.plusDi, s.minusDi);
    }
    const bool shown = hasValue(dx);
    plusDi[i] = shown ? s.plusDi : kNoValue;
    minusDi[i] = shown ? s.minusDi : kNoValue;
    // An empty dx passes through uncounted, so a gap delays the ADX warm-up but doesn't restart
    // it.
    adx[i] = steps::wilderPresentStep(s.adx, dx, weights);
  }
};

struct ObvState {
  double total = 0;
};
// The running total; a non-finite volume leaves it as it is. Up or down is a coin toss, so the
// volume is signed by arithmetic rather than a branch: times 1, -1 (both exact) or 0, and adding
// 0 leaves the total as it is.
double obvStep(ObvState& s, const double* close, const double* volume, std::size_t i) {
  // Row 0 has no earlier close to compare with, so its volume is never counted and the total
  // starts at 0.
  if (i > 0) {
    const double v = volume[i];
    // Closes 10, 11, 11, 9 with volumes 5, 4, 3, 2 give totals 0, 4, 4, 2. A NaN close makes both
    // comparisons false and the sign 0.
    const int sign = static_cast<int>(close[i] > close[i - 1]) - (close[i] < close[i - 1]);
    // The volume is tested because even 0 times NaN or infinity is NaN, which would stay in the
    // total for good.
    s.total += std::isfinite(v) ? v * static_cast<double>(sign) : 0.0;
  }
  return s.total;
}

struct ObvKernel {
  static constexpr std::size_t kColumns = 1;
  static constexpr std::size_t kLookahead = 0;
  using State = ObvState;
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.close.size(), in.volume.size()});
  }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    out.set(0, i, obvStep(s, in.close.data(), in.volume.data(), i));
  }
  void steps(const CandleColumns& in, std::size_t from, std::size_t to, State& s,
             DerivedSeries& out) const {
    ObvState state = s;
    const double* close = in.close.data();
    const double* volume = in.volume.data();
    double* values = out.columnData(0);
    for (std::size_t i = from; i < to; ++i) values[i] = obvStep(state, close, volume, i);
    s = state;
  }
};

// MAOBV over the candles: the OBV (kept as a second column) and its 30-candle average.
struct MaobvKernel {
  static constexpr std::size_t kColumns = 2;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    ObvState obv;
    WindowSum sum;
  };
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.close.size(), in.volume.size()});
  }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    // The OBV of this row has to be in column 1 before the average over that column is stepped to
    // i.
    out.set(1, i, obvStep(s.obv, in.close.data(), in.volume.data(), i));
    out.set(0, i, steps::simpleAverageStep(s.sum, out.column(1), i, 30));
  }
};

// MAOBV of a given OBV series, an empty entry reading 0.
struct MaobvOfSeriesKernel {
  static constexpr std::size_t kColumns = 2;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    WindowSum sum;
  };
  std::size_t rows(const CandleColumns& in) const { return in.close.size(); }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    // The OBV arrives in the close field. Gaps become 0 in the kernel's own column, so the average
    // meets none and the input stays unchanged.
    out.set(1, i, hasValue(in.close[i]) ? in.close[i] : 0.0);
    out.set(0, i, steps::simpleAverageStep(s.sum, out.column(1), i, 30));
  }
};

// Measures how far the low lies below the highest close of 22 candles, in percent of that close,
// and flags high readings. It keeps no running state: each row looks back through the input and
// column 0.
struct WvfKernel {
  static constexpr std::size_t kColumns = 2;
  static constexpr std::size_t kLookahead = 0;
  static constexpr std::size_t kLength = 22;
  struct State {};
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.close.size(), in.low.size()});
  }
  void step(const CandleColumns& in, std::size_t i, State&, DerivedSeries& out) const {
    double value = kNoValue;
    if (i + 1 >= kLength && allFinite(in.close, i + 1 - kLength, i) && std::isfinite(in.low[i])) {
      const double highest =
          *std::max_element(in.close.begin() + (i + 1 - kLength), in.close.begin() + i + 1);
      // A highest close of 100 and a low of 92 give 8. A highest close of 0 or less leaves the row
      // empty.
      if (highest > 0) value = (highest - in.low[i]) / highest * 100;
    }
    // Has to precede the flag, because highFear reads column 0 up to and including row i.
    out.set(0, i, value);
    out.set(1, i, hasValue(value) && value > 0 ? highFear(out, i, value) : kNoValue);
  }

  // Either test is enough. Values begin in row 21 at the earliest, so the 20-row band can first
  // pass in row 40 and the 50-row range in row 70; a test without its full history fails, and if
  // both do the flag is 0.
  static double highFear(const DerivedSeries& out, std::size_t i, double value) {
    bool band = false;
    if (i >= 19) {
      const double mean = presentAverage(out, 0, i, 20);
      if (hasValue(mean)) {
        double squares = 0;
        for (std::size_t k = i - 19; k <= i; ++k) {
          const double d = out.at(0, k) - mean;
          squares += d * d;
        }
        band = value >= mean + 2 * std::sqrt(squares / 20);
      }
    }
    bool range = false;
    if (i >= 49) {
      double top = 0;
      bool complete = true;
      for (std::size_t k = i - 49; k <= i && complete; ++k) {
        complete = hasValue(out.at(0, k));
        top = std::max(top, out.at(0, k));
      }
      // With a 50-row top of 20 the limit is 17.
      range = complete && value >= 0.85 * top;
    }
    return band || range ? 1.0 : 0.0;
  }
};

struct BrarKernel {
  static constexpr std::size_t kColumns = 2;
  static constexpr std::size_t kLookahead = 0;
  static constexpr std::size_t kLength = 26;
  struct State {};
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.open.size(), in.high.size(), in.low.size(), in.close.size()});
  }
  void step(const CandleColumns& in, std::size_t i, State&, DerivedSeries& out) const {
    // One row more than the window needs, because BR reads the close before its first candle: row
    // 26 sums rows 1 to 26 and reads close 0.
    if (i < kLength) {
      out.set(0, i, kNoValue);
      out.set(1, i, kNoValue);
      return;
    }
    double arUp = 0, arDown = 0, brUp = 0, brDown = 0;
    for (std::size_t k = i + 1 - kLength; k <= i; ++k) {
      // std::max returns its first argument when the second is NaN, so with 0.0 in front a missing
      // price adds nothing and doesn't spoil the sum.
      arUp += std::max(0.0, in.high[k] - in.open[k]);
      arDown += std::max(0.0, in.open[k] - in.low[k]);
      brUp += std::max(0.0, in.high[k] - in.close[k - 1]);
      brDown += std::max(0.0, in.close[k - 1] - in.low[k]);
    }
    // Up moves of 30 against down moves of 20 give 150. Without any down move there is no divisor,
    // and 100 is written.
    out.set(0, i, arDown == 0 ? 100.0 : arUp / arDown * 100);
    out.set(1, i, brDown == 0 ? 100.0 : brUp / brDown * 100);
  }
};

// The awesome oscillator; the median prices are kept as a second column for the window sums.
struct AoKernel {
  static constexpr std::size_t kColumns = 2;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    WindowSum fast, slow;
  };
  std::size_t rows(const CandleColumns& in) const {
    return shortest({in.high.size(), in.low.size()});
  }
  void step(const CandleColumns& in, std::size_t i, State& s, DerivedSeries& out) const {
    out.set(1, i, (in.high[i] + in.low[i]) / 2);
    const double fast = steps::simpleAverageStep(s.fast, out.column(1), i, 5);
    const double slow = steps::simpleAverageStep(s.slow, out.column(1), i, 34);
    // An empty average is NaN and makes the difference NaN, so the line starts only when the
    // 34-row average does.
    out.set(0, i, fast - slow);
  }
};

// The other columns stay empty, so this suits only kernels whose rows and step read close alone.
CandleColumns closesOnly(std::span<const double> x) { return {.close = x}; }

// Columns fill the members by position, so the record's order must match the kernel's. Helper
// columns beyond the second are dropped with the series.
template <typename Lines>
Lines takeTwo(DerivedSeries series) {
  return {series.takeColumn(0), series.takeColumn(1)};
}
template <typename Lines>
Lines takeThree(DerivedSeries series) {
  return {series.takeColumn(0), series.takeColumn(1), series.takeColumn(2)};
}

}  // namespace

// A period below 1 gives length 0. The weights then divide by 0, but rsiStep returns before using
// them and every row is empty.
IndicatorSeries computeRsi(std::span<const double> closes, int period) {
  return runFull(closesOnly(closes), RsiKernel{RsiWeights(lengthOf(period))}).takeColumn(0);
}

std::array<IndicatorSeries, 3> computeRsiLines(std::span<const double> closes) {
  return takeThree<std::array<IndicatorSeries, 3>>(runFull(closesOnly(closes), RsiLinesKernel{}));
}

StochRsiLines computeStochRsi(std::span<const double> closes) {
  return takeTwo<StochRsiLines>(runFull(closesOnly(closes), StochRsiKernel{}));
}

KdjLines computeKdj(std::span<const double> highs, std::span<const double> lows,
                    std::span<const double> closes) {
  return takeThree<KdjLines>(runFull({.high = highs, .low = lows, .close = closes}, KdjKernel{}));
}

DmiLines computeDmi(std::span<const double> highs, std::span<const double> lows,
                    std::span<const double> closes) {
  return takeThree<DmiLines>(runFull({.high = highs, .low = lows, .close = closes}, DmiKernel{}));
}

IndicatorSeries computeObv(std::span<const double> closes, std::span<const double> volumes) {
  return runFull({.close = closes, .volume = volumes}, ObvKernel{}).takeColumn(0);
}

IndicatorSeries computeMaobv(std::span<const double> obv) {
  return runFull(closesOnly(obv), MaobvOfSeriesKernel{}).takeColumn(0);
}

WvfLines computeWvf(std::span<const double> closes, std::span<const double> lows) {
  return takeTwo<WvfLines>(runFull({.low = lows, .close = closes}, WvfKernel{}));
}

BrarLines computeBrar(std::span<const double> opens, std::span<const double> highs,
                      std::span<const double> lows, std::span<const double> closes) {
  return takeTwo<BrarLines>(
      runFull({.open = opens, .high = highs, .low = lows, .close = closes}, BrarKernel{}));
}

IndicatorSeries computeAo(std::span<const double> highs, std::span<const double> lows) {
  return runFull({.high = highs, .low = lows}, AoKernel{}).takeColumn(0);
}

IndicatorSeries nullAwareAverage(std::span<const double> series, int n) {
  IndicatorSeries result(series.size(), kNoValue);
  const std::size_t length = lengthOf(n);
  if (length == 0) return result;
  // Each window is summed afresh, so a NaN is gone once it leaves: 1, 2, 3, NaN, 5, 6, 7 with n =
  // 3 gives 2 in row 2, nothing in rows 3 to 5 and 6 in row 6.
  for (std::size_t i = length - 1; i < series.size(); ++i) {
    double sum = 0;
    for (std::size_t k = i + 1 - length; k <= i; ++k) sum += series[k];
    result[i] = sum / static_cast<double>(length);  // one empty entry leaves NaN
  }
  return result;
}

// With n = 2 the entries 4, NaN, 6, 8 give two empty rows, then (4 + 6) / 2 = 5 and 5 / 2 + 8 / 2
// = 6.5.
IndicatorSeries wilderAverage(std::span<const double> series, int n) {
  IndicatorSeries result(series.size(), kNoValue);
  WilderPresent state;
  const steps::WilderWeights weights(lengthOf(n));
  for (std::size_t i = 0; i < series.size(); ++i)
    result[i] = steps::wilderPresentStep(state, series[i], weights);
  return result;
}

std::unique_ptr<SeriesKernel> makeRsiKernel(int period) {
  return makeSeriesKernelOf(RsiKernel{RsiWeights(lengthOf(period))});
}

namespace detail {

// kRsi selects the three-line kernel, not the single line of makeRsiKernel. Each match builds a
// new kernel, and an unknown key gives nullptr, which callers have to test for.
std::unique_ptr<SeriesKernel> makeOscillatorKernel(std::string_view key) {
  if (key == memo_keys::kRsi) return makeSeriesKernelOf(RsiLinesKernel{});
  if (key == memo_keys::kStochRsi) return makeSeriesKernelOf(StochRsiKernel{});
  if (key == memo_keys::kKdj) return makeSeriesKernelOf(KdjKernel{});
  if (key == memo_keys::kDmi) return makeSeriesKernelOf(DmiKernel{});
  if (key == memo_keys::kObv) return makeSeriesKernelOf(ObvKernel{});
  if (key == memo_keys::kMaobv) return makeSeriesKernelOf(MaobvKernel{});
  if (key == memo_keys::kWvf) return makeSeriesKernelOf(WvfKernel{});
  if (key == memo_keys::kBrar) return makeSeriesKernelOf(BrarKernel{});
  if (key == memo_keys::kAo) return makeSeriesKernelOf(AoKernel{});
  return nullptr;
}

}  // namespace detail
}  // namespace indicators
