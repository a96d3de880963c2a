// The answer as the card folds it in: horizons, the contract rule, the baseline's books, the
// request's address, and what an answer clears, keeps and asks to reload.

#include <gtest/gtest.h>

#include <memory>

#include "analytics/forecast/forecast_payload.h"

namespace {

using nlohmann::json;
using namespace forecast;

// Takes the body by value and moves it into the shared const pointer, so a test that passes a
// named body keeps its own copy unchanged.
std::shared_ptr<const json> answer(json body) {
  return std::make_shared<const json>(std::move(body));
}

TEST(ForecastHorizons, ParseTakesWholePositiveMinutesOnly) {
  // Numbers count when their value is whole, so 30.0 passes and 1.5 does not, and text may have
  // spaces around it. A boolean is not read as 1. 4294967296 is 2^32: whole and positive, yet
  // refused, although the result type is 64 bits wide.
  const std::pair<json, std::optional<std::int64_t>> cases[] = {
      {60, 60},
      {30.0, 30},
      {" 240 ", 240},
      {"240", 240},
      {0, std::nullopt},
      {-5, std::nullopt},
      {1.5, std::nullopt},
      {"x", std::nullopt},
      {true, std::nullopt},
      {nullptr, std::nullopt},
      {"1.5", std::nullopt},
      {4294967296.0, std::nullopt},
      {json(9223372036854775807LL), std::nullopt},
      {"99999999999", std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt}};
  // JSON has no infinity, so dump() prints that case as null in a failure message, just like the
  // real null case.
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(parseHorizonMinutes(value), expected) << value.dump();
}

TEST(ForecastHorizons, OptionsComeFromTheListThenTheRecordsThenTheDefaults) {
  // Each entry goes through the same kind of parsing: "240" and 30.0 count, the second 60 is
  // dropped, and the result is sorted rather than kept in list order.
  EXPECT_EQ(forecastHorizonsOf(json{{"horizons", {"240", 30.0, 60, 60, 0, -5, 1.5, "x"}}}),
            (std::vector<std::int64_t>{30, 60, 240}));
  // The second record names no horizon and counts as 60, which is why 60 appears beside 240.
  EXPECT_EQ(forecastHorizonsOf(json{{"data", {{{"horizon_minutes", 240}}, {{"symbol", "A"}}}}}),
            (std::vector<std::int64_t>{60, 240}));
  // A list without one usable entry is treated like a missing list, so the record's 15 decides.
  EXPECT_EQ(forecastHorizonsOf(json{{"horizons", {"x", 0}}, {"data", {{{"horizon_minutes", 15}}}}}),
            (std::vector<std::int64_t>{15}));
  EXPECT_EQ(forecastHorizonsOf(json::object()), (std::vector<std::int64_t>{30, 60, 240}));
  // An entry that is not an object does not get the 60 a record without a horizon would get; the
  // defaults apply instead.
  EXPECT_EQ(forecastHorizonsOf(json{{"data", {"not a record"}}}),
            (std::vector<std::int64_t>{30, 60, 240}));
}

TEST(ForecastRecord, AForecastOfAnotherFormatIsPending) {
  const json published{{"symbol", "BTCUSDT"},
                       {"status", "SHADOW"},
                       {"forecast_contract", "candle-forecast-v2"},
                       {"probabilities", json::object()}};
  // A record in the current format comes back untouched; not even the missing horizon is filled in
  // here.
  EXPECT_EQ(applyForecastContract(published), published);
  // An older format and an explicit null end the same way: the probabilities and the original
  // status are dropped, and only the symbol, the horizon (60 when absent) and the pending status
  // remain.
  for (const json& contract : {json("candle-forecast-v1"), json(nullptr)}) {
    json old = published;
    old["forecast_contract"] = contract;
    old.erase("horizon_minutes");
    EXPECT_EQ(
        applyForecastContract(old),
        (json{{"symbol", "BTCUSDT"}, {"horizon_minutes", 60}, {"status", "V2_MODEL_PENDING"}}));
  }
  // This record has no contract and no probabilities either. It must keep its own status, so a
  // missing contract alone does not make a record pending.
  const json withheld{{"symbol", "ETHUSDT"}, {"status", "STALE_DATA"}};
  EXPECT_EQ(applyForecastContract(withheld), withheld);
  EXPECT_EQ(normalizeForecastRecord(json{{"horizon_minutes", "240"}})["horizon_minutes"], 240);
  EXPECT_EQ(normalizeForecastRecord(json::object())["horizon_minutes"], 60);
}

TEST(ForecastRecord, BaselineBooksAreTheLiveBookAndTheTradedOnes) {
  // "live" has an empty entry under books, so only live_book can bring it in. Of the others, only
  // "busy" has a numeric trade count above zero; "texty" holds the text "4", which does not count.
  const json record{{"shadow_baseline",
                     {{"live_book", {{"available", true}, {"book_key", "live"}}},
                      {"books",
                       {{"live", json::object()},
                        {"busy", {{"groups", {{"all", {{"trades", 4}}}}}}},
                        {"idle", {{"groups", {{"all", {{"trades", 0}}}}}}},
                        {"texty", {{"groups", {{"all", {{"trades", "4"}}}}}}}}}}}};
  EXPECT_EQ(shadowBaselineBookKeys(record), (std::vector<std::string>{"busy", "live"}));
  json notLive = record;
  // Only a real boolean true marks the live book as available. With 1 it drops out, as it has no
  // trades of its own to qualify by.
  notLive["shadow_baseline"]["live_book"]["available"] = 1;
  EXPECT_EQ(shadowBaselineBookKeys(notLive), (std::vector<std::string>{"busy"}));
}

TEST(ForecastRequest, FiltersGoInTheServersOrderForTheOpenView) {
  ForecastQuery member;
  // The space and the ampersand must be escaped, or the text after & would start a new parameter.
  member.symbol = "BTC USDT&x";
  member.horizon = "60";
  member.direction = "UP";
  member.minimumProbability = ".6";
  member.quality[0] = "PROMISING";  // a member has no quality filter
  member.book = "b1";               // nor the trade risk view's
  EXPECT_EQ(forecastRequestPath(member),
            "/dashboard/market-forecast/summary?symbol=BTC%20USDT%26x&horizon=60&direction=UP&"
            "minimum_probability=.6&page=1&page_size=10");
  // The copy keeps direction and minimum probability from the member query, so the path below also
  // shows that trade risk leaves them out.
  ForecastQuery admin = member;
  admin.fullView = true;
  admin.view = ForecastView::TradeRisk;
  admin.readiness[1] = "ready";  // not sent with trade risk
  admin.quality[1] = "NO_EDGE";
  // Pages are held per view: trade risk reads slot 1 and sends page 4, while validation reads slot
  // 2 and sends page 1.
  admin.pages = {1, 4, 1};
  admin.pageSize = 25;
  EXPECT_EQ(forecastRequestPath(admin),
            "/dashboard/market-forecast?symbol=BTC%20USDT%26x&horizon=60&quality=NO_EDGE&"
            "book=b1&view=trade-risk&page=4&page_size=25");
  // Readiness and quality are per view too, so NO_EDGE in slot 1 must not leak into this request.
  // The book is still set but is not sent, and the empty quality adds no parameter.
  admin.view = ForecastView::Validation;
  admin.readiness[2] = "unavailable";
  admin.validationMetric = "brier";
  admin.quality[2] = "";
  EXPECT_EQ(forecastRequestPath(admin),
            "/dashboard/market-forecast?symbol=BTC%20USDT%26x&horizon=60&readiness=unavailable&"
            "validation_metric=brier&view=validation&page=1&page_size=25");
}

TEST(ForecastAnswer, AClearedFilterReloadsOnlyAServerPagedQuery) {
  for (const bool paged : {true, false}) {
    ForecastQuery query;
    query.horizon = "120";
    json body{{"horizons", {30, 60, 240}}, {"data", json::array()}};
    // The pagination object is the sole difference between the two rounds: 120 is cleared in both
    // because it is not offered, but only the paged answer asks for a reload.
    if (paged) body["pagination"] = {{"page", 1}, {"total_symbols", 0}};
    applyForecastAnswer(query, answer(body));
    EXPECT_EQ(query.horizon, "") << paged;
    EXPECT_EQ(query.reloadNeeded, paged);
  }
  ForecastQuery unparsable;
  unparsable.horizon = "1h";
  applyForecastAnswer(unparsable, answer(json::object()));
  EXPECT_EQ(unparsable.horizon, "");
}

TEST(ForecastAnswer, PageFromTheAnswerCountsOnlyAsA32BitInteger) {
  // 4294967299 is 2^32 + 3, so cutting it down to 32 bits would give a believable 3; expecting 1
  // catches that. Text is not parsed here, unlike for horizons.
  const std::pair<json, int> cases[] = {{3, 3},       {3.0, 3},          {"3", 1},     {3.5, 1},
                                        {nullptr, 1}, {4294967299LL, 1}, {json(-2), 1}};
  for (const auto& [page, expected] : cases) {
    ForecastQuery query;
    query.fullView = true;
    query.view = ForecastView::Validation;
    applyForecastAnswer(query, answer(json{{"pagination", {{"page", page}}}}));
    EXPECT_EQ(query.pages[2], expected) << page.dump();
    // The page belongs to the open view only, so the first view's slot stays at 1.
    EXPECT_EQ(query.pages[0], 1);
  }
}

TEST(ForecastAnswer, FacetsStayWhenTheAnswerHasNone) {
  ForecastQuery query;
  query.fullView = true;
  query.book = "b1";
  query.tradeTimeframe = "15m";
  const json facets{{"symbols", {"BTCUSDT"}},
                    {"books", {{{"book_key", "b1"}, {"book_label", "Book one"}}}},
                    {"timeframes", {"15m"}}};
  applyForecastAnswer(query, answer(json{{"facets", facets}}));
  // With no facets in this answer the stored ones still apply, and the chosen book and timeframe
  // are checked against them and survive.
  applyForecastAnswer(query, answer(json{{"data", json::array()}}));
  EXPECT_EQ(query.facets, facets);
  EXPECT_EQ(query.book, "b1");
  EXPECT_EQ(query.tradeTimeframe, "15m");
  query.errorText = "down";
  // These facets offer an empty book list, which clears the book, and name no timeframes at all,
  // which sends that check to the records.
  applyForecastAnswer(query, answer(json{{"facets", {{"books", json::array()}}}}));
  EXPECT_EQ(query.book, "");
  EXPECT_EQ(query.tradeTimeframe, "");  // the records offer none either
  EXPECT_FALSE(query.errorText);
}

TEST(ForecastAnswer, BooksAndTimeframesFallBackToTheRecords) {
  ForecastQuery query;
  query.fullView = true;
  query.book = "b2";
  query.tradeTimeframe = "4h";
  const json record{{"symbol", "BTCUSDT"},
                    {"trade_risks", {{{"book_key", "b2"}, {"timeframe", "4h"}}}}};
  // Without facets, the record's trade risks supply the choices. It has no horizon, counts as 60
  // and is therefore offered.
  applyForecastAnswer(query, answer(json{{"data", {record}}}));
  EXPECT_EQ(query.book, "b2");
  EXPECT_EQ(query.tradeTimeframe, "4h");
  // A record whose horizon is not offered does not offer its books.
  json far = record;
  far["horizon_minutes"] = 15;
  // The explicit list matters: without it the horizons would come from the records, 15 would be
  // offered, and the book would stay.
  applyForecastAnswer(query, answer(json{{"horizons", {60}}, {"data", {far}}}));
  EXPECT_EQ(query.book, "");
  EXPECT_EQ(query.tradeTimeframe, "");
}

TEST(ForecastAnswer, ALinkedSymbolTheAnswerDoesNotOfferIsCleared) {
  ForecastQuery query;
  query.symbol = "DOGEUSDT";
  query.linkedSymbolPending = true;
  // An empty pagination object is enough to make the query count as server paged, so clearing the
  // symbol asks for a reload.
  applyForecastAnswer(
      query, answer(json{{"facets", {{"symbols", {"BTCUSDT"}}}}, {"pagination", json::object()}}));
  EXPECT_EQ(query.symbol, "");
  EXPECT_TRUE(query.reloadNeeded);
  EXPECT_FALSE(query.linkedSymbolPending);
  query.symbol = "DOGEUSDT";
  query.reloadNeeded = false;
  applyForecastAnswer(query, answer(json{{"facets", {{"symbols", {"BTCUSDT"}}}}}));
  EXPECT_EQ(query.symbol, "DOGEUSDT");  // only the first answer after linking checks it
}

TEST(ForecastLeadingDirection, MarginsAndTies) {
  const auto lead = [](double up, double down, double sideways) {
    // The copy into std::string is made before the temporary json is destroyed, so the result
    // cannot depend on it.
    return std::string(leadingForecastDirection(
        json{{"status", "SHADOW"},
             {"probabilities", {{"UP", up}, {"DOWN", down}, {"SIDEWAYS", sideways}}}}));
  };
  EXPECT_EQ(lead(0.55, 0.30, 0.15), "UP");
  // A lead of 0.02 is too small to name a direction.
  EXPECT_EQ(lead(0.40, 0.38, 0.22), "MIXED");
  EXPECT_EQ(lead(0.30, 0.25, 0.45), "SIDEWAYS");
  EXPECT_EQ(lead(0.45, 0.10, 0.45), "MIXED");
  // The three values add up to 1.1 and are still accepted; the sum is not required to be 1.
  EXPECT_EQ(lead(0.6, 0.3, 0.2), "UP");
  // A lead of 0.05 is enough. In doubles 0.50 - 0.45 lands slightly below 0.05, so a bare
  // comparison against 0.05 would turn this into MIXED.
  EXPECT_EQ(lead(0.45, 0.50, 0.05), "DOWN");
  // A probability above 1 gives no direction at all, not MIXED, and so does a record without
  // probabilities.
  EXPECT_EQ(lead(1.2, 0.1, 0.1), "");
  EXPECT_EQ(leadingForecastDirection(json{{"status", "STALE_DATA"}}), "");
}

}  // namespace
