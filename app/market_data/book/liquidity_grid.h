#pragma once
// The order book binned into equal price buckets over ±5 % around the mid price, and what is
// read from it: depth bands, the largest levels, and large levels that were pulled.

#include <cstdint>
#include <optional>
#include <vector>

#include "market_data/book/order_book.h"

namespace market_data {

struct LiquidityGrid {
  int64_t time = 0;  // ms since the epoch
  double mid = 0;
  double bucketSize = 1;
  int64_t base = 0;  // bucket i spans [(base + i) * size, (base + i + 1) * size)
  std::vector<float> bids;
  std::vector<float> asks;  // as long as bids

  size_t bucketCount() const { return bids.size(); }
  double centre(size_t i) const {
    return (static_cast<double>(base) + static_cast<double>(i) + 0.5) * bucketSize;
  }
};

// A grid as a history keeps it: only the run of buckets from the first to the last that holds
// anything on either side, for a book's depth seldom fills the ±5 %; the buckets outside it
// hold nothing. Gives back the same grid, so it is not a lossy form.
struct StoredLiquidityGrid {
  int64_t time = 0;
  double mid = 0;
  double bucketSize = 1;
  int64_t base = 0;
  size_t buckets = 0;        // of the whole grid
  size_t first = 0;          // the first bucket kept
  std::vector<float> sizes;  // the kept bids, then as many asks

  size_t bucketCount() const { return buckets; }
  size_t kept() const { return sizes.size() / 2; }
  const float* bids() const { return sizes.data(); }
  const float* asks() const { return sizes.data() + kept(); }
};

struct DepthBand {
  double percentage = 0;
  double bidQuantity = 0;
  double askQuantity = 0;
};

struct LiquidityLevel {
  double price = 0;  // bucket centre
  double quantity = 0;
  double distancePercent = 0;  // negative below the mid price
};

struct LiquiditySummary {
  std::vector<DepthBand> bands;  // 0.5, 1 and 2 %
  std::vector<LiquidityLevel> bidLevels;
  std::vector<LiquidityLevel> askLevels;
  std::optional<double> spread;
};

struct PulledLiquidityMarker {
  int64_t time = 0;  // of the grid in which the level had vanished
  double price = 0;  // bucket centre
  bool operator==(const PulledLiquidityMarker&) const = default;
};

inline constexpr double kLiquidityRange = 0.05;

// 0.05 % of the mid price rounded onto the 1-2-5 series; 1 for a mid price of 0 or less.
double niceBucketSize(double mid);
// None when either side is empty or the size is not positive.
std::optional<LiquidityGrid> buildLiquidityGrid(const OrderBook& book, int64_t time,
                                                double bucketSize);
// The two sides must be as long as each other.
StoredLiquidityGrid storeLiquidityGrid(const LiquidityGrid& grid);
LiquidityGrid restoreLiquidityGrid(const StoredLiquidityGrid& stored);
double medianLevelQuantity(const LiquidityGrid& grid);
LiquiditySummary summarizeLiquidity(const LiquidityGrid& grid, std::optional<double> spread);
// `window` holds the grids before `previous`, oldest first.
std::vector<PulledLiquidityMarker> detectPulledLiquidity(
    const LiquidityGrid& previous, const LiquidityGrid& current,
    const std::vector<const LiquidityGrid*>& window, double multiple);

}  // namespace market_data
