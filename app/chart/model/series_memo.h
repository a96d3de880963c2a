#pragma once
// The chart's derived series, each computed once per candle list: a new generation of the
// candle store empties the memo, a tail merge only marks every entry stale from the first row
// it touched, and a series is brought up to date from there when it is asked for (the kernels
// restore a checkpoint and step to the end). Series that widen the price range keep the
// extents of every 64 rows (all their lines), so a window's range costs O(n / 64 + 128) and so
// does a line's reduction to pixel columns.

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/model/candle_store.h"
#include "chart/model/chunked_min_max.h"
#include "indicators/derived_series.h"
#include "indicators/series_kernel.h"

namespace chart {

// The drawing layer's inputs, kept like every other series so a tick copies only its rows: the
// candles' open times in ms and their volumes (NaN where one is missing), as doubles.
inline constexpr std::string_view kDrawingTimesKey = "drawing-times";
inline constexpr std::string_view kDrawingVolumesKey = "drawing-volumes";

// The columns of a memo key that widen the price panel's automatic range (the moving averages,
// BBI, SAR's value, the outer lines of the bands and channels, the Ichimoku lines); empty for
// every other key.
std::span<const std::size_t> priceRangeColumns(std::string_view key);

class SeriesMemo {
 public:
  // Catches up with the store and marks it clean: a new generation empties the memo, a merge
  // lowers the valid rows of every entry to the store's first dirty row. O(entries).
  void follow(CandleStore& store);

  // The series under `key` brought up to date with the store; null for a key no kernel
  // computes. The store must have been followed since it last changed.
  const indicators::DerivedSeries* series(std::string_view key, const CandleStore& store);

  // Lowest and highest value of the range-widening columns of `key` over rows first..last.
  Extremes priceRangeExtremes(std::string_view key, const CandleStore& store, long first,
                              long last);

  // The kept per-chunk extents of a column of a series held here (the column's own span, as
  // series() gave it, still up to date); null for any other column.
  const ChunkedMinMax* chunkedExtremes(std::span<const double> column) const;

  // A value of the caller's type (a whole-history analysis), computed once per state of the
  // candles (generation and revision).
  template <typename T>
  const T& memoized(std::string_view key, const CandleStore& store,
                    const std::function<T()>& compute) {
    auto& slot = values_[std::string(key)];
    if (!slot.value.has_value() || slot.generation != store.generation() ||
        slot.revision != store.revision()) {
      slot = {store.generation(), store.revision(), compute()};
    }
    return std::any_cast<const T&>(slot.value);
  }

  // Emptied when sketch mode opens or closes, a coin tab is chosen or a preset applied.
  void clear();
  // One key dropped when new data arrive for it.
  void erase(std::string_view key);

  bool holds(std::string_view key) const;
  // How many series were started from row 0 (a new entry, or a new generation).
  std::size_t fullRuns() const { return fullRuns_; }

 private:
  struct Entry {
    std::unique_ptr<indicators::SeriesKernel> kernel;
    std::size_t staleFrom = 0;  // rows before it hold the values of the current candles
    std::vector<ChunkedMinMax> extents;
  };
  struct Value {
    std::uint64_t generation = 0;
    std::uint64_t revision = 0;
    std::any value;
  };
  Entry* bringUpToDate(std::string_view key, const CandleStore& store);

  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::string, Value, std::less<>> values_;
  std::uint64_t generation_ = 0;
  std::size_t fullRuns_ = 0;
};

}  // namespace chart
