// Parabolic SAR, Supertrend and Ichimoku on hand-worked candles.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "indicators/trend_overlays.h"
#include "series_expectations.h"

namespace {

using indicators_test::firstValue;
using indicators_test::kEmpty;
using indicators_test::seriesIs;

TEST(ParabolicSar, OpensTheFirstTrendOnCandleOne) {
  const std::vector<double> highs = {12, 11}, lows = {9, 8}, closes = {11, 10};
  const auto lines = indicators::computeParabolicSar(highs, lows, closes);
  EXPECT_TRUE(seriesIs(lines.sar, {kEmpty, 12}));
  EXPECT_TRUE(seriesIs(lines.uptrend, {kEmpty, 0}));
  EXPECT_TRUE(
      seriesIs(indicators::computeParabolicSar({&highs[0], 1}, lows, closes).sar, {kEmpty}));
}

TEST(ParabolicSar, AReversalStoresTheExtremeAndRestartsTheAcceleration) {
  // Up from candle 1 (SAR 8, extreme 12); candle 2 makes a new high (factor 0.04); candle 3
  // falls through 8.24 and reverses; candle 4 makes a new low, so candle 5 steps by 0.04.
  const std::vector<double> highs = {10, 12, 14, 13, 12, 11}, lows = {8, 9, 11, 7, 6, 5.5},
                            closes = {9, 11, 13, 8, 7, 6};
  const auto lines = indicators::computeParabolicSar(highs, lows, closes);
  EXPECT_TRUE(seriesIs(lines.sar, {kEmpty, 8, 8, 14, 14, 14 + 0.04 * (6 - 14)}));
  EXPECT_TRUE(seriesIs(lines.uptrend, {kEmpty, 1, 1, 0, 0, 0}));
}

TEST(ParabolicSar, TheAccelerationStopsAtTwoTenths) {
  std::vector<double> highs, lows, closes;
  for (int i = 0; i < 40; ++i) {
    lows.push_back(i * 10.0);
    highs.push_back(i * 10.0 + 5);
    closes.push_back(i * 10.0 + 3);
  }
  const auto sar = indicators::computeParabolicSar(highs, lows, closes).sar;
  // Every candle makes a new high, so the factor used at candle j is min(0.02 (j − 1), 0.2).
  for (const int j : {12, 20, 39}) {
    const double factor = (sar[j] - sar[j - 1]) / (highs[j - 1] - sar[j - 1]);
    EXPECT_NEAR(factor, 0.2, 1e-12) << j;
  }
  EXPECT_NEAR((sar[8] - sar[7]) / (highs[7] - sar[7]), 0.14, 1e-12);
}

TEST(Supertrend, ElevenCandlesGiveOneValueAndTheFirstFlipFollows) {
  std::vector<double> highs(11, 11), lows(11, 9), closes(11, 10);
  const auto ten = indicators::computeSupertrend(
      std::span(highs).first(10), std::span(lows).first(10), std::span(closes).first(10));
  EXPECT_EQ(firstValue(ten.line), 10u);
  EXPECT_TRUE(seriesIs(ten.flipped, std::vector<double>(10, 0)));

  auto lines = indicators::computeSupertrend(highs, lows, closes);
  EXPECT_EQ(firstValue(lines.line), 10u);
  EXPECT_EQ(lines.line[10], 10 - 3 * 2.0);  // the lower band, ATR of candles 1 … 10 = 2
  EXPECT_EQ(lines.uptrend[10], 1);
  EXPECT_EQ(lines.flipped[10], 0);

  // A close below the lower band turns the trend down; the line becomes the upper band.
  highs.push_back(11);
  lows.push_back(0);
  closes.push_back(1);
  lines = indicators::computeSupertrend(highs, lows, closes);
  const double atr = (2.0 * 9 + 11) / 10;
  EXPECT_NEAR(lines.line[11], 5.5 + 3 * atr, 1e-12);
  EXPECT_EQ(lines.uptrend[11], 0);
  EXPECT_EQ(lines.flipped[11], 1);
}

TEST(Ichimoku, SixtyCandlesHaveSpanAFromFiftyAndNoSpanB) {
  std::vector<double> highs(60), lows(60), closes(60);
  for (std::size_t i = 0; i < 60; ++i) {
    closes[i] = 100 + std::sin(static_cast<double>(i));
    highs[i] = closes[i] + 1;
    lows[i] = closes[i] - 1;
  }
  const auto lines = indicators::computeIchimoku(highs, lows, closes);
  EXPECT_EQ(firstValue(lines.tenkan), 8u);
  EXPECT_EQ(firstValue(lines.kijun), 25u);
  EXPECT_EQ(firstValue(lines.spanA), 50u);
  EXPECT_EQ(firstValue(lines.spanB), 60u);
  for (std::size_t i = 0; i < 60; ++i) EXPECT_EQ(std::isnan(lines.chikou[i]), i > 34) << i;
  EXPECT_EQ(lines.chikou[34], closes[59]);
  EXPECT_DOUBLE_EQ(lines.spanA[55], (lines.tenkan[30] + lines.kijun[30]) / 2);
  EXPECT_TRUE(seriesIs(indicators::periodMidpoint(highs, lows, 3, 2),
                       {kEmpty, (std::max(highs[0], highs[1]) + std::min(lows[0], lows[1])) / 2,
                        (std::max(highs[1], highs[2]) + std::min(lows[1], lows[2])) / 2}));
}

}  // namespace
