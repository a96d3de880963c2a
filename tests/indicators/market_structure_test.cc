// TD setup counts, the latest swing points and the support and resistance zones.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "indicators/support_resistance.h"
#include "indicators/swing_points.h"
#include "indicators/td_sequential.h"

namespace {

TEST(TdSequential, ARunShowsOneToNineThenThirteen) {
  // Five rising closes, then fourteen falling ones; the first fall is a price flip.
  std::vector<double> closes = {100, 100.1, 100.2, 100.3, 100.4};
  for (int k = 0; k < 14; ++k) closes.push_back(99 - k);
  const auto raw = indicators::computeTdSequential(closes);
  const auto shown = indicators::tdDisplayCounts(closes);
  const std::vector<int> rawDown = {0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  const std::vector<int> shownDown = {0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 13, 0};
  EXPECT_EQ(raw.downCounts, rawDown);
  EXPECT_EQ(shown.downCounts, shownDown);
  // The up run starts at j = 4 without a flip test and ends when the fall begins.
  EXPECT_EQ(raw.upCounts[4], 1);
  EXPECT_EQ(raw.upCounts[3], 0);
  EXPECT_EQ(raw.upCounts[5], 0);
}

TEST(TdSequential, RunsNeedAFlipAndEndOnAnEqualClose) {
  // Falling from the start: j = 4 starts a run; after an equal close a new run needs a flip.
  const std::vector<double> closes = {10, 9, 8, 7, 6, 5, 5, 3, 2, 1};
  const auto raw = indicators::computeTdSequential(closes);
  const std::vector<int> down = {0, 0, 0, 0, 1, 2, 3, 4, 5, 6};
  EXPECT_EQ(raw.downCounts, down);  // close 5 at j = 6 is still below close[2] = 8
  const std::vector<double> equal = {10, 9, 8, 7, 6, 9, 7, 9.5, 5};
  const auto ended = indicators::computeTdSequential(equal);
  EXPECT_EQ(ended.downCounts[4], 1);
  EXPECT_EQ(ended.downCounts[5], 0);  // 9 equals close[1]: both runs end
  EXPECT_EQ(ended.downCounts[6], 0);  // below close[2], but close[5] = 9 is no flip over 9
  EXPECT_EQ(ended.upCounts[7], 1);
  EXPECT_EQ(ended.downCounts[8], 1);  // the flip: close[7] = 9.5 above close[3] = 7
  const struct {
    int count, shown;
  } displays[] = {{0, 0}, {1, 1}, {9, 9}, {10, 0}, {12, 0}, {13, 13}, {14, 0}, {26, 0}};
  for (const auto& d : displays) EXPECT_EQ(indicators::tdDisplayCount(d.count), d.shown);
}

TEST(SwingPoints, TheLatestOfEachWithinTheScannedCandles) {
  const std::vector<double> seven = {1, 2, 3, 9, 3, 2, 1};
  EXPECT_FALSE(indicators::latestSwingPoints(seven, seven).high);

  const std::vector<double> highs = {1, 2, 3, 9, 3, 2, 1, 0}, lows = {5, 4, 3, 0, 3, 4, 5, 6};
  const auto points = indicators::latestSwingPoints(highs, lows);
  ASSERT_TRUE(points.high && points.low);
  EXPECT_EQ(*points.high, (indicators::SwingPoint{3, 9}));
  EXPECT_EQ(*points.low, (indicators::SwingPoint{3, 0}));
  EXPECT_FALSE(indicators::latestSwingPoints(highs, std::span(lows).first(7)).low);

  // Equal highs do not disqualify; the later candle wins the backward scan.
  const std::vector<double> twin = {1, 2, 3, 9, 9, 2, 1, 0, 0, 0};
  EXPECT_EQ(indicators::latestSwingPoints(twin, twin).high->index, 4u);
}

// Slowly rising highs and falling lows, so only the planted peaks and troughs are pivots.
struct Structure {
  std::vector<double> highs, lows, closes;
  explicit Structure(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      highs.push_back(100 + 0.01 * static_cast<double>(i));
      lows.push_back(90 - 0.01 * static_cast<double>(i));
      closes.push_back(95);
    }
  }
};

TEST(SupportResistanceZones, NeedThirtyCandlesAndTwoTouches) {
  Structure s(30);
  s.highs[10] = 112;
  s.highs[22] = 112.2;
  EXPECT_TRUE(indicators::supportResistanceZones(std::span(s.highs).first(29),
                                                 std::span(s.lows).first(29),
                                                 std::span(s.closes).first(29))
                  .empty());
  const auto zones = indicators::supportResistanceZones(s.highs, s.lows, s.closes);
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_TRUE(zones[0].resistance);
  EXPECT_EQ(zones[0].touches, 2);
  EXPECT_EQ(zones[0].rank, 1);
  EXPECT_LT(zones[0].lower, 112);
  EXPECT_GT(zones[0].upper, 112.2);

  s.highs[22] = 100.22;  // a single isolated pivot
  EXPECT_TRUE(indicators::supportResistanceZones(s.highs, s.lows, s.closes).empty());
}

TEST(SupportResistanceZones, ResistancesFirstNearestToPriceAndBrokenLevelsDropped) {
  Structure s(70);
  s.highs[10] = 130;
  s.highs[22] = 130.1;
  s.highs[34] = 112;
  s.highs[46] = 112.2;
  s.lows[12] = 80;
  s.lows[40] = 80.1;
  auto zones = indicators::supportResistanceZones(s.highs, s.lows, s.closes);
  ASSERT_EQ(zones.size(), 3u);
  EXPECT_TRUE(zones[0].resistance && zones[1].resistance && !zones[2].resistance);
  EXPECT_LT(zones[0].lower, 112);  // nearest resistance first
  EXPECT_GT(zones[1].lower, 125);
  EXPECT_EQ(zones[1].rank, 2);
  EXPECT_EQ(zones[2].rank, 1);

  // A later close far above the 112 levels breaks both of them.
  s.closes[60] = 125;
  zones = indicators::supportResistanceZones(s.highs, s.lows, s.closes);
  ASSERT_EQ(zones.size(), 2u);
  EXPECT_GT(zones[0].lower, 125);
}

}  // namespace
