// What one drawing shows: records kept by horizon, the filters of each view, the grouping and
// the paging, client-side and by the server.

#include "analytics/forecast/forecast_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using nlohmann::json;
using namespace forecast;

// Builds a record that counts as a published forecast: status SHADOW, the v2 contract and three
// probabilities. The tests then spoil or add one field at a time, so a rejection can be traced to
// that field.
json published(std::string symbol, double up, double down, double sideways, int horizon = 60) {
  return {{"symbol", std::move(symbol)},
          {"horizon_minutes", horizon},
          {"status", "SHADOW"},
          {"forecast_contract", "candle-forecast-v2"},
          {"probabilities", {{"UP", up}, {"DOWN", down}, {"SIDEWAYS", sideways}}}};
}

// `extra` holds the fields beside "data" in the answer, such as "pagination". "data" is set last
// and would replace one already in `extra`.
ForecastQuery withData(json data, json extra = json::object()) {
  ForecastQuery query;
  extra["data"] = std::move(data);
  query.payload = std::make_shared<const json>(std::move(extra));
  return query;
}

std::vector<std::string> coins(int n) {
  std::vector<std::string> out;
  // The leading zero makes text order equal number order; without it C10 would sort ahead of C2
  // and the expected pages would be wrong. This works for up to 99 coins.
  for (int i = 1; i <= n; ++i)
    out.push_back("C" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  return out;
}

// One record per symbol, all at the default horizon, so the number of symbols equals the number of
// records and the paging sums can be done by symbol.
json recordsOf(const std::vector<std::string>& symbols) {
  json data = json::array();
  for (const auto& s : symbols) data.push_back(published(s, 0.5, 0.3, 0.2));
  return data;
}

TEST(ForecastPaging, ClientAndServerPagesFromTheTable) {
  struct Case {
    const char* name;
    int symbols;
    int pageSize;
    int page;
    json pagination;  // null: client paged
    std::int64_t total, pageCount, shownPage;
    std::vector<std::string> pageSymbols;
    std::pair<std::int64_t, std::int64_t> range;
  };
  const auto all = coins(25);
  // Client paging cuts the list itself: 23 symbols at 10 a page make 3 pages, the last with 21 to
  // 23. A stored page 5 of 2 is shown as page 2. With server paging the data already is the page
  // and is shown whole, while the count comes from the total: 37 at 25 makes 2 pages. If that
  // total is missing or too large for 32 bits, total, page count and range are zero but the
  // symbols still appear. An empty list shows page 1 of 0 pages.
  const Case cases[] = {
      {"third of 23", 23, 10, 3, nullptr, 23, 3, 3, {"C21", "C22", "C23"}, {21, 23}},
      {"stored page beyond the last", 12, 10, 5, nullptr, 12, 2, 2, {"C11", "C12"}, {11, 12}},
      {"server page of 37", 25, 25, 1, {{"total_symbols", 37}}, 37, 2, 1, all, {1, 25}},
      {"server page without a total", 3, 10, 1, {{"page", 1}}, 0, 0, 1, coins(3), {0, 0}},
      {"server total beyond 32 bits",
       3,
       10,
       1,
       {{"total_symbols", 1e12}},
       0,
       0,
       1,
       coins(3),
       {0, 0}},
      {"nothing", 0, 10, 4, nullptr, 0, 0, 1, {}, {0, 0}},
  };
  for (const auto& c : cases) {
    json extra = json::object();
    // The mere presence of "pagination" switches to server paging, even when it has no total, so
    // the key is left out for the client-paged cases instead of being sent as null.
    if (!c.pagination.is_null()) extra["pagination"] = c.pagination;
    auto query = withData(recordsOf(coins(c.symbols)), extra);
    query.pageSize = c.pageSize;
    // Page numbers are kept in slots; this query leaves its view at the default, which reads slot
    // 0.
    query.pages[0] = c.page;
    const auto page = prepareForecastPage(query);
    EXPECT_EQ(page.total, c.total) << c.name;
    EXPECT_EQ(page.pageCount, c.pageCount) << c.name;
    EXPECT_EQ(page.page, c.shownPage) << c.name;
    EXPECT_EQ(page.pageSymbols, c.pageSymbols) << c.name;
    EXPECT_EQ(forecastPageRange(page.total, page.page, query.pageSize), c.range) << c.name;
    EXPECT_EQ(query.pages[0], c.page) << c.name;  // only shown clamped
  }
}

TEST(ForecastGrouping, LaterRecordsReplaceAndUnofferedHorizonsDrop) {
  auto first = published("BTCUSDT", 0.5, 0.3, 0.2);
  // Same symbol and horizon as `first`, with UP and SIDEWAYS exchanged, so the UP value tells
  // which of the two survived.
  auto later = published("BTCUSDT", 0.2, 0.3, 0.5);
  json noHorizon = published("AAVEUSDT", 0.5, 0.3, 0.2);
  // A record without horizon_minutes is not dropped but read as one of 60 minutes, as the last
  // check shows.
  noHorizon.erase("horizon_minutes");
  // ETHUSDT has its one record at 15 minutes, which is not an offered horizon. The two BTCUSDT
  // records are kept apart from each other in the list, so the replacement does not depend on
  // their being neighbours.
  const auto query = withData({first, published("ETHUSDT", 0.5, 0.3, 0.2, 15), later,
                               published("1000PEPEUSDT", 0.5, 0.3, 0.2, 240), noHorizon});
  const auto page = prepareForecastPage(query);
  EXPECT_EQ(page.records.size(), 4u);
  // The order is by text, not by arrival, and digits come before letters. ETHUSDT is missing
  // because no offered horizon is left for it.
  EXPECT_EQ(page.symbols, (std::vector<std::string>{"1000PEPEUSDT", "AAVEUSDT", "BTCUSDT"}));
  const auto* btc = page.matchingOf("BTCUSDT");
  ASSERT_TRUE(btc);
  // Two records for the same horizon end up as one entry.
  ASSERT_EQ(btc->size(), 1u);
  EXPECT_EQ((*btc)[0].first, 60);
  // 0.2 belongs to the later record; the earlier one had 0.5.
  EXPECT_EQ((*btc)[0].second->at("probabilities").at("UP"), 0.2);
  EXPECT_EQ((*page.allOf("AAVEUSDT"))[0].first, 60);
}

TEST(ForecastFilter, EachViewsRulesFromTheTable) {
  // Differs from a published record in its contract alone. It still has probabilities, so the
  // cases using it show that the contract decides, not the presence of numbers.
  const auto pending = [] {
    auto r = published("OLDUSDT", 0.5, 0.3, 0.2);
    r["forecast_contract"] = "candle-forecast-v1";
    return r;
  }();
  auto withValidation = [](json v) {
    auto r = published("BTCUSDT", 0.5, 0.3, 0.2);
    r["validation"] = std::move(v);
    return r;
  };
  auto withBooks = [](json risks) {
    auto r = published("BTCUSDT", 0.5, 0.3, 0.2);
    // The baseline built here contains book b1 and no other, while the cases put b9 into the trade
    // risks. A match on b1 can therefore come from the baseline alone.
    r["trade_risks"] = std::move(risks);
    r["shadow_baseline"] = {{"books", {{"b1", {{"groups", {{"all", {{"trades", 3}}}}}}}}}};
    return r;
  };
  using Set = std::function<void(ForecastQuery&)>;
  struct Case {
    const char* name;
    Set set;
    json record;
    bool kept;
  };
  // Switches the query to the full view and the given view before applying the case's own setting.
  // `view` and `more` are captured by value because the returned function is stored in the table
  // and runs after this call has ended.
  const auto admin = [](ForecastView view, Set more) {
    return Set([view, more](ForecastQuery& q) {
      q.fullView = true;
      q.view = view;
      more(q);
    });
  };
  // Several cases sit on a limit: a Brier score equal to its baseline is rejected since it must be
  // lower, and a coverage of 0.8 counts as high, not low. UP 0.40 against DOWN 0.38 leads by 0.02
  // and is MIXED. The quality filter applies in the full view, so without it PROMISING is ignored
  // and the record is kept. An unknown metric rejects instead of letting everything through. Rates
  // count as available with all three present; stop_first alone is not enough.
  const Case cases[] = {
      {"probability .6 rejects 0.55", [](ForecastQuery& q) { q.minimumProbability = ".6"; },
       published("A", 0.55, 0.30, 0.15), false},
      {"probability .6 keeps 0.61", [](ForecastQuery& q) { q.minimumProbability = ".6"; },
       published("A", 0.61, 0.2, 0.19), true},
      {"probability needs a published forecast",
       [](ForecastQuery& q) { q.minimumProbability = ".5"; }, pending, false},
      {"direction MIXED", [](ForecastQuery& q) { q.direction = "MIXED"; },
       published("A", 0.40, 0.38, 0.22), true},
      {"direction UP rejects SIDEWAYS", [](ForecastQuery& q) { q.direction = "UP"; },
       published("A", 0.30, 0.25, 0.45), false},
      {"readiness unavailable keeps the pending contract",
       [](ForecastQuery& q) { q.readiness[0] = "unavailable"; }, pending, true},
      {"readiness ready rejects the pending contract",
       [](ForecastQuery& q) { q.readiness[0] = "ready"; }, pending, false},
      {"symbol is exact", [](ForecastQuery& q) { q.symbol = "btcusdt"; },
       published("BTCUSDT", 0.5, 0.3, 0.2), false},
      {"horizon by its decimal text", [](ForecastQuery& q) { q.horizon = "60"; },
       published("A", 0.5, 0.3, 0.2), true},
      {"quality missing counts as insufficient",
       admin(ForecastView::Forecast,
             [](ForecastQuery& q) { q.quality[0] = "INSUFFICIENT_EVIDENCE"; }),
       published("A", 0.5, 0.3, 0.2), true},
      {"a member has no quality filter", [](ForecastQuery& q) { q.quality[0] = "PROMISING"; },
       published("A", 0.5, 0.3, 0.2), true},
      {"brier equal to the baseline is rejected",
       admin(ForecastView::Validation, [](ForecastQuery& q) { q.validationMetric = "brier"; }),
       withValidation({{"brier", 0.61}, {"baseline_brier", 0.61}}), false},
      {"brier below the baseline",
       admin(ForecastView::Validation, [](ForecastQuery& q) { q.validationMetric = "brier"; }),
       withValidation({{"brier", 0.60}, {"baseline_brier", 0.61}}), true},
      {"coverage 0.8 is high",
       admin(ForecastView::Validation,
             [](ForecastQuery& q) { q.validationMetric = "coverage_high"; }),
       withValidation({{"interval_coverage", 0.8}}), true},
      {"coverage 0.8 is not low",
       admin(ForecastView::Validation,
             [](ForecastQuery& q) { q.validationMetric = "coverage_low"; }),
       withValidation({{"interval_coverage", 0.8}}), false},
      {"mae from texts is rejected",
       admin(ForecastView::Validation, [](ForecastQuery& q) { q.validationMetric = "mae"; }),
       withValidation({{"return_mae_pct", "0.1"}, {"no_change_mae_pct", 0.2}}), false},
      {"an unknown metric rejects",
       admin(ForecastView::Validation, [](ForecastQuery& q) { q.validationMetric = "sharpe"; }),
       withValidation({{"brier", 0.1}}), false},
      {"book only: kept by the baseline",
       admin(ForecastView::TradeRisk, [](ForecastQuery& q) { q.book = "b1"; }),
       withBooks({{{"book_key", "b9"}}}), true},
      {"book only: rejected without the baseline",
       admin(ForecastView::TradeRisk, [](ForecastQuery& q) { q.book = "b2"; }),
       withBooks({{{"book_key", "b9"}}}), false},
      {"book with a direction needs a trade",
       admin(ForecastView::TradeRisk,
             [](ForecastQuery& q) {
               // By itself this book would be matched through the baseline. Together with a
               // direction, one trade has to satisfy both, and the LONG trade here belongs to b9.
               q.book = "b1";
               q.tradeDirection = "LONG";
             }),
       withBooks({{{"book_key", "b9"}, {"direction", "LONG"}}}), false},
      {"unavailable rates keep entries without rates",
       admin(ForecastView::TradeRisk, [](ForecastQuery& q) { q.rateAvailability = "unavailable"; }),
       withBooks({{{"book_key", "b9"}, {"rates", {{"stop_first", 0.2}}}}}), true},
      {"available rates need all three",
       admin(ForecastView::TradeRisk, [](ForecastQuery& q) { q.rateAvailability = "available"; }),
       withBooks({{{"book_key", "b9"}, {"rates", {{"stop_first", 0.2}}}}}), false},
  };
  for (const auto& c : cases) {
    // A new query for each case, so that no filter carries over into the next one.
    ForecastQuery query;
    c.set(query);
    // The filter is asked about a record that has been normalised and then put through the
    // contract, in that order, not about the raw JSON of the case.
    const auto record = applyForecastContract(normalizeForecastRecord(c.record));
    EXPECT_EQ(forecastRecordMatches(query, record), c.kept) << c.name;
  }
}

}  // namespace
