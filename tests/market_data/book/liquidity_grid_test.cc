// The liquidity grid, its summary, pulled-liquidity markers and the sampled history.

#include "market_data/book/liquidity_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "market_data/book/liquidity_history.h"

namespace {

using market_data::LiquidityGrid;
using market_data::LiquidityHistory;
using market_data::OrderBook;

// The two sides are pasted in as raw JSON arrays. The book returned holds a snapshot but no
// applied event, so LiquidityHistory refuses to sample it until applyOne has run.
OrderBook bookOf(const std::string& bids, const std::string& asks, int64_t id = 10) {
  OrderBook book;
  book.applyDepthSnapshot(nlohmann::json::parse(R"({"lastUpdateId":)" + std::to_string(id) +
                                                R"(,"bids":)" + bids + R"(,"asks":)" + asks + "}"));
  return book;
}

// Applies an event without price changes, which puts the book in sync and raises its id by one,
// from 10 to 11 for a default bookOf. The book must already hold a snapshot, because the id is
// dereferenced.
void applyOne(OrderBook& book) {
  const auto id = *book.lastUpdateId();
  ASSERT_EQ(book.applyDepthUpdate({id, id + 1, 0, {}, {}}), market_data::ApplyResult::applied);
}

// A grid of `count` buckets of size 1 starting at `base`, mid price `mid`.
LiquidityGrid gridOf(int64_t time, double mid, int64_t base, std::vector<float> bids,
                     std::vector<float> asks = {}) {
  // Both sides need the same number of buckets, so asks left out become zeros to match the bids.
  if (asks.empty()) asks.assign(bids.size(), 0.0f);
  return {time, mid, 1.0, base, std::move(bids), std::move(asks)};
}

TEST(NiceBucketSize, OneTwoFiveSeries) {
  // Sizes are 1, 2 or 5 times a power of ten, such as 0.0002 for a price of 0.5. Zero and negative
  // prices give 1, so the result stays usable as a divisor.
  const std::pair<double, double> cases[] = {{60000, 20}, {3000, 2}, {0.5, 0.0002}, {100000, 50},
                                             {15000, 10}, {0, 1},    {-5, 1}};
  for (auto [mid, size] : cases) EXPECT_DOUBLE_EQ(market_data::niceBucketSize(mid), size) << mid;
}

TEST(LiquidityGrid, BinsTheBookAroundTheMidPrice) {
  // Mid price 60,000: 301 buckets of 20 from 57,000.
  auto book = bookOf(R"([["59990","1"],["59985","2"],["57000","4"],["56999.99","8"]])",
                     R"([["60010","3"],["63000","5"],["63000.01","9"]])");
  auto grid = market_data::buildLiquidityGrid(book, 7, market_data::niceBucketSize(60000));
  ASSERT_TRUE(grid);
  // The base is a bucket number, not a price: 57,000 / 20 = 2850. The range up to 63,000 spans 300
  // buckets, and one more holds 63,000 itself, hence 301.
  EXPECT_EQ(grid->base, 2850);
  EXPECT_EQ(grid->bucketCount(), 301u);
  EXPECT_EQ(grid->asks.size(), 301u);
  // Index 149 covers 59,980 up to 60,000, where the bids at 59,985 and 59,990 add up to 2 + 1.
  EXPECT_FLOAT_EQ(grid->bids[(59980 - 57000) / 20], 3) << "two bids in one bucket";
  EXPECT_FLOAT_EQ(grid->bids[0], 4) << "a bid at exactly 95 % is included";
  float bidTotal = 0, askTotal = 0;
  for (float q : grid->bids) bidTotal += q;
  for (float q : grid->asks) askTotal += q;
  // 1 + 2 + 4, without the 8 at 56,999.99. The asks likewise give 3 + 5 and leave out the 9 just
  // above 63,000.
  EXPECT_FLOAT_EQ(bidTotal, 7) << "the bid below 95 % ends the walk";
  EXPECT_FLOAT_EQ(askTotal, 8);
  // Without bids there is no mid price to centre the grid on, so no grid comes back; a bucket size
  // of zero is refused in the same way.
  EXPECT_FALSE(market_data::buildLiquidityGrid(bookOf("[]", R"([["1","1"]])"), 7, 1));
  EXPECT_FALSE(market_data::buildLiquidityGrid(book, 7, 0));
}

TEST(LiquidityGrid, MedianAndSummary) {
  // Eleven buckets from 95, so bucket i has its centre at 95.5 + i. With all of them zero the
  // median has nothing to rank and is 0.
  auto grid = gridOf(1, 100, 95, std::vector<float>(11, 0.0f));
  EXPECT_EQ(market_data::medianLevelQuantity(grid), 0);
  grid.bids = {0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0};  // centre 99.5
  grid.bids[1] = 1;                               // centre 96.5
  grid.asks = {0, 0, 0, 0, 0, 5, 2, 0, 0, 0, 0};  // centres 100.5, 101.5
  EXPECT_EQ(market_data::medianLevelQuantity(grid), 5) << "the upper middle of 1, 2, 5, 8";
  // The spread is passed in, as a grid no longer holds the exact best prices, and comes back
  // unchanged in the summary.
  auto summary = market_data::summarizeLiquidity(grid, 0.5);
  ASSERT_EQ(summary.bands.size(), 3u);
  EXPECT_EQ(summary.bands[0].bidQuantity, 8);
  // The ask at 100.5 is 0.5 % from the mid price and counts in the first band; the one at 101.5 is
  // 1.5 % away and does not. The last band takes both, 5 + 2 = 7.
  EXPECT_EQ(summary.bands[0].askQuantity, 5);
  EXPECT_EQ(summary.bands[2].askQuantity, 7);
  ASSERT_EQ(summary.askLevels.size(), 2u) << "only two positive ask buckets";
  EXPECT_EQ(summary.askLevels[0].price, 100.5);
  EXPECT_DOUBLE_EQ(summary.askLevels[0].distancePercent, 0.5);
  ASSERT_EQ(summary.bidLevels.size(), 2u);
  // Distances are signed, negative below the mid price: (96.5 - 100) / 100 is -3.5 %.
  EXPECT_DOUBLE_EQ(summary.bidLevels[1].distancePercent, -3.5);
  EXPECT_EQ(summary.spread, 0.5);
}

TEST(PulledLiquidity, AWallThatRestedAndVanishedFarFromThePrice) {
  // Buckets of 1 from 0; a wall of 600 at bucket 10 (centre 10.5), median 100, multiple 5.
  auto withWall = [](int64_t time, float wall) {
    // The other 39 buckets of 100 hold the median at 100 whatever the wall is, so a wall of 600
    // clears 5 times the median.
    std::vector<float> bids(40, 100.0f);
    bids[10] = wall;
    return gridOf(time, 30, 0, bids);
  };
  struct Case {
    const char* name;
    // windowWall is the wall in the five grids before the previous one, and newest is what is left
    // in the current one. Of 600, a rest of 100 is 16.7 % and counts as pulled, while 130 is 21.7
    // % and does not.
    float windowWall, newest;
    double previousMid;
    size_t markers;
  } cases[] = {
      {"pulled", 250, 100, 30, 1},
      {"kept more than 20 %", 250, 130, 30, 0},
      {"not resting before", 249, 100, 30, 0},
      {"price moved near it", 250, 100, 12, 0},
  };
  for (const auto& c : cases) {
    std::vector<LiquidityGrid> window;
    for (int i = 0; i < 5; ++i) window.push_back(withWall(i, c.windowWall));
    std::vector<const LiquidityGrid*> pointers;
    // The addresses are taken once the window is complete, because push_back may move the grids
    // while it is still growing.
    for (auto& grid : window) pointers.push_back(&grid);
    auto previous = withWall(5, 600);
    // Only the previous grid's mid price changes between the cases. At 12 it is 1.5 from the
    // wall's centre of 10.5, too near for a marker; at 30 it is 19.5 away.
    previous.mid = c.previousMid;
    auto current = withWall(6, c.newest);
    auto markers = market_data::detectPulledLiquidity(previous, current, pointers, 5);
    ASSERT_EQ(markers.size(), c.markers) << c.name;
    if (c.markers) {
      EXPECT_EQ(markers[0], (market_data::PulledLiquidityMarker{6, 10.5})) << c.name;
    }
  }
  auto previous = withWall(5, 600);
  auto other = withWall(6, 100);
  // With different sizes the same index stands for different prices, so comparing bucket by bucket
  // would mean nothing, and no marker is expected.
  other.bucketSize = 2;
  EXPECT_TRUE(market_data::detectPulledLiquidity(previous, other, {}, 5).empty())
      << "grids of different bucket sizes";
}

TEST(StoredLiquidityGrid, KeepsTheBucketsWithDepthAndGivesTheGridBack) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<float> bids, asks;
    // The kept span runs from the first to the last bucket that is not zero on either side. Bids
    // at 2 and 4 with an ask at 3 give first 2 and kept 3.
    size_t first, kept;
  };
  const Case cases[] = {
      {"depth inside", {0, 0, 1, 0, 2, 0}, {0, 0, 0, 3, 0, 0}, 2, 3},
      {"depth at both ends", {1, 0, 0}, {0, 0, 4}, 0, 3},
      {"no depth", {0, 0, 0}, {0, 0, 0}, 3, 0},
      {"minus zero holds nothing", {-0.0f, 0, 5}, {0, -0.0f, 0}, 2, 1},
      {"a bad size is kept for the checks", {0, nan, 0}, {0, 0, 0}, 1, 1},
      {"a negative size too", {0, 0, 0}, {-1, 0, 0}, 0, 1},
  };
  for (const auto& c : cases) {
    const auto grid = gridOf(7, 10, 9, c.bids, c.asks);
    const auto stored = market_data::storeLiquidityGrid(grid);
    EXPECT_EQ(stored.bucketCount(), c.bids.size()) << c.name;
    EXPECT_EQ(stored.kept(), c.kept) << c.name;
    if (c.kept) {
      EXPECT_EQ(stored.first, c.first) << c.name;
    }
    const auto back = market_data::restoreLiquidityGrid(stored);
    EXPECT_EQ(std::tie(back.time, back.mid, back.bucketSize, back.base),
              std::tie(grid.time, grid.mid, grid.bucketSize, grid.base))
        << c.name;
    ASSERT_EQ(back.bids.size(), grid.bids.size()) << c.name;
    ASSERT_EQ(back.asks.size(), grid.asks.size()) << c.name;
    // NaN never equals itself, so two of them are matched explicitly. Minus zero equals zero, so a
    // dropped minus zero may come back as plain zero.
    const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (size_t i = 0; i < grid.bids.size(); ++i) {
      EXPECT_TRUE(same(back.bids[i], grid.bids[i])) << c.name << " bid " << i;
      EXPECT_TRUE(same(back.asks[i], grid.asks[i])) << c.name << " ask " << i;
    }
  }
}

TEST(LiquidityHistory, KeepsTheNewestGridWhole) {
  LiquidityHistory history;
  EXPECT_EQ(history.newest(), nullptr);
  auto book = bookOf(R"([["99","1"]])", R"([["101","2"]])");
  applyOne(book);
  ASSERT_TRUE(history.sampleLiquidity(book, 1));
  ASSERT_TRUE(history.sampleLiquidity(book, 2));
  const auto* newest = history.newest();
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->time, 2);
  const auto& kept = history.grids().back();
  EXPECT_LT(kept.kept(), kept.bucketCount()) << "only the buckets from the bid to the ask";
  EXPECT_EQ(market_data::restoreLiquidityGrid(kept).bids, newest->bids);
  EXPECT_EQ(market_data::restoreLiquidityGrid(kept).asks, newest->asks);

  // Older grids put into an empty history: the newest of them.
  LiquidityHistory older;
  // Time 20 is listed before time 10, so taking the last element of the list as the newest would
  // fail here.
  older.prependGrids({gridOf(20, 10, 9, {1, 2}), gridOf(10, 10, 9, {3, 4})});
  ASSERT_NE(older.newest(), nullptr);
  EXPECT_EQ(older.newest()->time, 20);
  EXPECT_EQ(older.newest()->bids, (std::vector<float>{1, 2}));
  older.prependGrids({gridOf(5, 10, 9, {5, 6})});
  EXPECT_EQ(older.newest()->time, 20) << "older grids leave the newest";
}

TEST(LiquidityHistory, SamplesOnlyABookInSyncAndKeepsItsBounds) {
  LiquidityHistory history;
  auto book = bookOf(R"([["99","1"]])", R"([["101","1"]])");
  EXPECT_FALSE(history.sampleLiquidity(book, 1)) << "no event applied since the snapshot";
  applyOne(book);
  // One sample more than the history holds, with times 0 to 2160; the front moving to 1 shows that
  // exactly one grid went. At the stream's five-second sampling, 2160 grids cover three hours.
  for (int64_t t = 0; t < 2161; ++t) ASSERT_TRUE(history.sampleLiquidity(book, t));
  EXPECT_EQ(history.grids().size(), LiquidityHistory::kMaxGrids);
  EXPECT_EQ(history.grids().front().time, 1) << "the 2161st grid removed the oldest";
  EXPECT_EQ(history.bucketSize(), 0.05);
  ASSERT_TRUE(history.summary());
  EXPECT_EQ(history.summary()->spread, 2);
}

TEST(LiquidityHistory, MarksPulledWallsButNotAcrossANewSnapshot) {
  // These three asks and the three bids near the price keep the median at 100, so the 600 at 95.5
  // stands out as a wall.
  const std::string asks = R"([["101","100"],["101.2","100"],["101.4","100"]])";
  const std::string wall = R"([["99","100"],["98.8","100"],["98.6","100"],["95.5","600"]])";
  const std::string pulled = R"([["99","100"],["98.8","100"],["98.6","100"],["95.5","50"]])";
  auto snapshot = [&](const std::string& bids, int64_t id) {
    return nlohmann::json::parse(R"({"lastUpdateId":)" + std::to_string(id) + R"(,"bids":)" + bids +
                                 R"(,"asks":)" + asks + "}");
  };
  for (bool resnapshot : {false, true}) {
    LiquidityHistory history;
    OrderBook book;
    book.applyDepthSnapshot(snapshot(wall, 10));
    applyOne(book);
    // Six samples are needed: the last serves as the previous grid and the five before it show
    // that the wall had rested.
    for (int64_t t = 0; t < 6; ++t) ASSERT_TRUE(history.sampleLiquidity(book, t));
    if (resnapshot) {
      // The wall shrinks to the same 50 as in the other branch, but through a new snapshot. Depth
      // that differs between two snapshots is no proof that an order was pulled, so no marker may
      // appear.
      book.applyDepthSnapshot(snapshot(pulled, 20));
      applyOne(book);
    } else {
      // Continues from id 11, where applyOne left the book; another previous id would break the
      // chain and the event would not be applied.
      ASSERT_EQ(book.applyDepthUpdate({12, 12, 11, {{95.5, 50}}, {}}),
                market_data::ApplyResult::applied);
    }
    ASSERT_TRUE(history.sampleLiquidity(book, 6));
    EXPECT_EQ(history.markers().size(), resnapshot ? 0u : 1u) << resnapshot;
    if (!resnapshot) {
      EXPECT_EQ(history.markers().front().time, 6);
    }
  }
}

TEST(LiquidityHistory, KeepsAtMostTwoHundredMarkers) {
  // A wall that comes and goes every sample far below the price.
  LiquidityHistory history;
  OrderBook book;
  std::string bids = "[";
  // Twenty bids of 1 from 99.0 down to 97.1 keep the median at 1 whether or not the walls are
  // there.
  for (int k = 0; k < 20; ++k) bids += R"([")" + std::to_string(99 - k * 0.1) + R"(","1"],)";
  // Overwrites the trailing comma of the loop with the closing bracket.
  bids.back() = ']';
  book.applyDepthSnapshot(
      nlohmann::json::parse(R"({"lastUpdateId":1,"bids":)" + bids + R"(,"asks":[["101","1"]]})"));
  applyOne(book);
  // Matches the book after applyOne, 1 + 1. The helper below sends id + 1 with id as the previous
  // one and then steps on, so the two must not drift apart.
  int64_t id = 2;
  auto set = [&](std::vector<market_data::PriceLevel> bids) {
    ASSERT_EQ(book.applyDepthUpdate({id + 1, id + 1, id, std::move(bids), {}}),
              market_data::ApplyResult::applied);
    ++id;
  };
  std::vector<market_data::PriceLevel> walls;
  for (int k = 0; k < 3; ++k) walls.push_back({96.0 - k, 600});
  int64_t t = 0;
  while (history.markers().size() < LiquidityHistory::kMaxMarkers) {
    set(walls);
    for (int i = 0; i < 6; ++i) history.sampleLiquidity(book, t++);
    // A zero quantity deletes the level from the book; the walls are set back to 600 afterwards
    // for the next round.
    for (auto& wall : walls) wall.quantity = 0;
    set(walls);
    for (auto& wall : walls) wall.quantity = 600;
    history.sampleLiquidity(book, t++);
  }
  // A copy, not a reference, because the samples below push this marker out of the history.
  const auto oldest = history.markers().front();
  set(walls);
  for (int i = 0; i < 6; ++i) history.sampleLiquidity(book, t++);
  for (auto& wall : walls) wall.quantity = 0;
  set(walls);
  history.sampleLiquidity(book, t++);
  EXPECT_EQ(history.markers().size(), LiquidityHistory::kMaxMarkers);
  // The size alone would also hold if new markers were refused at the limit; a different front
  // shows that the oldest made room.
  EXPECT_NE(history.markers().front(), oldest);
}

}  // namespace
