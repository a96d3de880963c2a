/*
 * Keeps a bounded series of liquidity grids, with markers for pulled liquidity and a summary of
 * the latest sample. All grids share one bucket size, set once by whichever comes first, a sample
 * or a prepended grid, so they stay comparable. Samples join at the back and push out the oldest;
 * older grids join at the front only while there is room.
 */
#include "market_data/liquidity_history.h"

namespace market_data {

bool LiquidityHistory::sampleLiquidity(const OrderBook& book, int64_t time) {
  if (!book.appliedSinceSnapshot()) return false;
  auto mid = book.midPrice();
  if (!mid) return false;
  if (!bucketSize_) bucketSize_ = niceBucketSize(*mid);
  auto grid = buildLiquidityGrid(book, time, *bucketSize_);
  if (!grid) return false;
  // After a reload, a difference between grids may come from the new snapshot, so pulled liquidity
  // is not looked for.
  const bool newSnapshot =
      lastSampledSnapshotVersion_ && *lastSampledSnapshotVersion_ != book.snapshotVersion();
  lastSampledSnapshotVersion_ = book.snapshotVersion();
  if (!newSnapshot && grids_.size() > kPersistenceWindow) {
    std::vector<const LiquidityGrid*> window;
    // The newest grid is passed on its own; the window is the kPersistenceWindow grids before it,
    // and the size test above keeps the start index from wrapping below 0.
    const size_t previous = grids_.size() - 1;
    for (size_t i = previous - kPersistenceWindow; i < previous; ++i) window.push_back(&grids_[i]);
    for (auto& marker : detectPulledLiquidity(grids_.back(), *grid, window, pulledMultiple_)) {
      markers_.push_back(marker);
      while (markers_.size() > kMaxMarkers) markers_.pop_front();
    }
  }
  std::optional<double> spread;
  if (auto bid = book.bestBid(), ask = book.bestAsk(); bid && ask) spread = *ask - *bid;
  // Must come before the grid is moved into `grids_`.
  summary_ = summarizeLiquidity(*grid, spread);
  grids_.push_back(std::move(*grid));
  while (grids_.size() > kMaxGrids) grids_.pop_front();
  return true;
}

size_t LiquidityHistory::prependGrids(const std::vector<LiquidityGrid>& older) {
  size_t taken = 0;
  // Taken from the back, so {A, B, C} ends up in front as A, B, C, and a full history leaves out
  // the oldest.
  for (auto it = older.rbegin(); it != older.rend(); ++it) {
    if (!(it->bucketSize > 0) || it->asks.size() != it->bids.size()) continue;
    if (!bucketSize_) bucketSize_ = it->bucketSize;
    if (it->bucketSize != *bucketSize_) continue;
    if (grids_.size() >= kMaxGrids) break;
    grids_.push_front(*it);
    ++taken;
  }
  return taken;
}

}  // namespace market_data
