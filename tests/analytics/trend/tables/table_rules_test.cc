// The server tables' rules without a service: which columns each role sees, the strategy trades'
// column order, the searched column after a page, the page answer's defaults and bounds, and the
// typed search turned into the raw values the server compares.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/trend/tables/table_columns.h"
#include "analytics/trend/tables/table_page.h"
#include "analytics/trend/tables/table_search.h"

namespace {

using nlohmann::json;
using namespace trend::tables;
using Strings = std::vector<std::string>;

enum Role { Member, Subadmin, Admin };

// One table and column with the answer expected for each role. The names go to the rule exactly as
// written here, so a case can also carry stray spaces or capitals.
struct VisibilityCase {
  const char* table;
  const char* column;
  bool member, subadmin, admin;
};

// Visibility depends on the table as well as the column: "reason" is for admins in reversal_states
// but open to all three roles in trend_states. A column can also be hidden from admins, as
// planned_risk is. The " Strategy_Trades " row expects its column to stay hidden although both
// names are spelled with capitals and the table has spaces around it.
TEST(TableColumnsTest, EachRoleSeesItsColumns) {
  const VisibilityCase cases[] = {
      {"strategy_trades", "planned_risk", false, false, false},
      {" Strategy_Trades ", "STRATEGY_VERSION", false, false, false},
      {"scanner_breakout_history", "details_json", false, false, false},
      {"strategy_trades", "entry_context_json", false, false, true},
      {"reversal_states", "reason", false, false, true},
      {"reversal_states", "details", false, false, true},
      {"trend_statuses", "notified_at", false, false, true},
      {"scanner_signals", "macd_profiles_json", false, false, true},
      {"early_signal_candidates", "best_evidence_json", false, true, true},
      {"early_signal_candidates", "best_blockers_json", false, true, true},
      {"early_signal_candidates", "evidence_json", false, false, false},
      {"strategy_trades", "symbol", true, true, true},
      {"trend_states", "reason", true, true, true},
  };
  for (const auto& c : cases) {
    // EXPECT_EQ lets the loop go on after a mismatch, so the trace is what ties a failure to its
    // table and column.
    SCOPED_TRACE(std::string(c.table) + "." + c.column);
    // The two flags are admin first, then subadmin. A plain member is both false, and swapping
    // them would still compile.
    EXPECT_EQ(isTableColumnVisible(c.table, c.column, false, false), c.member);
    EXPECT_EQ(isTableColumnVisible(c.table, c.column, false, true), c.subadmin);
    EXPECT_EQ(isTableColumnVisible(c.table, c.column, true, false), c.admin);
  }
}

// In the first case pnl and status move to just behind reward, and tp3 and tp2 come out behind tp
// as tp2, tp3. In the third, description moves behind lowest_price and market_regime behind
// reward, while planned_risk drops out because no role sees it.
TEST(TableColumnsTest, StrategyTradesPutOutcomesAfterRewardAndTargetsAfterTp) {
  const struct {
    const char* table;
    Strings columns;
    Strings shown;
  } cases[] = {
      {"strategy_trades",
       {"id", "symbol", "pnl", "reward", "tp", "tp3", "tp2", "status"},
       {"id", "symbol", "reward", "pnl", "status", "tp", "tp2", "tp3"}},
      // No reward: the outcomes go last; no tp: the later targets too.
      {"strategy_trades", {"STATUS", "id", "tp2", "sl"}, {"id", "sl", "STATUS", "tp2"}},
      {"strategy_trades",
       {"description", "lowest_price", "planned_risk", "market_regime", "reward"},
       {"lowest_price", "description", "reward", "market_regime"}},
      // Other tables keep the server's order.
      {"scanner_signals", {"pnl", "reward", "tp3", "tp"}, {"pnl", "reward", "tp3", "tp"}},
  };
  for (const auto& c : cases) {
    // Both role flags are false, so the lists are what a plain member gets: filtering and ordering
    // are checked in one call. The vectors are compared element by element, so a right set in the
    // wrong order fails.
    EXPECT_EQ(visibleTableColumns(c.table, c.columns, false, false), c.shown);
  }
}

// A field that is still shown is kept. Otherwise symbol is taken if it is shown, even behind id;
// without symbol the first column is used, as id is for {"id", "name"}. With no columns at all
// there is nothing to choose from, and the old field stays.
TEST(TableColumnsTest, TheSearchFieldFollowsTheShownColumns) {
  const struct {
    std::optional<std::string> field;
    Strings visible;
    std::optional<std::string> repaired;
  } cases[] = {
      {"status", {"id", "status"}, "status"},
      {"status", {"id", "symbol"}, "symbol"},
      {std::nullopt, {"id", "name"}, "id"},
      {"status", {}, "status"},
  };
  for (const auto& c : cases) EXPECT_EQ(repairedSearchField(c.field, c.visible), c.repaired);
}

// Without has_more, the answer is worked out from page times page size: page 2 of 50 covers 100
// rows, so a total of 120 has more and 100 does not. A has_more in the answer wins over that sum.
// A fractional total loses its fraction, a missing one is 0, and a total counts as exact unless
// the answer says otherwise.
TEST(TablePageTest, AnswersFillTheirDefaults) {
  const struct {
    json answer;
    int page;
    long long total;
    bool hasMore;
    bool exact;
  } cases[] = {
      {{{"columns", {"id"}}, {"total", 120}}, 2, 120, true, true},
      {{{"columns", {"id"}}, {"total", 100}}, 2, 100, false, true},
      {{{"columns", {"id"}}, {"total", 100}, {"has_more", true}}, 2, 100, true, true},
      {{{"columns", {"id"}}, {"total", 5000.9}, {"total_exact", false}}, 1, 5000, true, false},
      {{{"columns", json::array()}}, 1, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer.dump());
    const auto page = readTablePage(c.answer, c.page, 50);
    // The page is optional and is dereferenced below, so a failed read has to end the test here.
    ASSERT_TRUE(page);
    EXPECT_EQ(page->total, c.total);
    EXPECT_EQ(page->hasMore, c.hasMore);
    EXPECT_EQ(page->totalExact, c.exact);
  }
  // The plus sign marks a total that is only a lower bound.
  EXPECT_EQ(tableTotalText(5000, false), "5000+");
  EXPECT_EQ(tableTotalText(12, true), "12");
}

// Columns must be a list inside an object: a missing key, a plain string and a top-level array
// each give no page. An empty list is accepted, as the defaults test shows. Too many rows or
// columns are cut to the limits and do not fail the read.
TEST(TablePageTest, AnAnswerWithoutColumnsFailsAndABigOneIsBounded) {
  EXPECT_FALSE(readTablePage(json{{"data", json::array()}}, 1, 50));
  EXPECT_FALSE(readTablePage(json{{"columns", "id"}}, 1, 50));
  EXPECT_FALSE(readTablePage(json::array(), 1, 50));
  json big{{"columns", json::array()}, {"data", json::array()}};
  for (int i = 0; i < 1500; ++i) big["data"].push_back({{"id", i}});
  for (int i = 0; i < 300; ++i) big["columns"].push_back("c" + std::to_string(i));
  // A number among the column names must not make the whole read fail.
  big["columns"].push_back(7);
  const auto page = readTablePage(big, 1, 50);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->rows.size(), kMaxTableRows);
  EXPECT_EQ(page->columns.size(), kMaxTableColumns);
}

// A null pointer stands for a cell without a value and gives the "Not set" text in the member's
// language. Markup in a value comes back unchanged, as plain text.
TEST(TablePageTest, CellsAndRowKeys) {
  const texts::AppLocalizations en(texts::Language::English);
  const texts::AppLocalizations ms(texts::Language::Malay);
  EXPECT_EQ(tableCellText(en, "scanner_signals", "symbol", nullptr), "Not set");
  EXPECT_EQ(tableCellText(ms, "scanner_signals", "symbol", nullptr), "Belum ditetapkan");
  const json markup = "<b>x</b>";
  EXPECT_EQ(tableCellText(en, "t", "note", &markup), "<b>x</b>");
  const json longText = std::string(2000, 'a');
  const auto cut = tableCellTextCut(en, "t", "details", &longText);
  // The size counts bytes, and the ellipsis alone takes three in UTF-8, so the cut has to leave
  // room for it.
  EXPECT_LT(cut.size(), 2000u);
  EXPECT_TRUE(cut.ends_with("…"));
  // The key is the id written as text, even when it is a number. A missing or null id falls back
  // to symbol, and a row with neither gets an empty key, which callers can't use to tell rows
  // apart.
  EXPECT_EQ(tableRowKey(json{{"id", 7}, {"symbol", "BTC"}}), "7");
  EXPECT_EQ(tableRowKey(json{{"symbol", "BTC/USDT"}}), "BTC/USDT");
  EXPECT_EQ(tableRowKey(json{{"id", nullptr}, {"symbol", "ETH"}}), "ETH");
  EXPECT_EQ(tableRowKey(json{{"name", "x"}}), "");
}

struct SearchCase {
  texts::Language language;
  const char* table;
  const char* column;
  const char* typed;
  // The raw values in the order they are sent; empty when the typed text sets no filter.
  Strings sent;
};

// Typed text is matched against the labels the member sees, and fragments count: "o" finds No and
// sends "0". Where a column has no matching label, the text goes out as typed, like "BTC". For
// ema_tag the typed "golden  cross" is sent too, next to "golden_cross", where the run of spaces
// has become one underscore. Blank text sends nothing.
TEST(TableSearchTest, TypedWordsBecomeRawValues) {
  using L = texts::Language;
  const SearchCase cases[] = {
      {L::English, "users", "is_active", "yes", {"1"}},
      {L::English, "users", "is_active", "o", {"0"}},
      {L::English, "users", "is_active", "not s", {"__SQL_NULL__"}},
      {L::Malay, "users", "is_active", "ya", {"1"}},
      {L::English, "strategy_trades", "status", "closed", {"CLOSED", "closed"}},
      {L::English, "strategy_trades", "market_regime", "ranging", {"RANGING"}},
      {L::English, "scanner_signals", "symbol", "BTC", {"BTC"}},
      // A single letter is a fragment of a name, never "Not set".
      {L::English, "scanner_signals", "symbol", "s", {"s"}},
      {L::English, "scanner_signals", "symbol", "not", {"__SQL_NULL__"}},
      {L::SimplifiedChinese, "scanner_signals", "symbol", "未设置", {"__SQL_NULL__"}},
      {L::English,
       "scanner_signals",
       "ema_tag",
       "golden  cross",
       {"golden  cross", "golden_cross"}},
      {L::English, "scanner_signals", "ema_tag", "  ", {}},
      {L::English, "scanner_signals", "symbol", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " '" + c.typed + "'");
    EXPECT_EQ(
        translateSearchValues(texts::AppLocalizations(c.language), c.table, c.column, c.typed),
        c.sent);
  }
}

// A round trip: the raw value is turned into its label, the start of that label is typed back, and
// the raw value must be among those sent.
TEST(TableSearchTest, ARegimeLabelInTheMembersLanguageFindsItsValue) {
  const texts::AppLocalizations en(texts::Language::English);
  const texts::AppLocalizations zh(texts::Language::SimplifiedChinese);
  const json raw = "HIGH_VOLATILITY";
  for (const auto* l10n : {&en, &zh}) {
    const auto label = tableCellText(*l10n, "strategy_trades", "market_regime", &raw);
    // The cut counts bytes. Common Chinese characters take three bytes each in UTF-8, so six bytes
    // are two whole characters; four or five would split one.
    const auto part = label.substr(0, label.size() > 6 ? 6 : label.size());
    const auto sent = translateSearchValues(*l10n, "strategy_trades", "market_regime", part);
    // Only membership is checked, since a short fragment may match other regimes as well.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "HIGH_VOLATILITY"), sent.end()) << label;
  }
}

// The counts pin the size of each vocabulary, so adding or removing a value means changing the
// number here. A column without a vocabulary, such as symbol, gives an empty list.
TEST(TableSearchTest, Vocabularies) {
  EXPECT_EQ(searchValueCandidates("regime"), (Strings{"TRENDING", "RANGING", "HIGH_VOLATILITY"}));
  EXPECT_EQ(searchValueCandidates("ema_tag").size(), 69u);
  EXPECT_EQ(searchValueCandidates("exit_status").size(), 31u);
  EXPECT_TRUE(searchValueCandidates("symbol").empty());
}

}  // namespace
