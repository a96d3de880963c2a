// Composite timeframes: bucket starts, the base counts asked for, aggregation, and the candle's
// own map form.

#include "market_data/candle_aggregation.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace market_data;

// Milliseconds in a day: 24 * 60 * 60 * 1000. Day numbers below count from the Unix epoch.
constexpr int64_t kDay = 86'400'000;

// Day buckets don't start at day 0. Two-day buckets start on odd day numbers and five-day ones on
// days 1, 6, 11 and so on, so day 0 with factor 2 must round down to -1 and not towards zero.
// Month buckets follow the calendar: a factor of 3 starts in January, April, July or October, and
// a factor of 12 in January. The months are those of UTC: the last case lies one hour before the
// year ends, so a local time zone ahead of UTC would put it in the next year.
TEST(CandleBuckets, StartsByDayAndMonth) {
  struct Case {
    std::string_view name;
    int64_t openTime;
    std::string_view base;
    int factor;
    int64_t start;
  } cases[] = {
      {"2d: day 19,999 starts a bucket", 19'999 * kDay, "1d", 2, 19'999 * kDay},
      {"2d: day 20,000 joins it", 20'000 * kDay + 5, "1d", 2, 19'999 * kDay},
      {"2d: day 20,001 starts the next", 20'001 * kDay, "1d", 2, 20'001 * kDay},
      {"2d: day 0 belongs to day -1", 0, "1d", 2, -kDay},
      {"5d: days 1 to 5 make one week-like bucket", 5 * kDay, "1d", 5, 1 * kDay},
      {"5d: day 6 starts the next", 6 * kDay + 1, "1d", 5, 6 * kDay},
      {"3M: May falls into April", 1715760000000, "1M", 3, 1711929600000},
      {"3M: March into January", 1711843200000, "1M", 3, 1704067200000},
      {"3M: September into July", 1727654400000, "1M", 3, 1719792000000},
      {"1y: December into January of its year", 1735686000000, "1M", 12, 1704067200000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(candleBucketStart(c.openTime, c.base, c.factor), c.start) << c.name;
}

// The expected counts follow (limit + 1) * factor, one bucket more than asked for: 300 two-day
// candles need 301 * 2 = 602 days. A limit below 1 counts as 1, so 0 and -7 both give (1 + 1) * 5
// = 10. The result stops at 1500, where 300 years would otherwise need 3612 months.
TEST(CandleBuckets, CompositeTableAndBaseCounts) {
  struct Case {
    std::string_view timeframe;
    int limit;
    std::string_view base;
    int baseCount;
  } cases[] = {{"2d", 300, "1d", 602}, {"1y", 300, "1M", 1500}, {"5d", 0, "1d", 10},
               {"3M", 2, "1M", 9},     {"2d", 2, "1d", 6},      {"5d", -7, "1d", 10}};
  for (const auto& c : cases) {
    auto composite = compositeOf(c.timeframe);
    // Stops the test here, because the next lines dereference the result.
    ASSERT_TRUE(composite) << c.timeframe;
    EXPECT_EQ(composite->base, c.base) << c.timeframe;
    EXPECT_EQ(compositeBaseCount(c.limit, composite->factor), c.baseCount) << c.timeframe;
  }
  // A timeframe of several days is not composite by that alone: 3d gives nothing, and neither does
  // the empty name.
  for (auto plain : {"1d", "3d", "1w", "1M", "8h", ""}) EXPECT_FALSE(compositeOf(plain)) << plain;
}

// Opens, highs and closes rise by 1 a day while lows fall by 1, and each close equals the next
// open. A bucket's high and low therefore both come from its last day, which shows up an
// aggregation that looks only at the first candle.
Candles daily(int64_t firstDay, int count) {
  Candles candles;
  for (int i = 0; i < count; ++i)
    candles.push_back({(firstDay + i) * kDay, 10.0 + i, 20.0 + i, 5.0 - i, 11.0 + i, 1.5});
  return candles;
}

TEST(CandleAggregation, BucketsFirstBucketAndLimit) {
  // Days 20,000 .. 20,004: the first 2-day bucket (19,999) holds only day 20,000.
  const auto candles = daily(20'000, 5);
  // Bucket 20,001 joins the candles with i = 1 and 2: open 11 from the first, high 22, low 3,
  // close 13 from the second, volume 1.5 + 1.5 = 3. Bucket 20,003 joins i = 3 and 4 in the same
  // way. The limit counts buckets from the newest end, so a limit of 1 leaves 20,003.
  struct Case {
    std::string_view name;
    bool dropIncompleteFirst;
    int limit;
    std::vector<Candle> expected;
  } cases[] = {
      {"partial first bucket kept",
       false,
       10,
       {{19'999 * kDay, 10, 20, 5, 11, 1.5},
        {20'001 * kDay, 11, 22, 3, 13, 3.0},
        {20'003 * kDay, 13, 24, 1, 15, 3.0}}},
      {"partial first bucket dropped",
       true,
       10,
       {{20'001 * kDay, 11, 22, 3, 13, 3.0}, {20'003 * kDay, 13, 24, 1, 15, 3.0}}},
      {"only the last buckets within the limit", false, 1, {{20'003 * kDay, 13, 24, 1, 15, 3.0}}},
      {"limit 0 keeps nothing", false, 0, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(aggregateCandles(candles, c.dropIncompleteFirst, c.limit, 2, "1d"), c.expected)
        << c.name;

  // Out of order input still gives ascending buckets; the first and last candle of a bucket
  // are taken in input order.
  Candles shuffled = {candles[4], candles[0], candles[2], candles[1], candles[3]};
  const auto buckets = aggregateCandles(shuffled, false, 10, 2, "1d");
  ASSERT_EQ(buckets.size(), 3u);
  EXPECT_EQ(buckets[0].openTimeMs, 19'999 * kDay);
  // Day 20,002 comes before day 20,001 in the shuffled input, so this bucket opens with the later
  // day's 12 and also closes at 12. Sorted input would give 11 and 13.
  EXPECT_EQ(buckets[1].open, candles[2].open);
  EXPECT_EQ(buckets[1].close, candles[1].close);
  // With no candles there is no first bucket to check for completeness, so the drop flag must not
  // lead to a read of one.
  EXPECT_TRUE(aggregateCandles({}, true, 10, 2, "1d").empty());
}

TEST(CandleMap, RoundTripAndFailures) {
  const Candle candle{1704067200000, 42000, 42350.5, 41900, 42280.1, 1500.25};
  EXPECT_EQ(candle.toJson(), nlohmann::json::parse(R"({"open_time_ms":1704067200000,
      "open":42000.0,"high":42350.5,"low":41900.0,"close":42280.1,"volume":1500.25})"));
  EXPECT_EQ(Candle::fromJson(candle.toJson()), candle);
  // Numbers written as strings are read like plain ones, for the integer time as well as the
  // prices, and the two forms may be mixed in one map.
  EXPECT_EQ(Candle::fromJson(nlohmann::json::parse(R"({"open_time_ms":"1704067200000",
      "open":"42000","high":42350.5,"low":41900,"close":"42280.1","volume":1500.25})")),
            candle);
  // A candle with missing fields is refused as a whole; the gaps are not filled with zeros.
  EXPECT_FALSE(Candle::fromJson(nlohmann::json::parse(R"({"open_time_ms":1,"open":1})")));
  EXPECT_FALSE(Candle::fromJson(nlohmann::json::array()));
}

}  // namespace
