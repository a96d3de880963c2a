#pragma once
// The chart's candles as columns (open times, open, high, low, close, volume), oldest first,
// with the bookkeeping that keeps a live tick O(1) in history length: `generation` changes with
// every new candle list (a load, an older page), `revision` with every tail merge, `firstDirty`
// is the first row a merge touched since the readers last caught up, and the price extents of
// every 64 rows answer a window's low and high without a pass over the history.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "chart/model/chunked_min_max.h"
#include "chart/model/column_allocator.h"
#include "indicators/candle_columns.h"
#include "market_data/candle.h"

namespace chart {

class CandleStore {
 public:
  // Histories beyond this are cut from the oldest end when pages are added.
  static constexpr std::size_t kMaxCandles = 500'000;

  // A new candle list (a new generation); the candles must be oldest first.
  void setCandles(std::span<const market_data::Candle> candles);

  enum class MergeOutcome {
    Merged,     // rows overwritten (same open time) or appended (newer)
    Unchanged,  // nothing new
    NotTail,    // a row would land between two stored rows or before the first: the caller
                // reloads or fills; nothing was changed
  };
  // Rows of a live poll, oldest first. O(k + 64) for k changed rows.
  MergeOutcome mergeTail(std::span<const market_data::Candle> rows);
  // Older candles placed before the first stored one (a new generation); rows not older than
  // the first stored candle are dropped.
  void prependPage(std::span<const market_data::Candle> older);

  std::size_t size() const { return openTimeMs_.size(); }
  bool empty() const { return openTimeMs_.empty(); }
  std::uint64_t generation() const { return generation_; }
  std::uint64_t revision() const { return revision_; }
  // size() when nothing changed since markClean().
  std::size_t firstDirty() const { return firstDirty_; }
  void markClean() { firstDirty_ = size(); }

  indicators::CandleColumns columns() const;
  market_data::Candle candle(std::size_t i) const;
  std::span<const std::int64_t> openTimes() const { return openTimeMs_; }
  std::span<const double> lows() const { return low_; }
  std::span<const double> highs() const { return high_; }
  std::span<const double> closes() const { return close_; }

  // Lowest low and highest high of rows first..last, with their first indexes.
  Extremes priceExtremes(long first, long last) const;

 private:
  void append(const market_data::Candle& c);
  void overwrite(std::size_t i, const market_data::Candle& c);

  Column<std::int64_t> openTimeMs_;
  Column<double> open_, high_, low_, close_, volume_;
  ChunkedMinMax extents_;
  std::uint64_t generation_ = 0;
  std::uint64_t revision_ = 0;
  std::size_t firstDirty_ = 0;
};

}  // namespace chart
