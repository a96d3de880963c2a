// The candle-aligned market-data series and the shared texts: alignment at candle closes and
// its tolerance, the history's row-at-close rule and coverage edges, the tag of another pair,
// the merge, the statistics period, and the number, percent, countdown and time texts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/market/market_series.h"

namespace {

using namespace chart::market;
using nlohmann::json;

// All times here are milliseconds in 64 bits. kT0 is midnight UTC, so candles of the hour,
// four-hour and minute steps used below open on round clock times.
constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kT0 = 1'709'251'200'000;  // 2024-03-01 00:00 UTC

// Open times of `n` candles in a row, the first at kT0. Candle i closes at kT0 + (i + 1) * step,
// so with hourly candles index 2 closes at 3 h; the expected indices below count on this.
std::vector<std::int64_t> opens(int n, std::int64_t step) {
  std::vector<std::int64_t> out;
  for (int i = 0; i < n; ++i) out.push_back(kT0 + i * step);
  return out;
}

// NaN never equals NaN, so comparing raw doubles would fail on two empty candles. As text both
// become "none" and match, and a failure prints readable values.
std::string show(double v) { return std::isfinite(v) ? std::to_string(v) : "none"; }

TEST(AlignToCandles, EachCandleTakesTheLatestPointAtItsCloseWithinTheTolerance) {
  struct Case {
    const char* name;
    std::int64_t step;
    std::vector<StatPoint> points;
    // The limit itself is excluded: a point counts while close minus point time is below the
    // tolerance. With kHour a point exactly one hour old is dropped, with kHour + 1 it still
    // counts, which is why most cases add one millisecond.
    std::int64_t tolerance;
    std::vector<double> expected;  // NaN: none
  };
  const double x = NAN;
  const Case cases[] = {
      // 15m candles, rows an hour apart, tolerance 3,600,001: a row serves every candle that
      // closes within the hour after it.
      {"15m with hourly rows",
       15 * kMinute,
       {{kT0 + 15 * kMinute, 1.0}, {kT0 + 75 * kMinute, 2.0}},
       3'600'001,
       {1, 1, 1, 1, 2, 2}},
      // A point exactly at a close belongs to that candle.
      {"point at the close", kHour, {{kT0 + kHour, 5.0}}, kHour + 1, {5, 5, x}},
      // A point a whole tolerance old no longer counts.
      {"older than the tolerance", kHour, {{kT0, 7.0}}, kHour, {x, x}},
      // 4h candles take points up to 14,400,000 ms old.
      {"4h tolerance", 4 * kHour, {{kT0 + 4 * kHour, 3.0}}, 4 * kHour + 1, {3, 3, x}},
      {"no step", 0, {{kT0, 1.0}}, kHour, {x, x}},
  };
  for (const auto& c : cases) {
    // The case without a step still gets candles an hour apart, so the zero reaches alignToCandles
    // through the step argument alone. The answer keeps one empty value per candle instead of
    // shrinking.
    const auto times = opens(static_cast<int>(c.expected.size()), c.step == 0 ? kHour : c.step);
    const auto got = alignToCandles(times, c.step, c.points, c.tolerance);
    // Stops the test on a size mismatch, because the loop below indexes `expected` by the size of
    // `got`.
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(show(got[i]), show(c.expected[i])) << c.name << " candle " << i;
    }
  }
}

// Candle i closes at minute i + 1. The point at 5m serves the closes from 5m to 9m, indices 4 to
// 8. At 10m it is 300,000 ms old and still within 300,001, but the newer point at that close takes
// over.
TEST(AlignToCandles, OneMinuteCandlesReadFiveMinutePoints) {
  const auto times = opens(10, kMinute);
  const std::vector<StatPoint> points = {{kT0 + 5 * kMinute, 1}, {kT0 + 10 * kMinute, 2}};
  const auto got = alignToCandles(times, kMinute, points, 300'001);
  EXPECT_FALSE(hasValue(got[3]));  // closes at 4m: no point yet
  EXPECT_EQ(got[4], 1);            // closes at 5m
  EXPECT_EQ(got[8], 1);
  EXPECT_EQ(got[9], 2);
}

TEST(MergeSeries, TheFirstWinsAndTheSecondFillsItsGaps) {
  const std::vector<double> first = {1, NAN, NAN, 4};
  // Shorter than `first` on purpose: the result keeps the length of `first`, and index 2 stays
  // empty because `second` has no value there. The 9 is ignored, since `first` already has a value
  // at index 0.
  const std::vector<double> second = {9, 2};
  const auto merged = mergeSeries(first, second);
  ASSERT_EQ(merged.size(), 4u);
  EXPECT_EQ(merged[0], 1);
  EXPECT_EQ(merged[1], 2);
  EXPECT_FALSE(hasValue(merged[2]));
  EXPECT_EQ(merged[3], 4);
}

// Builds a history answer tagged for BTCUSDT|1h. Coverage is a list of [from, to] pairs for each
// kind of data; the one for liquidations is left empty, so liquidation values come out as NaN
// rather than 0 whatever the rows hold.
json history(json coverageTrades, json flows, json ratios = json::array()) {
  return {{"_for", "BTCUSDT|1h"},
          {"coverage", {{"trades", std::move(coverageTrades)}, {"liquidations", json::array()}}},
          {std::string(kFlowRowsKey), std::move(flows)},
          {std::string(kRatioRowsKey), std::move(ratios)}};
}

// Flow rows fall into half-open candles: the row at kT0 + 1 h opens candle 1 and does not count
// for candle 0. This is the opposite of alignToCandles, where a point at a close belongs to the
// candle that closes there.
TEST(MarketHistorySeries, ARowAtACandlesCloseCountsForTheNextCandle) {
  const auto times = opens(3, kHour);
  // The pair covers all three candles, so a zero below means a quiet candle and not missing data.
  // The second row carries its time as text and still lands in candle 0, at half past.
  const auto answer = history(json::array({json::array({kT0, kT0 + 3 * kHour})}),
                              json::array({{{"time_ms", kT0 + kHour},
                                            {"large_buy", 10},
                                            {"large_sell", 4},
                                            {"large_count", 2},
                                            {"large_threshold", 50000}},
                                           {{"time_ms", std::to_string(kT0 + 30 * kMinute)},
                                            {"large_buy", "x"},
                                            {"large_count", 1}}}));
  const auto h = marketHistorySeries(&answer, "BTCUSDT|1h", times, kHour);
  EXPECT_EQ(h.largeBuy[0], 0);  // the text value counts as 0
  EXPECT_EQ(h.largeCount[0], 1);
  EXPECT_EQ(h.largeBuy[1], 10);
  // Sells are stored negative, so a row's 4 reads as -4.
  EXPECT_EQ(h.largeSell[1], -4);
  EXPECT_EQ(h.largeCount[1], 2);
  EXPECT_EQ(h.largeBuy[2], 0);  // covered, nothing happened
  EXPECT_EQ(h.largeThreshold, 50000);
  EXPECT_FALSE(hasValue(h.liquidationCount[0]));  // not covered for liquidations
}

// Both ends of a coverage pair are inclusive: [open, close] is just enough for a candle, and one
// millisecond missing on either side leaves it empty. A pair may hold numeric texts, but a list of
// three entries is ignored.
TEST(MarketHistorySeries, CoverageMustHoldTheWholeCandle) {
  const auto times = opens(2, kHour);
  struct Case {
    const char* name;
    json pair;
    bool firstCovered;
  };
  const Case cases[] = {
      {"exactly the candle", json::array({kT0, kT0 + kHour}), true},
      {"one ms short", json::array({kT0, kT0 + kHour - 1}), false},
      {"starts one ms late", json::array({kT0 + 1, kT0 + kHour}), false},
      {"numeric texts", json::array({std::to_string(kT0), std::to_string(kT0 + kHour)}), true},
      {"not a pair", json::array({kT0, kT0 + kHour, 0}), false},
  };
  for (const auto& c : cases) {
    // Without flow rows the coverage alone decides between 0 and NaN, so hasValue shows whether
    // the candle counts as covered.
    const auto answer = history(json::array({c.pair}), json::array());
    const auto h = marketHistorySeries(&answer, "BTCUSDT|1h", times, kHour);
    EXPECT_EQ(hasValue(h.largeBuy[0]), c.firstCovered) << c.name;
    // The second candle ends at kT0 + 2 h, past the end of each pair in the table.
    EXPECT_FALSE(hasValue(h.largeBuy[1])) << c.name;
  }
}

TEST(MarketHistorySeries, AnAnswerForAnotherPairOrAOneCandleChartGivesNothing) {
  // Coverage runs far past the charts below, so an empty value can't come from a lack of it.
  const auto answer = history(json::array({json::array({kT0, kT0 + 9 * kHour})}), json::array(),
                              json::array({{{"time_ms", kT0}, {"ls_accounts", 1.2}}}));
  const auto other = marketHistorySeries(&answer, "ETHUSDT|1h", opens(3, kHour), kHour);
  EXPECT_FALSE(hasValue(other.largeBuy[0]));
  EXPECT_FALSE(hasValue(other.accountsRatio[0]));
  const auto same = marketHistorySeries(&answer, "BTCUSDT|1h", opens(3, kHour), kHour);
  // The ratio row is stamped at the candle's open, a full hour before its close, and still counts.
  EXPECT_EQ(same.accountsRatio[0], 1.2);
  EXPECT_EQ(same.largeBuy[0], 0);
  // A step of 0 gives the candle no length, so nothing is read although the tag matches and the
  // coverage holds its open time.
  const auto single = marketHistorySeries(&answer, "BTCUSDT|1h", opens(1, kHour), 0);
  EXPECT_FALSE(hasValue(single.largeBuy[0]));
}

TEST(MarketStatsSeries, TheExchangeWinsAndTheHistoryFillsTheBasis) {
  const auto times = opens(2, kHour);
  const auto answer =
      history(json::array(), json::array(),
              json::array({{{"time_ms", kT0}, {"basis_rate", 0.001}, {"ls_accounts", 1.5}}}));
  const auto h = marketHistorySeries(&answer, "BTCUSDT|1h", times, kHour);
  // The exchange's answer holds one accounts ratio, at the close of candle 0, and no basis. The
  // ratio therefore competes with the history's 1.5, while the basis has the history as its sole
  // source.
  DerivativesData d{"BTCUSDT|1h", market_data::LongShortRatios{{{kT0 + kHour, 2.0}}, {}, {}},
                    std::nullopt};
  const auto s = marketStatsSeries(&d, "BTCUSDT|1h", "1h", times, kHour, h);
  EXPECT_EQ(s.accountsRatio[0], 2.0);
  // The history keeps the basis as a fraction: 0.001 * 100 = 0.1 percent. The multiplication may
  // round, hence the comparison with tolerance.
  EXPECT_DOUBLE_EQ(s.basisPercent[0], 0.1);  // from the history, in percent
  d.forKey = "BTCUSDT|4h";                   // another pair: the history alone
  EXPECT_EQ(marketStatsSeries(&d, "BTCUSDT|1h", "1h", times, kHour, h).accountsRatio[0], 1.5);
}

TEST(Timeframes, MinutesAndTheStatisticsPeriod) {
  // Timeframes under five minutes take the longer 5m, and those above a day take 1d. 8h takes 4h
  // and not the nearer 6h; two 4h periods fill one 8h candle exactly.
  const std::pair<const char*, const char*> periods[] = {
      {"1m", "5m"}, {"3m", "5m"},   {"15m", "15m"}, {"2h", "2h"}, {"6h", "6h"},
      {"8h", "4h"}, {"12h", "12h"}, {"1d", "1d"},   {"3d", "1d"}, {"5d", "1d"},
      {"1w", "1d"}, {"1M", "1d"},   {"1y", "1d"}};
  for (auto [tf, period] : periods) {
    EXPECT_EQ(market_data::binanceStatisticsPeriod(tf), period) << tf;
  }
  // The unit's case matters: 1m is one minute, 1M is 30 days, 30 * 1440 = 43,200. A year is 365
  // days, 525,600 minutes. An empty text, a missing number or an unknown unit gives 0.
  const std::pair<const char*, int> minutes[] = {
      {"", 0}, {"4h", 240}, {"1M", 43200}, {"1m", 1}, {"1y", 525600}, {"xh", 0}, {"2q", 0}};
  for (auto [tf, m] : minutes) EXPECT_EQ(market_data::parseTimeframeMinutes(tf), m) << tf;
}

TEST(MarketTexts, PercentCompactNumberAndCountdown) {
  // Trailing zeros are dropped, and a value too small for the decimals shown reads as plain "0%".
  const std::pair<double, const char*> percents[] = {
      {0, "0%"}, {0.00000005, "0%"},  {0.01, "0.01%"}, {0.0125, "0.0125%"}, {1.5, "1.5%"},
      {2, "2%"}, {-0.003, "-0.003%"}, {0.1, "0.1%"},   {10, "10%"}};
  for (auto [v, text] : percents) EXPECT_EQ(formatPercentAxisLabel(v), text) << v;
  // The unit goes by magnitude without the sign, so -500,000 becomes -500.00K. Zero has no
  // decimals, a small fraction keeps more than two, and NaN shows a dash.
  const std::pair<double, const char*> compact[] = {{NAN, "-"},
                                                    {1.23e9, "1.23B"},
                                                    {2'500'000, "2.50M"},
                                                    {-500'000, "-500.00K"},
                                                    {60'000, "60.00K"},
                                                    {50, "50.00"},
                                                    {0, "0"},
                                                    {0.0123, "0.0123"}};
  for (auto [v, text] : compact) EXPECT_EQ(formatCompactNumber(v), text) << v;
  using std::chrono::milliseconds;
  const std::pair<milliseconds, const char*> countdowns[] = {
      {milliseconds(59'000), "<1m"},
      {milliseconds(45 * kMinute), "45m"},
      {milliseconds(3 * kHour + 5 * kMinute), "3h 5m"}};
  for (auto [d, text] : countdowns) EXPECT_EQ(formatCountdown(d), text) << d.count();
}

TEST(MarketTexts, CandleCloseTime) {
  using std::chrono::hours;
  // The close is the open plus the step, carried over day, month and year. Either a space or a T
  // may separate date and time in the input; the result has a space.
  EXPECT_EQ(candleCloseTimeText("2024-12-31 23:00:00", hours(1)), "2025-01-01 00:00:00");
  EXPECT_EQ(candleCloseTimeText("2024-03-05T06:00:00", hours(1)), "2024-03-05 07:00:00");
  EXPECT_EQ(candleCloseTimeText("not a time", hours(1)), std::nullopt);
  EXPECT_EQ(candleCloseTimeText(std::nullopt, hours(1)), std::nullopt);
}

TEST(Funding, IntervalFromTheMedianGap) {
  // Turns gaps in hours into settlement times starting at kT0, so n gaps give n + 1 times and an
  // empty list leaves one time with no gap to measure.
  const auto at = [](std::vector<int> hoursApart) {
    std::vector<std::int64_t> times = {kT0};
    for (int h : hoursApart) times.push_back(times.back() + h * kHour);
    return fundingIntervalHours(times);
  };
  EXPECT_EQ(at({8, 8, 8}), 8);
  EXPECT_EQ(at({4, 4}), 4);
  // Sorted, the gaps are 4, 4, 4, 8, 8, 8; index 6 / 2 = 3 holds 8.
  EXPECT_EQ(at({8, 8, 8, 4, 4, 4}), 8);  // upper middle of an even count
  EXPECT_EQ(at({3}), 2);                 // a tie goes to the smaller
  EXPECT_EQ(at({6}), 4);
  EXPECT_EQ(at({}), 8);                              // a single time
  EXPECT_EQ(at({1, 1, 1, 1, 8, 8, 8, 8, 8, 8}), 8);  // only the last six gaps
}

TEST(Funding, TimesAreReadFromMapsWithANumericTime) {
  const json answer = {{"funding", json::array({{{"time_ms", kT0}, {"rate", 0.0001}},
                                                {{"time_ms", "x"}, {"rate", 0.0001}},
                                                "junk",
                                                {{"time_ms", kT0 + 4 * kHour}}})}};
  // The first and last entries count. A time that isn't numeric and an entry that isn't a map are
  // skipped, while a missing rate does no harm.
  EXPECT_EQ(fundingTimesOf(&answer).size(), 2u);
}

TEST(PriceDerivatives, FundingOlderThanADayLeavesTheCandleEmpty) {
  const auto times = opens(30, kHour);
  const json answer = {{"_for", "BTCUSDT|1h"},
                       {"open_interest", json::array({{{"time_ms", kT0 + kHour}, {"value", 10}}})},
                       {"funding", json::array({{{"time_ms", kT0}, {"rate", 0.0001}}})}};
  const auto d = priceDerivativesSeries(&answer, "BTCUSDT|1h", times, kHour);
  EXPECT_DOUBLE_EQ(d.fundingPercent[0], 0.01);
  // Index 22 closes at 23 h and index 23 at 24 h; the day's limit is exclusive, so the value ends
  // between them. The rate 0.0001 is shown as 0.01 percent.
  EXPECT_DOUBLE_EQ(d.fundingPercent[22], 0.01);  // closes 23 h after the settlement
  EXPECT_FALSE(hasValue(d.fundingPercent[23]));  // closes exactly 24 h after it
  EXPECT_EQ(d.openInterest[0], 10);
  EXPECT_FALSE(hasValue(d.openInterest[2]));  // older than max(step, 5 min)
}

TEST(Ranges, SymmetricAndPaddedRanges) {
  const std::vector<double> small = {0.0005, -0.001, NAN};
  // The largest magnitude is 0.001, under the smallest half-range of 0.01, so that minimum
  // applies. NaN is skipped, and the last index is inclusive.
  EXPECT_EQ(symmetricVisibleRange(small, 0, 2), std::pair(-0.01, 0.01));
  const std::vector<double> big = {0.5, -1.0};
  // The magnitude decides, not the highest value: -1.0 outweighs 0.5, and 1.0 widened by 16% gives
  // 1.16 on both sides.
  const auto [lo, hi] = symmetricVisibleRange(big, 0, 1);
  EXPECT_DOUBLE_EQ(hi, 1.16);
  EXPECT_DOUBLE_EQ(lo, -1.16);
  const std::vector<double> empty = {NAN};
  const std::span<const double> none[] = {empty};
  // With no finite value there is nothing to fit, so a fixed 0 to 100 comes back.
  EXPECT_EQ(visibleValueRange(none, 0, 0), std::pair(0.0, 100.0));
  const std::vector<double> flat = {5, 5};
  const std::span<const double> flats[] = {flat};
  // Equal values would give a range of zero height; it is opened by 1 on each side of 5.
  EXPECT_EQ(visibleValueRange(flats, 0, 1), std::pair(4.0, 6.0));
}

TEST(OiCondition, FromTheStepOfPriceAndOpenInterest) {
  const std::vector<double> closes = {10, 11, 10, 10};
  const std::vector<double> oi = {100, 110, 120, 130};
  // Each index is compared with the one before it: 10 to 11 and 100 to 110 both rise. Index 0 has
  // no predecessor and so no condition.
  EXPECT_EQ(priceOiConditionAt(closes, oi, 1), OiCondition::PriceUpOiUp);
  EXPECT_EQ(priceOiConditionAt(closes, oi, 2), OiCondition::PriceDownOiUp);
  EXPECT_EQ(priceOiConditionAt(closes, oi, 3), std::nullopt);  // price unchanged
  EXPECT_EQ(priceOiConditionAt(closes, oi, 0), std::nullopt);
  const std::vector<double> falling = {100, 90};
  EXPECT_EQ(priceOiConditionAt(closes, falling, 1), OiCondition::PriceUpOiDown);
}

}  // namespace
