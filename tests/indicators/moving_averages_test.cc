// The averaging primitives and the band and channel overlays on hand-worked cases, and the
// non-finite input that no longer poisons the rest of a series.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "indicators/moving_averages.h"
#include "series_expectations.h"

namespace {

using indicators_test::firstValue;
using indicators_test::kEmpty;
using indicators_test::seriesIs;

TEST(MovingAverages, HandWorkedCases) {
  const std::vector<double> x = {1, 2, 3, 4};
  EXPECT_TRUE(seriesIs(indicators::simpleMovingAverage(x, 3), {kEmpty, kEmpty, 2, 3}));
  EXPECT_TRUE(seriesIs(indicators::simpleMovingAverage(x, 0), {kEmpty, kEmpty, kEmpty, kEmpty}));
  EXPECT_TRUE(seriesIs(indicators::exponentialMovingAverage(x, 3), {kEmpty, kEmpty, 2, 3}));
  EXPECT_TRUE(seriesIs(indicators::exponentialMovingAverage(std::vector<double>{1, 2}, 3),
                       {kEmpty, kEmpty}));
  // k = 2 / 4: 2, then 5 x 0.5 + 2 x 0.5.
  EXPECT_TRUE(seriesIs(indicators::exponentialMovingAverage(std::vector<double>{1, 2, 3, 5}, 3),
                       {kEmpty, kEmpty, 2, 3.5}));
}

TEST(MovingAverages, NonFiniteInputEmptiesOnlyTheWindowsThatHoldIt) {
  std::vector<double> x(12);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i);
  x[5] = NAN;
  // Windows of 3 holding index 5 are 5, 6, 7; from 8 on the sum is rebuilt.
  EXPECT_TRUE(seriesIs(indicators::simpleMovingAverage(x, 3),
                       {kEmpty, kEmpty, 1, 2, 3, kEmpty, kEmpty, kEmpty, 7, 8, 9, 10}));
  x[5] = INFINITY;
  EXPECT_TRUE(seriesIs(indicators::simpleMovingAverage(x, 3),
                       {kEmpty, kEmpty, 1, 2, 3, kEmpty, kEmpty, kEmpty, 7, 8, 9, 10}));
  // The recursive average starts its warm-up again: seeded by the mean of 6, 7, 8.
  EXPECT_TRUE(seriesIs(indicators::exponentialMovingAverage(x, 3),
                       {kEmpty, kEmpty, 1, 2, 3, kEmpty, kEmpty, kEmpty, 7, 8, 9, 10}));

  const std::vector<double> highs = {3, 4, INFINITY, 5, 6, 7}, lows = {1, 2, 3, 4, 5, 6},
                            closes = {2, 3, 4, 5, 6, 7};
  const auto atr = indicators::averageTrueRange(highs, lows, closes, 2);
  EXPECT_TRUE(seriesIs(atr, {kEmpty, 2, kEmpty, kEmpty, 1, 1}));
}

TEST(MovingAverages, TrueRangesAndTheirAverages) {
  const std::vector<double> highs = {10, 12, 11, 15}, lows = {8, 9, 7, 13}, closes = {9, 11, 8, 14};
  EXPECT_EQ(indicators::trueRange(highs, lows, closes, 0), 2);
  EXPECT_EQ(indicators::trueRange(highs, lows, closes, 1), 3);  // high − low
  EXPECT_EQ(indicators::trueRange(highs, lows, closes, 2), 4);  // |low − previous close|
  EXPECT_EQ(indicators::trueRange(highs, lows, closes, 3), 7);  // |high − previous close|
  EXPECT_TRUE(
      seriesIs(indicators::averageTrueRange(highs, lows, closes, 2), {kEmpty, 2.5, 3.25, 5.125}));
  EXPECT_TRUE(seriesIs(indicators::averageTrueRange(highs, lows, closes, 0),
                       {kEmpty, kEmpty, kEmpty, kEmpty}));
  // The shortest list decides the length.
  EXPECT_EQ(indicators::averageTrueRange(highs, lows, std::vector<double>{9, 11}, 2).size(), 2u);
  EXPECT_EQ(indicators::averageTrueRange14(highs, lows, closes, 0), 2);
  EXPECT_DOUBLE_EQ(indicators::averageTrueRange14(highs, lows, closes, 1), 2 + (3.0 - 2) / 14);
  EXPECT_TRUE(std::isnan(indicators::averageTrueRange14(highs, lows, closes, 4)));
}

TEST(BandsAndChannels, StartWhereTheirWindowsFill) {
  std::vector<double> rising(40), highs(40), lows(40);
  for (std::size_t i = 0; i < rising.size(); ++i) {
    rising[i] = 100 + static_cast<double>(i % 7) - static_cast<double>(i % 3);
    highs[i] = rising[i] + 1;
    lows[i] = rising[i] - 1;
  }
  EXPECT_EQ(firstValue(indicators::computeBbi(rising)), 23u);
  EXPECT_EQ(firstValue(indicators::computeBbi(std::span(rising).first(23))), 23u);  // all empty

  const auto keltner = indicators::computeKeltner(highs, lows, rising);
  EXPECT_EQ(firstValue(keltner.upper), 19u);
  EXPECT_EQ(firstValue(keltner.middle), 19u);
  EXPECT_EQ(firstValue(indicators::averageTrueRange(highs, lows, rising, 10)), 9u);

  const auto dc = indicators::computeDonchian(highs, std::span(lows).first(30));
  ASSERT_EQ(dc.upper.size(), 30u);
  EXPECT_EQ(firstValue(dc.upper), 19u);
  EXPECT_EQ(dc.upper[19], *std::max_element(highs.begin(), highs.begin() + 20));
  EXPECT_EQ(dc.middle[19], (dc.upper[19] + dc.lower[19]) / 2);
}

TEST(BandsAndChannels, FlatClosesCloseTheBollingerBands) {
  const std::vector<double> flat(25, 42.5);
  const auto bands = indicators::computeBollinger(flat);
  EXPECT_EQ(firstValue(bands.middle), 19u);
  for (std::size_t i = 19; i < flat.size(); ++i) {
    EXPECT_EQ(bands.upper[i], 42.5);
    EXPECT_EQ(bands.lower[i], 42.5);
  }
  // Population deviation: closes 1 … 20 have variance 33.25.
  std::vector<double> ramp(20);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<double>(i + 1);
  const auto ramped = indicators::computeBollinger(ramp);
  EXPECT_DOUBLE_EQ(ramped.upper[19], 10.5 + 2 * std::sqrt(33.25));
}

}  // namespace
