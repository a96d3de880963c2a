// Every per-candle study, through its kernel: the series is as long as the candles, each column
// starts where its study's warm-up ends, and an advance after a tail merge (same candle, next
// candle, several, an edit further back, a non-finite price) gives exactly the bits of a fresh
// full run.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "indicators/moving_averages.h"
#include "indicators/oscillators.h"
#include "indicators/series_kernel.h"
#include "random_candles.h"

namespace {

using indicators::DerivedSeries;
using indicators_test::RandomCandles;

::testing::AssertionResult sameBits(const DerivedSeries& actual, const DerivedSeries& expected) {
  if (actual.columnCount() != expected.columnCount() || actual.rows() != expected.rows() ||
      actual.validUpTo() != expected.validUpTo())
    return ::testing::AssertionFailure() << "shape differs";
  for (std::size_t c = 0; c < actual.columnCount(); ++c) {
    const auto a = actual.column(c);
    const auto e = expected.column(c);
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (std::memcmp(&a[i], &e[i], sizeof(double)) != 0)
        return ::testing::AssertionFailure()
               << "column " << c << " row " << i << ": " << a[i] << " vs " << e[i];
    }
  }
  return ::testing::AssertionSuccess();
}

// Random tail merges onto a history; after each, the advanced kernel equals a fresh full run.
template <typename MakeKernel>
void expectTailMergesMatchFullRuns(MakeKernel make, std::uint64_t seed) {
  RandomCandles candles(seed);
  candles.append(2600);  // beyond two checkpoint intervals
  auto live = make();
  ASSERT_NE(live, nullptr);
  live->advance(candles.view(), 0);

  for (int merge = 0; merge < 80; ++merge) {
    std::size_t firstDirty = candles.close.size() - 1;
    switch (candles.random() % 5) {
      case 0:  // a poll of the same candle
        candles.setRow(firstDirty);
        break;
      case 1:  // the next candle
        candles.append(1);
        break;
      case 2:  // several, after the last one moved
        candles.setRow(firstDirty);
        candles.append(1 + candles.random() % 6);
        break;
      case 3:  // a fill further back, across a checkpoint
        firstDirty -= candles.random() % 1500;
        candles.setRow(firstDirty);
        break;
      default:  // a price that is not a number, later put right
        (candles.random() % 2 ? candles.close : candles.high)[firstDirty] =
            candles.random() % 2 ? NAN : INFINITY;
        break;
    }
    const auto& advanced = live->advance(candles.view(), firstDirty);
    ASSERT_TRUE(sameBits(advanced, make()->advance(candles.view(), 0))) << "merge " << merge;
  }
}

class EveryStudy : public testing::TestWithParam<std::string_view> {};

TEST_P(EveryStudy, TailMergesGiveTheBitsOfAFullRun) {
  expectTailMergesMatchFullRuns([this] { return indicators::makeSeriesKernel(GetParam()); },
                                std::hash<std::string_view>{}(GetParam()));
}

// The single studies outside the memo keys: the divergence detector's RSI 14, and the averages
// whose one-loop stepping the benchmarks measure.
TEST(SingleStudies, TailMergesGiveTheBitsOfAFullRun) {
  using indicators::CandleField;
  expectTailMergesMatchFullRuns([] { return indicators::makeRsiKernel(14); }, 21);
  expectTailMergesMatchFullRuns(
      [] { return indicators::makeSimpleAverageKernel(CandleField::Close, 20); }, 22);
  expectTailMergesMatchFullRuns(
      [] { return indicators::makeExponentialAverageKernel(CandleField::Close, 20); }, 23);
  expectTailMergesMatchFullRuns([] { return indicators::makeAverageTrueRangeKernel(14); }, 24);
}

// The kernels that step many rows in one loop against their own row step, over candles with a
// flat stretch and gaps, and again after tail merges.
template <typename MakeKernel>
void expectOneLoopSteppingMatchesRowSteps(MakeKernel make, std::uint64_t seed) {
  RandomCandles candles(seed);
  candles.append(2600);
  candles.roughen();
  auto fast = make();
  auto rowByRow = make();
  ASSERT_NE(fast, nullptr);
  rowByRow->stepRowByRow();
  ASSERT_TRUE(sameBits(fast->advance(candles.view(), 0), rowByRow->advance(candles.view(), 0)));
  for (int merge = 0; merge < 20; ++merge) {
    const std::size_t firstDirty = candles.close.size() - 1 - candles.random() % 1200;
    candles.setRow(firstDirty);
    candles.append(candles.random() % 3);
    ASSERT_TRUE(sameBits(fast->advance(candles.view(), firstDirty),
                         rowByRow->advance(candles.view(), firstDirty)))
        << "merge " << merge;
  }
}

TEST_P(EveryStudy, OneLoopSteppingGivesTheBitsOfTheRowStep) {
  expectOneLoopSteppingMatchesRowSteps([this] { return indicators::makeSeriesKernel(GetParam()); },
                                       std::hash<std::string_view>{}(GetParam()) + 1);
}

TEST(SingleStudies, OneLoopSteppingGivesTheBitsOfTheRowStep) {
  using indicators::CandleField;
  expectOneLoopSteppingMatchesRowSteps(
      [] { return indicators::makeSimpleAverageKernel(CandleField::Close, 20); }, 31);
  expectOneLoopSteppingMatchesRowSteps(
      [] { return indicators::makeSimpleAverageKernel(CandleField::Close, 0); }, 32);
  expectOneLoopSteppingMatchesRowSteps(
      [] { return indicators::makeExponentialAverageKernel(CandleField::Close, 20); }, 33);
  expectOneLoopSteppingMatchesRowSteps([] { return indicators::makeAverageTrueRangeKernel(14); },
                                       34);
  expectOneLoopSteppingMatchesRowSteps([] { return indicators::makeAverageTrueRangeKernel(0); },
                                       35);
}

// The first row with a value, per column, on finite candles (hidden helper columns included).
const std::map<std::string_view, std::vector<std::size_t>> kFirstValue = {
    {"ma", {6, 24, 98}},
    {"ema", {6, 24, 98}},
    {"bbi", {23}},
    {"boll", {19, 19, 19}},
    {"macd", {21, 28, 28}},
    {"volume-ma5", {4}},
    {"volume-ma10", {9}},
    {"td", {0, 0, 0, 0}},
    {"rsi", {6, 12, 24}},
    {"kdj", {8, 8, 8}},
    {"obv", {0}},
    {"maobv", {29, 0}},
    {"sar", {1, 1}},
    {"supertrend", {10, 10, 0}},
    {"dc", {19, 19, 19}},
    {"dmi", {14, 14, 27}},
    {"stochrsi", {29, 31, 14, 27}},
    {"kc", {19, 19, 19}},
    {"ichimoku", {8, 25, 50, 76, 0}},
    {"ao", {33, 0}},
    {"brar", {26, 26}},
    {"wvf", {21, 21}},
};

TEST_P(EveryStudy, EachColumnStartsAfterItsWarmUpAndHasNoGapAfter) {
  RandomCandles candles(7);
  candles.append(300);
  const auto kernel = indicators::makeSeriesKernel(GetParam());
  const auto& series = kernel->advance(candles.view(), 0);
  ASSERT_EQ(series.rows(), 300u);
  EXPECT_EQ(series.validUpTo(), 300u);
  const auto& first = kFirstValue.at(GetParam());
  ASSERT_EQ(series.columnCount(), first.size());
  for (std::size_t c = 0; c < first.size(); ++c) {
    // Ichimoku's lagging line has nothing for the last 25 candles.
    const std::size_t end = GetParam() == "ichimoku" && c == 4 ? 275 : 300;
    for (std::size_t i = 0; i < end; ++i)
      ASSERT_EQ(indicators::hasValue(series.at(c, i)), i >= first[c])
          << "column " << c << " row " << i;
  }
}

TEST(EveryStudyTable, CoversEveryKernel) {
  EXPECT_EQ(kFirstValue.size(), indicators::seriesKernelKeys().size());
}

INSTANTIATE_TEST_SUITE_P(Kernels, EveryStudy, testing::ValuesIn(indicators::seriesKernelKeys()),
                         [](const auto& info) {
                           std::string name(info.param);
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

}  // namespace
