#include "chart/model/chunked_min_max.h"

#include <algorithm>
#include <cmath>

namespace chart {
namespace {

// Rows are visited in order and a value replaces only a strictly better one, so the first row
// of a tie wins.
void take(Extremes& e, std::span<const double> lows, std::span<const double> highs,
          std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    const double low = lows[i];
    const double high = highs[i];
    if (!std::isnan(low) && (e.minIndex < 0 || low < e.min)) {
      e.min = low;
      e.minIndex = static_cast<long>(i);
    }
    if (!std::isnan(high) && (e.maxIndex < 0 || high > e.max)) {
      e.max = high;
      e.maxIndex = static_cast<long>(i);
    }
  }
}

// One chunk's summary in two passes, the values first (branch-free, NaN never compares
// smaller or larger), then the first row holding each: the same answer as take() from empty.
Extremes summary(std::span<const double> lows, std::span<const double> highs, std::size_t from,
                 std::size_t to) {
  double min = std::numeric_limits<double>::infinity();
  double max = -min;
  for (std::size_t i = from; i < to; ++i) {
    min = lows[i] < min ? lows[i] : min;
    max = highs[i] > max ? highs[i] : max;
  }
  Extremes e;
  for (std::size_t i = from; i < to; ++i) {
    if (lows[i] == min) {
      e.min = lows[i], e.minIndex = static_cast<long>(i);
      break;
    }
  }
  for (std::size_t i = from; i < to; ++i) {
    if (highs[i] == max) {
      e.max = highs[i], e.maxIndex = static_cast<long>(i);
      break;
    }
  }
  return e;
}

}  // namespace

void mergeExtremes(Extremes& into, const Extremes& part) {
  if (part.minIndex >= 0 && (into.minIndex < 0 || part.min < into.min)) {
    into.min = part.min;
    into.minIndex = part.minIndex;
  }
  if (part.maxIndex >= 0 && (into.maxIndex < 0 || part.max > into.max)) {
    into.max = part.max;
    into.maxIndex = part.maxIndex;
  }
}

void ChunkedMinMax::rebuild(std::span<const double> lows, std::span<const double> highs) {
  chunks_.clear();
  prefix_.clear();
  rows_ = 0;
  update(lows, highs, 0);
}

void ChunkedMinMax::update(std::span<const double> lows, std::span<const double> highs,
                           std::size_t firstChanged) {
  const std::size_t rows = std::min(lows.size(), highs.size());
  const std::size_t firstChunk = std::min(firstChanged, rows_) / kChunkRows;
  const std::size_t chunkCount = (rows + kChunkRows - 1) / kChunkRows;
  chunks_.resize(chunkCount);
  prefix_.resize(chunkCount);
  for (std::size_t c = firstChunk; c < chunkCount; ++c) {
    chunks_[c] = summary(lows, highs, c * kChunkRows, std::min(rows, (c + 1) * kChunkRows));
    prefix_[c] = c == 0 ? Extremes{} : prefix_[c - 1];
    mergeExtremes(prefix_[c], chunks_[c]);
  }
  rows_ = rows;
}

Extremes ChunkedMinMax::all() const { return prefix_.empty() ? Extremes{} : prefix_.back(); }

Extremes ChunkedMinMax::query(std::span<const double> lows, std::span<const double> highs,
                              long first, long last) const {
  Extremes result;
  const long rows = static_cast<long>(std::min({rows_, lows.size(), highs.size()}));
  first = std::max(first, 0L);
  last = std::min(last, rows - 1);
  if (first > last) return result;
  if (first == 0 && last == rows - 1 && rows == static_cast<long>(rows_)) return all();
  const auto from = static_cast<std::size_t>(first);
  const auto to = static_cast<std::size_t>(last) + 1;
  const std::size_t firstWhole = (from + kChunkRows - 1) / kChunkRows;
  const std::size_t lastWhole = to / kChunkRows;  // chunks [firstWhole, lastWhole) lie inside
  if (firstWhole >= lastWhole) {
    take(result, lows, highs, from, to);
    return result;
  }
  take(result, lows, highs, from, firstWhole * kChunkRows);
  for (std::size_t c = firstWhole; c < lastWhole; ++c) mergeExtremes(result, chunks_[c]);
  take(result, lows, highs, lastWhole * kChunkRows, to);
  return result;
}

}  // namespace chart
