#pragma once
// What a depth stream keeps of its liquidity samples: three hours of grids (stored cut to the
// buckets that hold depth, the newest also whole), the pulled-liquidity markers, the bucket size
// fixed by the first sample, and the summary of the newest grid.

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "market_data/book/liquidity_grid.h"
#include "market_data/book/order_book.h"

namespace market_data {

class LiquidityHistory {
 public:
  static constexpr size_t kMaxGrids = 2160;
  static constexpr size_t kMaxMarkers = 200;
  static constexpr size_t kPersistenceWindow = 5;
  static constexpr double kDefaultPulledMultiple = 5.0;

  // One sample of the book at `time`; false when nothing was sampled (book not in sync, a side
  // empty).
  bool sampleLiquidity(const OrderBook& book, int64_t time);

  const std::deque<StoredLiquidityGrid>& grids() const { return grids_; }
  // The newest grid whole; none before the first.
  const LiquidityGrid* newest() const { return newest_ ? &*newest_ : nullptr; }
  const std::deque<PulledLiquidityMarker>& markers() const { return markers_; }
  const std::optional<LiquiditySummary>& summary() const { return summary_; }
  std::optional<double> bucketSize() const { return bucketSize_; }
  double pulledMultiple() const { return pulledMultiple_; }
  void setPulledMultiple(double multiple) { pulledMultiple_ = multiple; }

  // Older grids (the service's stored history) put in front in time order: only those older
  // than every held grid and of the stream's bucket size (within 1e-9 of it, then taken as
  // it); the last one fixes the size when none is set yet. The oldest are dropped past the
  // limit. How many were put in.
  size_t prependGrids(const std::vector<LiquidityGrid>& older);

 private:
  std::deque<StoredLiquidityGrid> grids_;  // oldest first
  std::optional<LiquidityGrid> newest_;
  std::deque<PulledLiquidityMarker> markers_;
  std::optional<double> bucketSize_;
  std::optional<int64_t> lastSampledSnapshotVersion_;
  std::optional<LiquiditySummary> summary_;
  double pulledMultiple_ = kDefaultPulledMultiple;
};

}  // namespace market_data
