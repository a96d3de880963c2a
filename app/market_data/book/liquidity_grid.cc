/*
 * Sums an order book into price buckets around the mid price and works on those grids. A grid is
 * built from a book, packed without its empty ends for storage and restored from that, summarised
 * into depth bands and largest levels, or compared with earlier grids to find large orders that
 * vanished. Buckets are numbered from price zero and a grid keeps the number of its first one as
 * base, so grids of equal bucket size can be matched by price even when the mid has moved.
 */
#include "market_data/book/liquidity_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace market_data {
namespace {

constexpr double kLn10 = 2.302585092994046;
constexpr double kBandPercentages[] = {0.5, 1.0, 2.0};
// A grid is at most this many buckets; more means a nonsensical size for the price.
constexpr int64_t kMaxBuckets = 100000;

int64_t bucketOf(double price, double size) {
  // Bucket b covers prices from b · size up to, but not including, (b + 1) · size: 100.7 at size
  // 0.5 falls into bucket 201.
  return static_cast<int64_t>(std::floor(price / size));
}

std::vector<LiquidityLevel> topLevels(const LiquidityGrid& grid, const std::vector<float>& side) {
  std::vector<size_t> indices;
  for (size_t i = 0; i < side.size(); ++i)
    if (side[i] > 0) indices.push_back(i);
  const size_t count = std::min<size_t>(3, indices.size());
  // Only the three largest need sorting. Equal sizes go by the lower index, so the order does not
  // vary between runs.
  std::partial_sort(
      indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(count), indices.end(),
      [&](size_t a, size_t b) { return side[a] > side[b] || (side[a] == side[b] && a < b); });
  std::vector<LiquidityLevel> levels;
  for (size_t k = 0; k < count; ++k) {
    const double centre = grid.centre(indices[k]);
    levels.push_back({centre, side[indices[k]], (centre - grid.mid) / grid.mid * 100});
  }
  return levels;
}

}  // namespace

// Rounds 0.05 % of the mid to 1, 2, 5 or 10 times a power of ten. A mid of 60000 gives x = 30, p =
// 10 and r = 3, so the size is 20. A mid that is NaN or not above 0 gives 1.
double niceBucketSize(double mid) {
  if (!(mid > 0)) return 1;
  const double x = mid * 0.0005;
  const double p = std::pow(10.0, std::floor(std::log(x) / kLn10));
  const double r = x / p;
  const double factor = r < 1.5 ? 1 : r < 3.5 ? 2 : r < 7.5 ? 5 : 10;
  return factor * p;
}

std::optional<LiquidityGrid> buildLiquidityGrid(const OrderBook& book, int64_t time,
                                                double bucketSize) {
  auto mid = book.midPrice();
  if (!mid || !(bucketSize > 0)) return std::nullopt;
  const double low = (1 - kLiquidityRange) * *mid;
  const double high = (1 + kLiquidityRange) * *mid;
  LiquidityGrid grid;
  grid.time = time;
  grid.mid = *mid;
  grid.bucketSize = bucketSize;
  grid.base = bucketOf(low, bucketSize);
  // Both end buckets count: a range of 95 to 105 at size 2 runs from bucket 47 to 52, which makes
  // 6.
  const int64_t count = bucketOf(high, bucketSize) - grid.base + 1;
  if (count <= 0 || count > kMaxBuckets) return std::nullopt;
  grid.bids.assign(static_cast<size_t>(count), 0.0f);
  grid.asks.assign(static_cast<size_t>(count), 0.0f);
  for (const auto& [price, quantity] : book.bids()) {
    // Stopping here relies on the bids running from the highest price down; the asks below must
    // run from the lowest up.
    if (price < low) break;
    const int64_t index = bucketOf(price, bucketSize) - grid.base;
    if (index >= 0 && index < count)
      grid.bids[static_cast<size_t>(index)] += static_cast<float>(quantity);
  }
  for (const auto& [price, quantity] : book.asks()) {
    if (price > high) break;
    const int64_t index = bucketOf(price, bucketSize) - grid.base;
    if (index >= 0 && index < count)
      grid.asks[static_cast<size_t>(index)] += static_cast<float>(quantity);
  }
  return grid;
}

// Cuts the buckets that are empty on both sides from the two ends and stores one common range,
// bids first and then asks. With 6 buckets, bids in 1 and 2 and asks in 3 and 4, first is 1 and
// sizes holds 4 bids followed by 4 asks.
StoredLiquidityGrid storeLiquidityGrid(const LiquidityGrid& grid) {
  StoredLiquidityGrid out;
  out.time = grid.time, out.mid = grid.mid, out.bucketSize = grid.bucketSize;
  out.base = grid.base, out.buckets = grid.bucketCount();
  // Anything but a zero is kept, so a bad size stays where a check of the grid finds it.
  const auto holds = [&grid](size_t i) {
    // The mask drops the sign bit, so +0 and −0 both count as empty, while NaN and negative sizes
    // do not.
    return (std::bit_cast<std::uint32_t>(grid.bids[i]) |
            std::bit_cast<std::uint32_t>(grid.asks[i])) &
           0x7FFFFFFFu;
  };
  size_t first = 0, end = grid.bucketCount();
  while (first < end && !holds(first)) ++first;
  while (end > first && !holds(end - 1)) --end;
  // For a grid without sizes, first equals the bucket count and nothing is stored.
  out.first = first;
  out.sizes.reserve(2 * (end - first));
  out.sizes.insert(out.sizes.end(), grid.bids.begin() + static_cast<std::ptrdiff_t>(first),
                   grid.bids.begin() + static_cast<std::ptrdiff_t>(end));
  out.sizes.insert(out.sizes.end(), grid.asks.begin() + static_cast<std::ptrdiff_t>(first),
                   grid.asks.begin() + static_cast<std::ptrdiff_t>(end));
  return out;
}

LiquidityGrid restoreLiquidityGrid(const StoredLiquidityGrid& stored) {
  LiquidityGrid grid;
  grid.time = stored.time, grid.mid = stored.mid, grid.bucketSize = stored.bucketSize;
  grid.base = stored.base;
  // The full length is zeroed first, which brings back the ends that were cut; the kept range is
  // then copied to its old place.
  grid.bids.assign(stored.buckets, 0.0f);
  grid.asks.assign(stored.buckets, 0.0f);
  std::copy_n(stored.bids(), stored.kept(),
              grid.bids.begin() + static_cast<std::ptrdiff_t>(stored.first));
  std::copy_n(stored.asks(), stored.kept(),
              grid.asks.begin() + static_cast<std::ptrdiff_t>(stored.first));
  return grid;
}

double medianLevelQuantity(const LiquidityGrid& grid) {
  std::vector<float> positive;
  positive.reserve(grid.bids.size() + grid.asks.size());
  for (float q : grid.bids)
    if (q > 0) positive.push_back(q);
  for (float q : grid.asks)
    if (q > 0) positive.push_back(q);
  if (positive.empty()) return 0;
  // The median runs over the filled buckets of both sides together. For an even number it is the
  // upper of the middle two: 1, 2, 3, 4 gives 3.
  auto middle = positive.begin() + static_cast<std::ptrdiff_t>(positive.size() / 2);
  std::nth_element(positive.begin(), middle, positive.end());
  return *middle;
}

LiquiditySummary summarizeLiquidity(const LiquidityGrid& grid, std::optional<double> spread) {
  LiquiditySummary summary;
  for (double percentage : kBandPercentages) {
    DepthBand band{percentage, 0, 0};
    if (grid.mid > 0) {
      for (size_t i = 0; i < grid.bucketCount(); ++i) {
        // A bucket counts whole or not at all, by the distance of its centre. The bands overlap:
        // the 2 % band includes what the 1 % and 0.5 % bands hold. Without a positive mid the
        // bands are still listed, with quantities of 0.
        if (std::abs(grid.centre(i) - grid.mid) / grid.mid * 100 > percentage) continue;
        band.bidQuantity += grid.bids[i];
        band.askQuantity += grid.asks[i];
      }
    }
    summary.bands.push_back(band);
  }
  if (grid.mid > 0) {
    summary.bidLevels = topLevels(grid, grid.bids);
    summary.askLevels = topLevels(grid, grid.asks);
  }
  summary.spread = spread;
  return summary;
}

std::vector<PulledLiquidityMarker> detectPulledLiquidity(
    const LiquidityGrid& previous, const LiquidityGrid& current,
    const std::vector<const LiquidityGrid*>& window, double multiple) {
  std::vector<PulledLiquidityMarker> markers;
  // Sizes are only comparable between buckets of equal width; the bases may differ.
  if (previous.bucketSize != current.bucketSize) return markers;
  const double median = medianLevelQuantity(previous);
  if (!(median > 0)) return markers;
  // With a median of 4 and a multiple of 5, a bucket must have held at least 20 in the previous
  // grid and 10 in every grid of the window.
  const double threshold = median * multiple;
  const double low = std::min(previous.mid, current.mid);
  const double high = std::max(previous.mid, current.mid);
  const double size = previous.bucketSize;
  for (int side = 0; side < 2; ++side) {
    const auto& before = side == 0 ? previous.bids : previous.asks;
    for (size_t i = 0; i < previous.bids.size(); ++i) {
      const double q = before[i];
      if (!(q >= threshold)) continue;
      const double centre = previous.centre(i);
      // Near the path of the price an order may have been filled instead of withdrawn, so two
      // buckets on either side are left out. Mids of 100 and 102 at size 1 exclude centres from 98
      // to 104.
      if (low - 2 * size <= centre && centre <= high + 2 * size) continue;
      // Outside the current grid it is unknown what is left, so such a bucket gives no marker.
      const int64_t j = bucketOf(centre, current.bucketSize) - current.base;
      if (j < 0 || j >= static_cast<int64_t>(current.bids.size())) continue;
      bool persisted = true;
      for (const auto* earlier : window) {
        // A grid with another bucket size, or one that does not reach this price, counts as not
        // holding the order. An empty window passes every bucket.
        const int64_t k = earlier->bucketSize == previous.bucketSize
                              ? bucketOf(centre, earlier->bucketSize) - earlier->base
                              : -1;
        if (k < 0 || k >= static_cast<int64_t>(earlier->bids.size()) ||
            !((side == 0 ? earlier->bids : earlier->asks)[static_cast<size_t>(k)] >=
              threshold / 2)) {
          persisted = false;
          break;
        }
      }
      if (!persisted) continue;
      const double now = (side == 0 ? current.bids : current.asks)[static_cast<size_t>(j)];
      // At most a fifth may be left: 50 before needs 10 or less now.
      if (now <= 0.2 * q) markers.push_back({current.time, centre});
    }
  }
  return markers;
}

}  // namespace market_data
