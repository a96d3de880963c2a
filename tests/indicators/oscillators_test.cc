// The oscillators' and MACD's own cases: warm-up lengths, the fixed answers of their divisions by
// zero, the restart after a non-finite close, and the MACD panel's value range.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "indicators/macd.h"
#include "indicators/oscillators.h"
#include "indicators/series_kernel.h"
#include "series_expectations.h"

namespace {

using indicators_test::firstValue;
using indicators_test::kEmpty;
using indicators_test::seriesIs;

// The phase depends on the index alone, so waves with bases 101, 99 and 100 keep high, low and
// close exactly one apart on each row: a high-low range of 2, whatever the row.
std::vector<double> wave(std::size_t n, double base = 100) {
  std::vector<double> x(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = base + 3 * std::sin(0.7 * static_cast<double>(i));
  return x;
}

TEST(Rsi, FixedAnswersAndTheRestartAfterANonFiniteClose) {
  // Six changes need seven closes, so the first value is at index 6. With neither gains nor losses
  // the answer is fixed at 50.
  const auto flat = indicators::computeRsi(std::vector<double>(10, 5), 6);
  EXPECT_TRUE(seriesIs(flat, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, 50, 50, 50, 50}));

  // The rise at index 4 falls inside the six seed changes. Later averages shrink the gain but keep
  // it above zero while the loss stays 0, so the answer holds at 100.
  std::vector<double> step(12, 5);
  for (std::size_t i = 4; i < step.size(); ++i) step[i] = 6;  // one rise, never a fall
  const auto rising = indicators::computeRsi(step, 6);
  for (std::size_t i = 6; i < step.size(); ++i) EXPECT_EQ(rising[i], 100) << i;
  EXPECT_TRUE(seriesIs(indicators::computeRsi(step, 0), std::vector<double>(12, kEmpty)));

  // Seed 2 up, 1 down over (1, 3, 2): gain 2/3, loss 1/3.
  EXPECT_NEAR(indicators::computeRsi(std::vector<double>{1, 3, 2, 2}, 2)[2], 100.0 * 2 / 3, 1e-12);

  auto closes = wave(60);
  closes[20] = NAN;
  const auto rsi12 = indicators::computeRsiLines(closes)[1];
  EXPECT_EQ(firstValue(rsi12), 12u);
  // The bad close at 20 spoils the changes into 20 and 21. Twelve good changes, 22 to 33, must
  // follow before a value returns at 33.
  for (std::size_t i = 20; i <= 32; ++i) EXPECT_TRUE(std::isnan(rsi12[i])) << i;
  EXPECT_FALSE(std::isnan(rsi12[33]));
  // From there on it is the RSI of the closes after the bad one.
  const auto fresh = indicators::computeRsi(std::span(closes).subspan(21), 12);
  // Row 40 is row 40 − 21 = 19 of the subspan. Exact equality holds only if nothing from before
  // the bad close is carried over.
  EXPECT_EQ(rsi12[40], fresh[19]);
}

TEST(StochRsiAndKdj, WarmUpLengthsAndFlatInputs) {
  const auto flat = indicators::computeStochRsi(std::vector<double>(40, 7));
  // RSI 14 starts at 14, its 14-value range at 27, the 3-value K at 29 and the 3-value D at 31.
  EXPECT_EQ(firstValue(flat.k), 29u);
  EXPECT_EQ(firstValue(flat.d), 31u);
  EXPECT_EQ(flat.k[35], 50);
  EXPECT_EQ(flat.d[35], 50);
  EXPECT_EQ(firstValue(indicators::computeStochRsi(wave(40)).k), 29u);

  const std::vector<double> ones(12, 1);
  const auto kdj = indicators::computeKdj(ones, ones, ones);
  EXPECT_EQ(firstValue(kdj.k), 8u);
  for (std::size_t i = 8; i < 12; ++i) {
    EXPECT_EQ(kdj.k[i], 50);
    EXPECT_EQ(kdj.d[i], 50);
    EXPECT_EQ(kdj.j[i], 50);
  }
  // Here 8 is the length of an all-empty result, since eight candles cannot fill the window of
  // nine. Below, with nine candles, the same 8 is a real first index, which is why the size is
  // asserted first.
  EXPECT_EQ(firstValue(indicators::computeKdj(std::span(ones).first(8), ones, ones).k), 8u);
  const auto nine = indicators::computeKdj(std::span(ones).first(9), ones, ones);
  ASSERT_EQ(nine.k.size(), 9u);
  EXPECT_EQ(firstValue(nine.k), 8u);

  // RSV 100 at the top of the window: K = (100 + 100) / 3, D = (100 + K) / 3.
  std::vector<double> highs(9, 10), lows(9, 0), closes(9, 5);
  closes[8] = 10;
  const auto top = indicators::computeKdj(highs, lows, closes);
  EXPECT_NEAR(top.k[8], 200.0 / 3, 1e-12);
  EXPECT_NEAR(top.d[8], (100 + 200.0 / 3) / 3, 1e-12);
  // Both lines start from 50: K = 66.67, D = 55.56, so J = 200 − 111.11 = 88.89.
  EXPECT_NEAR(top.j[8], 3 * top.k[8] - 2 * top.d[8], 1e-12);
}

TEST(DmiObvWvfBrarAo, FixedAnswersAndFirstValues) {
  const std::vector<double> still(40, 3);
  const auto dmi = indicators::computeDmi(still, still, still);
  // Without any range there is nothing to divide by, so all 40 rows stay empty and the length
  // comes back.
  EXPECT_EQ(firstValue(dmi.plusDi), 40u);
  EXPECT_EQ(firstValue(dmi.adx), 40u);
  const auto moving = indicators::computeDmi(wave(40, 101), wave(40, 99), wave(40));
  EXPECT_EQ(firstValue(moving.plusDi), 14u);
  // ADX averages 14 directional values, the first at 14, so it begins at 14 + 13 = 27.
  EXPECT_EQ(firstValue(moving.adx), 27u);

  EXPECT_TRUE(seriesIs(
      indicators::computeObv(std::vector<double>{5, 5, 5}, std::vector<double>{10, 20, 30}),
      {0, 0, 0}));
  // The total starts at 0, not at the first volume: +20 on the rise, −30 on the fall, unchanged on
  // the equal close.
  EXPECT_TRUE(seriesIs(
      indicators::computeObv(std::vector<double>{5, 6, 4, 4}, std::vector<double>{10, 20, 30, 40}),
      {0, 20, -10, -10}));
  const auto maobv = indicators::computeMaobv(std::vector<double>(31, 2));
  EXPECT_EQ(firstValue(maobv), 29u);
  EXPECT_EQ(maobv[30], 2);

  const auto negative =
      indicators::computeWvf(std::vector<double>(30, -1), std::vector<double>(30, -2));
  // Thirty rows would pass the warm-up of 21, so it is the negative closes that leave them empty.
  EXPECT_EQ(firstValue(negative.values), 30u);
  // A value at the 50-candle high is flagged once 50 values exist.
  std::vector<double> closes(80, 100), lows(80);
  // Alternating lows give values of 1.5 and 1. Row 74 has the smaller one, below its window's
  // high, while the planted low at 75 gives (100 − 80) / 100 = 20 percent.
  for (std::size_t i = 0; i < lows.size(); ++i) lows[i] = i % 2 ? 98.5 : 99;
  lows[75] = 80;
  const auto wvf = indicators::computeWvf(closes, lows);
  EXPECT_EQ(firstValue(wvf.values), 21u);
  EXPECT_EQ(wvf.highFear[75], 1);
  EXPECT_EQ(wvf.highFear[74], 0);
  EXPECT_NEAR(wvf.values[75], 20, 1e-12);

  const std::vector<double> opens(30, 5), highs(30, 6), floor(30, 5), ends(30, 5.5);
  const auto brar = indicators::computeBrar(opens, highs, floor, ends);
  EXPECT_EQ(firstValue(brar.ar), 26u);
  EXPECT_EQ(brar.ar[27], 100);  // open at the low: down sum 0
  // BR measures from the previous close of 5.5: 6 − 5.5 up against 5.5 − 5 down.
  EXPECT_NEAR(brar.br[27], 100 * 0.5 / 0.5, 1e-12);

  EXPECT_EQ(firstValue(indicators::computeAo(wave(34, 101), wave(34, 99))), 33u);
  // One candle short of the 34 needed, so 33 is now the length of an empty result.
  EXPECT_EQ(firstValue(indicators::computeAo(wave(33, 101), wave(33, 99))), 33u);
}

TEST(AveragingBlocks, NullAwareAndWilderAverages) {
  const std::vector<double> x = {1, 2, kEmpty, 4, 5, 6, 7};
  // A plain window average is empty wherever its window of 2 holds the gap, at indices 2 and 3.
  // The Wilder average below loses only index 2 and resumes from its old state: (1.5 + 4) / 2 =
  // 2.75.
  EXPECT_TRUE(
      seriesIs(indicators::nullAwareAverage(x, 2), {kEmpty, 1.5, kEmpty, kEmpty, 4.5, 5.5, 6.5}));
  // The empty entry is skipped: the seed is (1 + 2) / 2 at the second present value.
  EXPECT_TRUE(seriesIs(indicators::wilderAverage(x, 2),
                       {kEmpty, 1.5, kEmpty, 2.75, 3.875, 4.9375, 5.96875}));
}

TEST(Macd, WarmUpAndTheDenseSignalLine) {
  EXPECT_EQ(firstValue(indicators::computeMacd(wave(21)).dif), 21u);
  const auto twentyTwo = indicators::computeMacd(wave(22));
  EXPECT_EQ(firstValue(twentyTwo.dif), 21u);
  EXPECT_EQ(firstValue(twentyTwo.dea), 22u);
  // DIF starts at 21 and the signal needs eight of its values, 21 to 28, so 29 closes are the
  // fewest that give a signal.
  const auto lines = indicators::computeMacd(wave(29));
  EXPECT_EQ(firstValue(lines.dea), 28u);
  EXPECT_EQ(firstValue(lines.histogram), 28u);
  EXPECT_EQ(lines.histogram[28], lines.dif[28] - lines.dea[28]);  // not twice the difference

  // A bad close restarts both averages; the signal carries on over the DIF values around it.
  auto closes = wave(80);
  closes[40] = NAN;
  const auto broken = indicators::computeMacd(closes);
  // The slow average needs 22 closes after the bad one, 41 to 62. The signal has a value at 62
  // too, where a fresh seed would have waited for eight DIF values.
  EXPECT_TRUE(std::isnan(broken.dif[40]) && std::isnan(broken.dif[61]));
  EXPECT_FALSE(std::isnan(broken.dif[62]));
  EXPECT_FALSE(std::isnan(broken.dea[62]));
}

TEST(Macd, ValueRangeAlwaysHoldsZeroAndIsPadded) {
  const auto kernel = indicators::makeMacdKernel();
  const auto closes = wave(10);
  const auto& few = kernel->advance({.close = closes}, 0);
  // Ten closes give no MACD values. The result equals a span of −1 to 1 widened at each end by a
  // tenth of its width: 1 + 0.2. It is read before the kernel advances again.
  const auto empty = indicators::macdValueRange(few, 0, 9);
  EXPECT_NEAR(empty.low, -1.2, 1e-12);
  EXPECT_NEAR(empty.high, 1.2, 1e-12);

  const auto many = wave(100);
  const auto& series = kernel->advance({.close = many}, 0);
  const auto range = indicators::macdValueRange(series, 50, 99);
  // Starting both ends at 0 puts zero in the expected range even if the values all lie on one
  // side. Rows from 50 on are past the warm-up of 28, so all three columns hold numbers.
  double low = 0, high = 0;
  for (std::size_t c = 0; c < 3; ++c)
    for (std::size_t i = 50; i < 100; ++i) {
      low = std::min(low, series.at(c, i));
      high = std::max(high, series.at(c, i));
    }
  EXPECT_NEAR(range.low, low - (high - low) * 0.1, 1e-12);
  EXPECT_NEAR(range.high, high + (high - low) * 0.1, 1e-12);
}

}  // namespace
