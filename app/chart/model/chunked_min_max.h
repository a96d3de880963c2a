#pragma once
// The lowest and highest value of any row range of a column pair in O(n / 64 + 128): one
// summary per 64 rows, redone from the first changed row on a tail merge. The whole column is
// answered in O(1): the summary of the rows up to the end of each chunk is kept beside it, and
// redone, like the chunks, only from the first changed one. The minimum is taken
// over one column (lows) and the maximum over the other (highs), which may be the same column
// (a series). NaN means no value and is skipped; the first row wins a tie.

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace chart {

struct Extremes {
  double min = std::numeric_limits<double>::infinity();
  double max = -std::numeric_limits<double>::infinity();
  long minIndex = -1;  // -1: no value in the range
  long maxIndex = -1;

  bool empty() const { return minIndex < 0; }
};

// Widens `into` by `part`; `into` keeps its index on a tie (it covers the earlier rows).
void mergeExtremes(Extremes& into, const Extremes& part);

class ChunkedMinMax {
 public:
  static constexpr std::size_t kChunkRows = 64;

  // Summarises every row again.
  void rebuild(std::span<const double> lows, std::span<const double> highs);
  // Rows from `firstChanged` on were changed, added or removed: redoes their chunks only.
  void update(std::span<const double> lows, std::span<const double> highs,
              std::size_t firstChanged);

  // Rows first..last (inclusive, clamped to the columns); empty when first > last.
  Extremes query(std::span<const double> lows, std::span<const double> highs, long first,
                 long last) const;

  // Every row, as query(0, rows() - 1) answers it.
  Extremes all() const;

  std::size_t rows() const { return rows_; }

 private:
  std::vector<Extremes> chunks_;
  std::vector<Extremes> prefix_;  // chunks 0..c merged
  std::size_t rows_ = 0;
};

}  // namespace chart
