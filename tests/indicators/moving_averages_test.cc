// The averaging primitives and the band and channel overlays on hand-worked cases, and the
// non-finite input that no longer poisons the rest of a series.

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "indicators/moving_averages.h"
#include "random_candles.h"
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

// The ATR into a list kept by the caller: the same values as a fresh one, whatever the list held
// and however long it was.
TEST(MovingAverages, AverageTrueRangeIntoAKeptList) {
  indicators_test::RandomCandles candles(9);
  candles.append(2600);
  candles.roughen();
  const auto fresh = indicators::averageTrueRange(candles.high, candles.low, candles.close, 14);
  indicators::IndicatorSeries kept(5000, 123.0);
  indicators::averageTrueRange(candles.high, candles.low, candles.close, 14, kept);
  EXPECT_TRUE(seriesIs(kept, fresh, 0));
  const double* storage = kept.data();
  indicators::averageTrueRange(std::span(candles.high).first(40), candles.low, candles.close, 14,
                               kept);
  EXPECT_EQ(kept.data(), storage);  // shorter: no new allocation
  EXPECT_TRUE(seriesIs(kept, std::vector<double>(fresh.begin(), fresh.begin() + 40), 0));
  kept.clear();
  indicators::averageTrueRange(candles.high, candles.low, candles.close, 0, kept);
  EXPECT_EQ(kept.size(), candles.close.size());
  EXPECT_EQ(firstValue(kept), kept.size());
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

// The deviation is the two-pass one about each row's middle, to the bit: a flat window after a
// volatile stretch closes the bands exactly, as no running sum of squares would.
TEST(BandsAndChannels, BollingerDeviationIsSummedAboutEachMiddle) {
  indicators_test::RandomCandles candles(5);
  candles.append(2600);
  candles.roughen();
  const auto& close = candles.close;
  const auto bands = indicators::computeBollinger(close);
  std::size_t compared = 0;
  for (std::size_t i = 19; i < close.size(); ++i) {
    const double middle = bands.middle[i];
    ASSERT_EQ(std::isnan(bands.upper[i]), std::isnan(middle)) << i;
    if (std::isnan(middle)) continue;
    double squares = 0;
    for (std::size_t k = i - 19; k <= i; ++k) squares += (close[k] - middle) * (close[k] - middle);
    const double deviation = std::sqrt(squares / 20);
    ASSERT_EQ(bands.upper[i], middle + 2 * deviation) << i;
    ASSERT_EQ(bands.lower[i], middle - 2 * deviation) << i;
    ++compared;
  }
  EXPECT_GT(compared, 2400u);
  for (std::size_t i = 479; i < 520; ++i) {
    EXPECT_EQ(bands.upper[i], bands.middle[i]) << i;
    EXPECT_EQ(bands.lower[i], bands.middle[i]) << i;
  }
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
