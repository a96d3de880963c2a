#include "chart/model/chunked_min_max.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace chart {
namespace {

// The lowest and highest value of rows [from, to), NaN skipped (infinities when none). Four
// lanes at a time: min(x, m) keeps m when x is NaN, as the scalar step does, and the minimum of
// a set does not depend on the order it is taken in.
void valueRange(const double* lows, const double* highs, std::size_t from, std::size_t to,
                double& min, double& max) {
  min = std::numeric_limits<double>::infinity();
  max = -min;
  std::size_t i = from;
#if defined(__SSE2__)
  if (to - from >= 4) {
    __m128d min0 = _mm_set1_pd(min), min1 = min0, max0 = _mm_set1_pd(max), max1 = max0;
    for (; i + 4 <= to; i += 4) {
      min0 = _mm_min_pd(_mm_loadu_pd(lows + i), min0);
      min1 = _mm_min_pd(_mm_loadu_pd(lows + i + 2), min1);
      max0 = _mm_max_pd(_mm_loadu_pd(highs + i), max0);
      max1 = _mm_max_pd(_mm_loadu_pd(highs + i + 2), max1);
    }
    alignas(16) double lanes[8];
    _mm_store_pd(lanes, min0), _mm_store_pd(lanes + 2, min1);
    _mm_store_pd(lanes + 4, max0), _mm_store_pd(lanes + 6, max1);
    for (int k = 0; k < 4; ++k) {
      min = lanes[k] < min ? lanes[k] : min;
      max = lanes[4 + k] > max ? lanes[4 + k] : max;
    }
  }
#endif
  for (; i < to; ++i) {
    min = lows[i] < min ? lows[i] : min;
    max = highs[i] > max ? highs[i] : max;
  }
}

// The first row of [from, to) equal to `value`, or `to`.
std::size_t firstEqual(const double* column, std::size_t from, std::size_t to, double value) {
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128d wanted = _mm_set1_pd(value);
  for (; i + 4 <= to; i += 4) {
    const int a = _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(column + i), wanted));
    const int b = _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(column + i + 2), wanted));
    if (const int mask = a | b << 2) return i + static_cast<std::size_t>(__builtin_ctz(mask));
  }
#endif
  for (; i < to; ++i)
    if (column[i] == value) return i;
  return to;
}

// Rows [from, to) summarised in two passes, the values first (branch-free, NaN never compares
// smaller or larger), then the first row holding each, so the first row of a tie wins.
Extremes summary(std::span<const double> lows, std::span<const double> highs, std::size_t from,
                 std::size_t to) {
  double min = 0, max = 0;
  valueRange(lows.data(), highs.data(), from, to, min, max);
  Extremes e;
  if (const auto i = firstEqual(lows.data(), from, to, min); i < to)
    e.min = lows[i], e.minIndex = static_cast<long>(i);
  if (const auto i = firstEqual(highs.data(), from, to, max); i < to)
    e.max = highs[i], e.maxIndex = static_cast<long>(i);
  return e;
}

// Widens `e` by rows [from, to), which follow the rows it covers.
void take(Extremes& e, std::span<const double> lows, std::span<const double> highs,
          std::size_t from, std::size_t to) {
  if (from < to) mergeExtremes(e, summary(lows, highs, from, to));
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
