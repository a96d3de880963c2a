#include "market_data/book/liquidity_history.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace market_data {

bool LiquidityHistory::sampleLiquidity(const OrderBook& book, int64_t time) {
  if (!book.appliedSinceSnapshot()) return false;
  auto mid = book.midPrice();
  if (!mid) return false;
  if (!bucketSize_) bucketSize_ = niceBucketSize(*mid);
  auto grid = buildLiquidityGrid(book, time, *bucketSize_);
  if (!grid) return false;
  const bool newSnapshot =
      lastSampledSnapshotVersion_ && *lastSampledSnapshotVersion_ != book.snapshotVersion();
  lastSampledSnapshotVersion_ = book.snapshotVersion();
  if (!newSnapshot && grids_.size() > kPersistenceWindow) {
    std::vector<LiquidityGrid> earlier;
    std::vector<const LiquidityGrid*> window;
    const size_t previous = grids_.size() - 1;
    for (size_t i = previous - kPersistenceWindow; i < previous; ++i)
      earlier.push_back(restoreLiquidityGrid(grids_[i]));
    for (const auto& g : earlier) window.push_back(&g);
    for (auto& marker : detectPulledLiquidity(*newest_, *grid, window, pulledMultiple_)) {
      markers_.push_back(marker);
      while (markers_.size() > kMaxMarkers) markers_.pop_front();
    }
  }
  std::optional<double> spread;
  if (auto bid = book.bestBid(), ask = book.bestAsk(); bid && ask) spread = *ask - *bid;
  summary_ = summarizeLiquidity(*grid, spread);
  grids_.push_back(storeLiquidityGrid(*grid));
  newest_ = std::move(grid);
  while (grids_.size() > kMaxGrids) grids_.pop_front();
  return true;
}

size_t LiquidityHistory::prependGrids(const std::vector<LiquidityGrid>& older) {
  if (older.empty()) return 0;
  if (!bucketSize_) {
    const double last = older.back().bucketSize;
    if (!(last > 0) || !std::isfinite(last)) return 0;
    bucketSize_ = last;
  }
  const double reference = *bucketSize_;
  std::vector<StoredLiquidityGrid> kept;
  for (const auto& grid : older) {
    if (!(std::fabs(grid.bucketSize - reference) <= 1e-9 * reference)) continue;
    if (grid.asks.size() != grid.bids.size()) continue;
    if (!grids_.empty() && grid.time >= grids_.front().time) continue;
    kept.push_back(storeLiquidityGrid(grid));
    kept.back().bucketSize = reference;
  }
  std::stable_sort(
      kept.begin(), kept.end(),
      [](const StoredLiquidityGrid& a, const StoredLiquidityGrid& b) { return a.time < b.time; });
  const bool wasEmpty = grids_.empty();
  grids_.insert(grids_.begin(), std::make_move_iterator(kept.begin()),
                std::make_move_iterator(kept.end()));
  while (grids_.size() > kMaxGrids) grids_.pop_front();
  if (wasEmpty && !grids_.empty()) newest_ = restoreLiquidityGrid(grids_.back());
  return kept.size();
}

}  // namespace market_data
