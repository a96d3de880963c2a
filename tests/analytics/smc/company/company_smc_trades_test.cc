// The company SMC trade book's list: the answer's lists, the words of status and direction,
// lateness and results, the segment counts, filters (a stale one too), the search text in the
// member's language, a stable order with missing values last, and pages of 50.

#include "analytics/smc/company/company_smc_trades.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace smc;

// A null result is left out of the row and not stored as null, so such a trade stands for one
// whose r_multiple key is missing.
json trade(int id, const std::string& symbol, const std::string& direction,
           const std::string& status, json r = nullptr) {
  json row = {{"id", id},           {"symbol", symbol},
              {"timeframe", "15m"}, {"direction", direction},
              {"status", status},   {"limit_price", 100.5}};
  if (!r.is_null()) row["r_multiple"] = r;
  return row;
}

// Ids run from `from` upwards without a gap; lists used together pass different starts so that a
// row can be told by its id.
json rows(int count, int from = 0) {
  json list = json::array();
  for (int i = 0; i < count; ++i) list.push_back(trade(from + i, "BTCUSDT", "LONG", "TP", 1.0));
  return list;
}

// Reads through the pointers that visible() returns, so the rows behind them have to be alive at
// the call.
std::vector<int> idsOf(const std::vector<const json*>& list) {
  std::vector<int> out;
  for (const auto* row : list) out.push_back((*row)["id"].get<int>());
  return out;
}

// Of the three open entries the 5 and the "x" are dropped. A text in place of the closed list and
// a missing waiting list both read as empty, and the text "true" does not switch the book on.
TEST(CompanySmcTradesAnswer, ReadsTheListsAndSkipsWhatIsNoRow) {
  const auto answer = readCompanySmcTrades(
      {{"enabled", true}, {"open", {trade(1, "A", "LONG", "OPEN"), 5, "x"}}, {"closed", "nope"}});
  EXPECT_TRUE(answer.enabled);
  EXPECT_EQ(answer.open.size(), 1u);
  EXPECT_TRUE(answer.waiting.empty());
  EXPECT_TRUE(answer.closed.empty());
  EXPECT_FALSE(readCompanySmcTrades({{"enabled", "true"}}).enabled);
  EXPECT_EQ(companySmcTradeSummary(answer.summary, texts::Language::English),
            "No closed trades yet.")
      << "a missing summary counts no closed trades";
}

// One code is fed to both functions to show their fallbacks: a status that is not known, null or
// "long" here, reads as waiting, and a direction other than long reads as short. " sl " shows that
// case and outer spaces are ignored.
TEST(CompanySmcTradeWords, FollowTheCodeAndTheLanguage) {
  struct Case {
    json code;
    texts::Language language;
    std::string status;
    std::string direction;
  };
  const Case cases[] = {
      {"TP", texts::Language::English, "Take profit", "Short"},
      {" sl ", texts::Language::English, "Stop loss", "Short"},
      {"TIME_LIMIT", texts::Language::Malay, "Masa", "Jual"},
      {"OPEN", texts::Language::SimplifiedChinese, "持仓中", "做空"},
      {"PENDING", texts::Language::TraditionalChinese, "等待中", "做空"},
      {nullptr, texts::Language::English, "Waiting", "Short"},
      {"long", texts::Language::SimplifiedChinese, "等待中", "做多"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code.dump());
    EXPECT_EQ(smcTradeStatusLabel(c.code, c.language), c.status);
    EXPECT_EQ(smcTradeDirectionWord(c.code, c.language), c.direction);
  }
}

TEST(CompanySmcTradeValues, LatenessAndResults) {
  struct Lateness {
    json setup;
    json fill;
    std::string shown;
  };
  // The difference is cut to whole minutes: 13:45:00 to 15:00:30 is 75.5 minutes and shows as 1h
  // 15m. A fill 30 seconds early is cut to 0m, but one two minutes early is negative and shows a
  // dash, as does a time that is missing or cannot be read.
  const Lateness lateness[] = {
      {"2024-05-01 13:45:00", "2024-05-01 15:00:30", "1h 15m"},
      {"2024-05-01 13:45:00", "2024-05-01 13:44:30", "0m"},
      {"2024-05-01 13:45:00", "2024-05-01 13:43:00", "\u2014"},
      {"2024-05-01T10:00:00", "2024-05-01T12:00:00", "2h"},
      {"2024-05-01 10:00:00", "2024-05-01 10:45:00", "45m"},
      {"2024-05-01 10:00:00", nullptr, "\u2014"},
      {"yesterday", "2024-05-01 10:00:00", "\u2014"},
  };
  for (const auto& c : lateness) {
    SCOPED_TRACE(c.setup.dump() + " " + c.fill.dump());
    json row = {{"setup_time", c.setup}};
    if (!c.fill.is_null()) row["fill_time"] = c.fill;
    EXPECT_EQ(formatLatenessDuration(row), c.shown);
  }
  // -0.001 rounds to zero and has to lose its minus sign as well. The text "2" is not taken for a
  // number and shows the dash of a missing result.
  const std::pair<json, std::string> results[] = {{1.25, "+1.25R"}, {-1, "-1.00R"},
                                                  {0, "0.00R"},     {-0.001, "0.00R"},
                                                  {"2", "\u2014"},  {nullptr, "\u2014"}};
  for (const auto& [value, shown] : results) EXPECT_EQ(formatRMultiple(value), shown);
}

TEST(CompanySmcTradeSummary, NamesTheClosedResults) {
  const json summary = {{"closed", 10}, {"win_rate_pct", 41.6}, {"total_r", 3.5}, {"avg_r", 0.35}};
  EXPECT_EQ(companySmcTradeSummary(summary, texts::Language::English),
            "10 closed · 42% won · +3.50R total · +0.35R per trade, before trading costs");
  // Each figure falls back to a dash on its own, so the closed count still shows when the other
  // three are missing.
  EXPECT_EQ(companySmcTradeSummary({{"closed", 2}}, texts::Language::English),
            "2 closed · — won · — total · — per trade, before trading costs");
}

TEST(CompanySmcTradeSegments, CountTheListsWhateverTheFilters) {
  // The id ranges 0 to 2, 3 to 4 and 5 to 14 do not overlap, so the ids below tell which list a
  // row came from. The counts are the lengths of these lists, 3 + 2 + 10 = 15.
  const auto answer = readCompanySmcTrades(
      {{"enabled", true}, {"open", rows(3)}, {"waiting", rows(2, 3)}, {"closed", rows(10, 5)}});
  const std::pair<const char*, const char*> labels[] = {{"all", "All (15)"},
                                                        {"open", "Open (3)"},
                                                        {"waiting", "Waiting orders (2)"},
                                                        {"closed", "Closed (10)"}};
  for (const auto& [segment, label] : labels)
    EXPECT_EQ(companySmcSegmentLabel(segment, companySmcSegmentCount(answer, segment),
                                     texts::Language::English),
              label);
  EXPECT_EQ(companySmcSegmentLabel("open", 3, texts::Language::SimplifiedChinese), "持仓中（3）");
  CompanySmcTradeIndex index(answer, texts::Language::English);
  CompanySmcTradeView view;
  EXPECT_EQ(idsOf(index.visible(view)).front(), 0) << "open, then waiting, then closed";
  view.chooseSegment("waiting");
  EXPECT_EQ(idsOf(index.visible(view)), (std::vector<int>{3, 4}));
}

// 120 rows make pages of 50, 50 and 20. The loop leaves the view on page 3, which the shorter list
// that follows does not have.
TEST(CompanySmcTradePages, PageByFiftyAndKeepThePageWithinTheCount) {
  const auto many = readCompanySmcTrades({{"closed", rows(120)}});
  CompanySmcTradeIndex index(many, texts::Language::English);
  CompanySmcTradeView view;
  const auto visible = index.visible(view);
  std::vector<std::size_t> sizes;
  for (std::size_t page = 1; page <= companySmcPageCount(visible.size()); ++page) {
    view.page = page;
    sizes.push_back(companySmcTradePage(view, visible).size());
  }
  EXPECT_EQ(sizes, (std::vector<std::size_t>{50, 50, 20}));
  EXPECT_EQ(view.page, 3u);
  const auto few = readCompanySmcTrades({{"closed", rows(10)}});
  CompanySmcTradeIndex reloaded(few, texts::Language::English);
  // Taking a page also corrects the view: ten rows make one page, so page 3 is written back as 1
  // and the first ten rows are returned instead of none.
  EXPECT_EQ(companySmcTradePage(view, reloaded.visible(view)).size(), 10u);
  EXPECT_EQ(view.page, 1u) << "the page count is stored";
  // Even zero rows count as one page, which keeps the page number at 1 or above.
  EXPECT_EQ(companySmcPageCount(0), 1u);
  view.page = 4;
  EXPECT_TRUE(companySmcTradePage(view, {}).empty());
  EXPECT_EQ(view.page, 1u);
}

TEST(CompanySmcTradeOrder, SortsStablyWithMissingValuesLast) {
  // Trades 1 and 4 share the result 2.0, and trades 2 and 5 have none. The tie shows that the sort
  // is stable, the gaps that missing values stay last in both directions.
  const auto answer = readCompanySmcTrades(
      {{"closed",
        {trade(1, "B", "LONG", "TP", 2.0), trade(2, "A", "SHORT", "SL"),
         trade(3, "C", "LONG", "TIME_LIMIT", -1.0), trade(4, "D", "SHORT", "OPEN", 2.0),
         trade(5, "E", "LONG", "PENDING")}}});
  struct Case {
    std::string name;
    std::vector<std::string> taps;
    texts::Language language;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"result ascending, missing last", {"r_multiple"}, texts::Language::English, {3, 1, 4, 2, 5}},
      {"result descending, missing still last",
       {"r_multiple", "r_multiple"},
       texts::Language::English,
       {1, 4, 3, 2, 5}},
      {"status by English labels", {"status"}, texts::Language::English, {4, 2, 1, 3, 5}},
      {"status by Chinese labels", {"status"}, texts::Language::SimplifiedChinese, {4, 3, 2, 1, 5}},
      {"symbol", {"symbol"}, texts::Language::English, {2, 1, 3, 4, 5}},
      {"lateness all missing: server order",
       {"lateness"},
       texts::Language::English,
       {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CompanySmcTradeIndex index(answer, c.language);
    CompanySmcTradeView view;
    // Tapping the same column twice turns the order round. Descending gives 1, 4, 3: the two equal
    // results keep their server order and are not reversed along with the rest.
    for (const auto& column : c.taps) view.tapHeader(column);
    EXPECT_EQ(idsOf(index.visible(view)), c.ids);
  }
}

// Unlike a missing value, a text takes part in the direction: it comes after the numbers when
// ascending and before them when descending.
TEST(CompanySmcTradeOrder, PutsNumbersBeforeTexts) {
  json a = trade(1, "A", "LONG", "TP");
  a["exit_price"] = "n/a";
  json b = trade(2, "B", "LONG", "TP");
  b["exit_price"] = 5;
  const auto answer = readCompanySmcTrades({{"closed", {a, b}}});
  CompanySmcTradeIndex index(answer, texts::Language::English);
  CompanySmcTradeView view;
  view.tapHeader("exit_price");
  EXPECT_EQ(idsOf(index.visible(view)), (std::vector<int>{2, 1}));
  view.tapHeader("exit_price");
  EXPECT_EQ(idsOf(index.visible(view)), (std::vector<int>{1, 2}));
}

TEST(CompanySmcTradeSearch, LooksInTheValuesAndTheWordsOfTheLanguage) {
  const auto answer = readCompanySmcTrades(
      {{"open", {trade(1, "BTCUSDT", "LONG", "OPEN"), trade(2, "ETHUSDT", "SHORT", "OPEN")}}});
  struct Case {
    std::string search;
    texts::Language language;
    std::vector<int> ids;
  };
  // The words are searched as the member sees them, so "long" finds nothing in Chinese although
  // the code is LONG, and 做多 finds that trade. Case and outer spaces are ignored, numbers are
  // found by their text, and "short open" matches a row whose two words stand in different
  // columns.
  const Case cases[] = {
      {"long", texts::Language::English, {1}},
      {"long", texts::Language::SimplifiedChinese, {}},
      {"做多", texts::Language::SimplifiedChinese, {1}},
      {"  BTC ", texts::Language::English, {1}},
      {"100.5", texts::Language::English, {1, 2}},
      {"open", texts::Language::SimplifiedChinese, {}},
      {"short open", texts::Language::English, {2}},
      {"", texts::Language::English, {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.search);
    CompanySmcTradeIndex index(answer, c.language);
    CompanySmcTradeView view;
    view.changeSearch(c.search);
    EXPECT_EQ(idsOf(index.visible(view)), c.ids);
  }
}

// An answer put together by hand carries no facts: the index reads them and lists alike.
TEST(CompanySmcTradeIndex, ListsAnAnswerMadeByHandAsAReadOne) {
  const auto read = readCompanySmcTrades(
      {{"open", {trade(1, "BTCUSDT", "LONG", "OPEN", 2.0)}},
       {"closed", {trade(2, "ETHUSDT", "SHORT", "TP", -1.0), trade(3, "BTCUSDT", "SHORT", "SL")}}});
  // Just the two lists are taken over; what readCompanySmcTrades worked out beside them is left
  // behind, so the index has to derive it again.
  CompanySmcTradesAnswer byHand;
  byHand.open = read.open;
  byHand.closed = read.closed;
  for (const auto language : {texts::Language::English, texts::Language::SimplifiedChinese}) {
    const CompanySmcTradeIndex fromRead(read, language), fromHand(byHand, language);
    // Some searches match nothing in one of the languages, such as 做空 in English; both indexes
    // then have to return an empty list.
    for (const char* search : {"", "btc", "short", "做空"})
      for (const char* column : {"status", "r_multiple", "direction", "lateness"}) {
        SCOPED_TRACE(std::string(search) + " / " + column);
        CompanySmcTradeView view;
        view.changeSearch(search);
        view.tapHeader(column);
        EXPECT_EQ(idsOf(fromHand.visible(view)), idsOf(fromRead.visible(view)));
      }
  }
  CompanySmcTradeView bySymbol;
  bySymbol.tapHeader("symbol");
  // Trades 1 and 3 share BTCUSDT, so the open one comes before the closed one and ETHUSDT follows.
  // The temporary index lives until the whole expression ends, long enough for idsOf to read the
  // rows.
  EXPECT_EQ(idsOf(CompanySmcTradeIndex(byHand, texts::Language::English).visible(bySymbol)),
            (std::vector<int>{1, 3, 2}));
}

TEST(CompanySmcTradeFilters, FilterExactlyAndKeepAStaleChoice) {
  json eth = trade(2, "ETHUSDT", "SHORT", "SL");
  eth["timeframe"] = "1h";
  const auto answer = readCompanySmcTrades({{"open", {trade(1, "BTCUSDT", "LONG", "OPEN")}},
                                            {"closed", {eth, trade(3, "", "LONG", "TP")}}});
  CompanySmcTradeIndex index(answer, texts::Language::English);
  CompanySmcTradeView view;
  view.chooseSegment("closed");
  // The segment and the filter both apply: trade 1 is open, trade 3 is long, and trade 2 alone is
  // left.
  view.chooseFilter("direction", "SHORT");
  EXPECT_EQ(idsOf(index.visible(view)), (std::vector<int>{2}));
  EXPECT_EQ(view.page, 1u);
  std::vector<std::string> symbols;
  for (const auto& o : companySmcFilterOptions(answer, "symbol", "", texts::Language::English))
    symbols.push_back(o.value);
  EXPECT_EQ(symbols, (std::vector<std::string>{"BTCUSDT", "ETHUSDT"}))
      << "every list, the empty text left out, sorted";
  const auto statuses = companySmcFilterOptions(answer, "status", "", texts::Language::English);
  // The rows hold three statuses but five options come back, so this list is fixed and not
  // collected from the trades as the symbols are.
  ASSERT_EQ(statuses.size(), 5u);
  EXPECT_EQ(statuses[1].label, "Waiting");

  view.clear();
  view.chooseFilter("symbol", "SOLUSDT");
  const auto reloaded = readCompanySmcTrades({{"open", {trade(1, "BTCUSDT", "LONG", "OPEN")}}});
  CompanySmcTradeIndex after(reloaded, texts::Language::English);
  EXPECT_TRUE(after.visible(view).empty()) << "a stale filter still filters";
  // The chosen value is passed in and added after the symbols that were found, so a filter whose
  // symbol has left the book still has an option to show.
  const auto options =
      companySmcFilterOptions(reloaded, "symbol", "SOLUSDT", texts::Language::English);
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(options.back().value, "SOLUSDT");
  EXPECT_EQ(options.back().label, "SOLUSDT");

  // Sets a sort as well as the filter already held, so that clear() has each of them to undo.
  view.tapHeader("symbol");
  view.clear();
  EXPECT_EQ(view.filter("symbol"), "");
  EXPECT_FALSE(view.sortColumn);
  EXPECT_EQ(view.segment, "all");
}

}  // namespace
