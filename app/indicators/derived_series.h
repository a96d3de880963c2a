#pragma once
// The result of one study over the candles: one or more columns of doubles as long as the candle
// list (NaN = no value at that candle), and how many rows are up to date. A multi-line study is one
// series with several columns; truth values are stored as 1 and 0.

#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace indicators {

inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

inline bool hasValue(double value) { return !std::isnan(value); }

class DerivedSeries {
 public:
  DerivedSeries() = default;
  explicit DerivedSeries(std::size_t columnCount) : columns_(columnCount) {}

  std::size_t columnCount() const { return columns_.size(); }
  std::size_t rows() const { return columns_.empty() ? 0 : columns_.front().size(); }
  // Rows [0, validUpTo) hold the values of the candles they were computed from.
  std::size_t validUpTo() const { return validUpTo_; }

  std::span<const double> column(std::size_t c) const { return columns_[c]; }
  double at(std::size_t c, std::size_t row) const { return columns_[c][row]; }

  // The writer side, used by the kernels while they run.
  void set(std::size_t c, std::size_t row, double value) { columns_[c][row] = value; }
  double* columnData(std::size_t c) { return columns_[c].data(); }
  void resizeRows(std::size_t rows) {
    for (auto& column : columns_) column.resize(rows, kNoValue);
    if (validUpTo_ > rows) validUpTo_ = rows;
  }
  void setValidUpTo(std::size_t rows) { validUpTo_ = rows; }
  std::vector<double> takeColumn(std::size_t c) { return std::move(columns_[c]); }

 private:
  std::vector<std::vector<double>> columns_;
  std::size_t validUpTo_ = 0;
};

}  // namespace indicators
