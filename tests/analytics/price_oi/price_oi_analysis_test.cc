// The answer as the card keeps it: lenient defaults, the caps on its lists and the request's
// query in its order.

#include "analytics/price_oi/price_oi_analysis.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using namespace price_oi;

// Reads JSON answers into the card's own structure and builds the request that fetches them. The
// reader is expected to take whatever arrives: a field that is missing or of the wrong type falls
// back to its default and leaves its neighbours alone. The tests go from answers with nothing
// usable, through one mixing good and bad values, to lists longer than their limits. The request
// test stands apart and compares path and parameters without sending anything.
TEST(PriceOiAnalysis, AnEmptyOrMistypedAnswerTakesTheDefaults) {
  for (const auto& answer : {json::object(), json::array(),
                             json{{"symbol", nullptr},
                                  {"has_more_history", "true"},
                                  {"available_symbols", "BTC"},
                                  {"data", {1, "x", json::object()}},
                                  {"latest", "no"},
                                  {"insights", 3},
                                  {"summary_rankings", {{"bullish", "x"}}},
                                  {"collection_health", nullptr}}}) {
    const auto read = readPriceOiAnalysis(answer);
    EXPECT_EQ(read.symbol, "");
    EXPECT_EQ(read.timeframe, "5m");
    EXPECT_FALSE(read.hasMoreHistory);
    EXPECT_TRUE(read.symbols.empty());
    // At most one, because the answers differ: the first two have no data, and in the third only
    // the empty object could count as a row.
    EXPECT_LE(read.rows.size(), 1u);
    EXPECT_FALSE(read.latest);
    EXPECT_TRUE(read.bullish.empty());
    EXPECT_FALSE(read.health.status);
    EXPECT_EQ(read.insights.anomaly.sampleCount, 0);
    EXPECT_FALSE(read.insights.scanner.confidenceScore);
  }
}

// A number sent as text is still read ("12.6" gives 12.6, "12" gives 12), but text that is no
// number gives the default, so "many" becomes 0. Truth values are stricter: the texts "true" and
// "yes" both read as false.
TEST(PriceOiAnalysis, NumbersAsTextsAndWordsAsSent) {
  const auto read = readPriceOiAnalysis(json::parse(R"({
    "symbol": "BTCUSDT", "timeframe": "1h", "has_more_history": true,
    "available_symbols": ["BTCUSDT", "", "ETHUSDT", "BTCUSDT", null],
    "latest": {"market_action": "new_longs", "composite_score": "12.6", "cvd_confirmed": "true",
               "oi_value_change_pct": null, "funding_rate_pct": -0.0125},
    "insights": {"oi_anomaly": {"multiple": 2.3, "z_score": null, "sample_count": "12"},
                 "timeframe_alignment": {"timeframes": [{"timeframe": "15m", "bias": "bullish"}, 7]}},
    "summary_rankings": {"bearish": [{"market_action": "NEW_SHORTS", "composite_score": -37.6},
                                     {"symbol": "SOLUSDT"}]},
    "collection_health": {"status": "STALE", "historical_repair": {"show_notice": "yes",
                          "unexamined_candles": "12", "pending_gap_candles": "many"}}
  })"));
  EXPECT_EQ(read.symbol, "BTCUSDT");
  EXPECT_EQ(read.timeframe, "1h");
  EXPECT_TRUE(read.hasMoreHistory);
  // The empty text, the repeated symbol and the null are dropped, and the rest keep the order in
  // which they were sent.
  EXPECT_EQ(read.symbols, (std::vector<std::string>{"BTCUSDT", "ETHUSDT"}));
  ASSERT_TRUE(read.latest);
  // Kept in lower case as sent; the reader does not normalise the word.
  EXPECT_EQ(read.latest->marketAction, "new_longs");
  EXPECT_DOUBLE_EQ(read.latest->compositeScore, 12.6);
  EXPECT_FALSE(read.latest->cvdConfirmed) << "only the truth value true";
  // A null stays absent instead of becoming 0, which would look like a measured value.
  EXPECT_FALSE(read.latest->oiValueChangePct);
  EXPECT_DOUBLE_EQ(read.latest->fundingRatePct, -0.0125);
  EXPECT_EQ(read.insights.anomaly.sampleCount, 12);
  EXPECT_FALSE(read.insights.anomaly.zScore);
  // The 7 in the list is not an object and is skipped without losing the entry before it.
  ASSERT_EQ(read.insights.alignment.timeframes.size(), 1u);
  ASSERT_EQ(read.bearish.size(), 2u);
  EXPECT_FALSE(read.bearish[0].symbol) << "a ranking without symbol";
  // The second ranking names no action and takes NEUTRAL, while the first keeps its action though
  // it has no symbol.
  EXPECT_EQ(read.bearish[1].marketAction, "NEUTRAL");
  EXPECT_EQ(read.health.status, "STALE");
  EXPECT_FALSE(read.health.repair.showNotice);
  EXPECT_EQ(read.health.repair.unexaminedCandles, 12);
  EXPECT_EQ(read.health.repair.pendingGapCandles, 0);
}

TEST(PriceOiAnalysis, ListsAreCutToTheirLimitsKeepingTheNewestRows) {
  json answer{{"available_symbols", json::array()},
              {"data", json::array()},
              {"summary_rankings", {{"bullish", json::array()}}},
              {"last_updated", std::string(5000, 'x')}};
  // Each symbol differs, since repeated ones would be dropped and the list might never reach its
  // limit. The rankings below all use "S" and still fill theirs, so they are not thinned that way.
  for (std::size_t i = 0; i < kChoiceLimit + 5; ++i)
    answer["available_symbols"].push_back("C" + std::to_string(i));
  for (std::size_t i = 0; i < kRowLimit + 3; ++i) answer["data"].push_back({{"i", i}});
  for (std::size_t i = 0; i < kRankedLimit + 1; ++i)
    answer["summary_rankings"]["bullish"].push_back({{"symbol", "S"}});
  const auto read = readPriceOiAnalysis(answer);
  EXPECT_EQ(read.symbols.size(), kChoiceLimit);
  ASSERT_EQ(read.rows.size(), kRowLimit);
  // Rows arrive oldest first and the cut is made at the front: with three too many, rows 0, 1 and
  // 2 go and row 3 leads.
  EXPECT_EQ(read.rows.front()["i"], 3);
  EXPECT_EQ(read.bullish.size(), kRankedLimit);
  EXPECT_EQ(read.lastUpdated->size(), kTextLimit);
}

// The query is a list of pairs, so the comparison covers the order too. Empty texts and an absent
// time leave their parameter out, while the window is sent in both cases. The slash in the symbol
// stays as it is at this stage.
TEST(PriceOiAnalysis, TheQueryInItsOrder) {
  struct Case {
    std::string symbol, timeframe, zone;
    std::optional<std::int64_t> before;
    std::vector<std::pair<std::string, std::string>> query;
  };
  const Case cases[] = {
      {"", "", "", std::nullopt, {{"window_hours", "6"}}},
      {"BTC/USDT",
       "5m",
       "Asia/Tokyo",
       1700000000000,
       {{"window_hours", "6"},
        {"symbol", "BTC/USDT"},
        {"timeframe", "5m"},
        {"before_time_ms", "1700000000000"},
        {"timezone", "Asia/Tokyo"}}},
  };
  for (const auto& c : cases) {
    const auto request = priceOiAnalysisRequest(6, c.symbol, c.timeframe, c.zone, c.before);
    EXPECT_EQ(request.path, "/dashboard/price-oi-analysis");
    EXPECT_EQ(request.repeatedQuery, c.query);
  }
}

}  // namespace
