/*
 * Counts how long closes have stayed below (down) or above (up) the close four candles earlier.
 * One kernel pass writes both forms of the counts, and the plain functions run it once and pick a
 * pair of columns.
 */
#include "indicators/td_sequential.h"

namespace indicators {
namespace {

struct TdKernel {
  static constexpr std::size_t kColumns = 4;
  static constexpr std::size_t kLookahead = 0;
  struct State {
    int down = 0;
    int up = 0;
  };
  std::size_t rows(const CandleColumns& in) const { return in.close.size(); }
  void step(const CandleColumns& in, std::size_t j, State& s, DerivedSeries& out) const {
    int down = 0;
    int up = 0;
    if (j >= 4) {
      const auto& c = in.close;
      // A new run needs the opposite comparison on the candle before, or index 4, the first that
      // can be compared. After an equal close, falls stay at 0 until a rise has come between.
      if (c[j] < c[j - 4]) down = s.down > 0 ? s.down + 1 : (j == 4 || c[j - 1] > c[j - 5] ? 1 : 0);
      if (c[j] > c[j - 4]) up = s.up > 0 ? s.up + 1 : (j == 4 || c[j - 1] < c[j - 5] ? 1 : 0);
    }
    // The state keeps the raw count: with the displayed 0 at 10, the run would be lost.
    s.down = down;
    s.up = up;
    out.set(0, j, tdDisplayCount(down));
    out.set(1, j, tdDisplayCount(up));
    out.set(2, j, down);
    out.set(3, j, up);
  }
};

TdSequentialCounts countsOf(const DerivedSeries& series, std::size_t downColumn) {
  TdSequentialCounts counts;
  for (const double v : series.column(downColumn)) counts.downCounts.push_back(static_cast<int>(v));
  for (const double v : series.column(downColumn + 1))
    counts.upCounts.push_back(static_cast<int>(v));
  return counts;
}

}  // namespace

int tdDisplayCount(int count) { return count > 9 && count != 13 ? 0 : count; }

TdSequentialCounts computeTdSequential(std::span<const double> closes) {
  return countsOf(runFull({.close = closes}, TdKernel{}), 2);
}

TdSequentialCounts tdDisplayCounts(std::span<const double> closes) {
  return countsOf(runFull({.close = closes}, TdKernel{}), 0);
}

std::unique_ptr<SeriesKernel> makeTdKernel() { return makeSeriesKernelOf(TdKernel{}); }

}  // namespace indicators
