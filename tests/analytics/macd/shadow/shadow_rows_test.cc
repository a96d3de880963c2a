// The rows the shadow-books card shows: filters, search, the order of each kind of column with
// missing values last in both directions, the key tie-break, and the page of a longer list.

#include "analytics/macd/shadow/shadow_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace macd;
using texts::Language;

// Runs the whole path of filter, search and sort, and reduces the rows to their keys, so a case
// can state membership and order in one list. The rows point to JSON objects, and the key is read
// from there as a string, so a row that can be shown has to carry a text under `key`. Labels are
// built in English, which the description order and the search cases rely on.
std::vector<std::string> keysOf(const json& payload, const ShadowBooksViewState& view,
                                const char* key = "book_key") {
  std::vector<std::string> keys;
  for (const auto& row : visibleShadowRows(&payload, view, Language::English))
    keys.push_back((*row.row)[key].get<std::string>());
  return keys;
}

using Keys = std::vector<std::string>;

// Each book leaves out something a filter has to decide about: a has no "scanner_mode", b has no
// "active", and c has "is_control" without "is_live". Only c names a preset. The bare string at
// the end must be skipped without disturbing the others, so it appears in no expected list.
const json kBooks = {{"books",
                      {{{"book_key", "a:cross"}, {"trigger", "cross"}, {"active", true}},
                       {{"book_key", "b:cross:relaxed"},
                        {"trigger", "cross"},
                        {"scanner_mode", "not_opposed"},
                        {"is_live", false},
                        {"is_control", true}},
                       {{"book_key", "c:slope_turn"},
                        {"trigger", "slope_turn"},
                        {"active", false},
                        {"is_control", true},
                        {"preset_key", "balanced_intraday"},
                        {"min_market_er", 0.3}},
                       "not an object"}}};

// Each case after the first changes one field of a default view, so a wrong list points to that
// filter. The expected lists also carry the default order by description.
TEST(ShadowRows, BookFilters) {
  struct Case {
    ShadowBooksViewState view;
    Keys expected;
  };
  // Takes a callable and applies it to a fresh view. The auto parameter is needed because each
  // lambda in the table has its own type.
  const auto with = [](auto set) {
    ShadowBooksViewState view;
    set(view);
    return view;
  };
  // Books without a preset have a description that begins with a space, which sorts before the "B"
  // of "Balanced Intraday"; that puts c last in the first case.
  const Case cases[] = {
      // By description: "Relaxed" before "Strict", a preset's name after the empty one.
      {{}, {"b:cross:relaxed", "a:cross", "c:slope_turn"}},
      {with([](auto& v) { v.activityFilter = "active"; }), {"a:cross"}},
      // A book without "active" is not running.
      {with([](auto& v) { v.activityFilter = "inactive"; }), {"b:cross:relaxed", "c:slope_turn"}},
      // "is_control" counts only without "is_live".
      {with([](auto& v) { v.activityFilter = "live"; }), {"c:slope_turn"}},
      // A book without "scanner_mode" is a strict one.
      {with([](auto& v) { v.scannerFilter = "agree"; }), {"a:cross", "c:slope_turn"}},
      {with([](auto& v) { v.triggerFilter = "slope_turn"; }), {"c:slope_turn"}},
      {with([](auto& v) { v.bookFilter = "b:cross:relaxed"; }), {"b:cross:relaxed"}},
      // The description holds "BTC 1h trend"; case is ignored.
      {with([](auto& v) { v.searchQuery = "btc 1h"; }), {"c:slope_turn"}},
      {with([](auto& v) { v.searchQuery = "not_opposed"; }), {"b:cross:relaxed"}},
  };
  for (const auto& c : cases) EXPECT_EQ(keysOf(kBooks, c.view), c.expected);
}

// The trades are built to expose wrong ordering and matching. k2 is open yet has the largest
// result, 9.0, so it would lead a descending sort if open trades were not held back. k4 has
// neither result nor direction, and its symbol is in lower case. The status texts differ in case
// as well.
const json kTrades = {{"recent_trades",
                       {{{"book_key", "k1"},
                         {"id", 1},
                         {"symbol", "BTCUSDT"},
                         {"timeframe", "1d"},
                         {"status", "closed"},
                         {"r_multiple", 1.0},
                         {"direction", "LONG"}},
                        {{"book_key", "k2"},
                         {"id", 2},
                         {"symbol", "ETHUSDT"},
                         {"timeframe", "15m"},
                         {"status", "OPEN"},
                         {"r_multiple", 9.0},
                         {"direction", "SHORT"}},
                        {{"book_key", "k3"},
                         {"id", 3},
                         {"symbol", "SOLUSDT"},
                         {"timeframe", "4h"},
                         {"status", "closed"},
                         {"r_multiple", -1.0}},
                        {{"book_key", "k4"},
                         {"id", 4},
                         {"symbol", "xbtc"},
                         {"timeframe", "1h"},
                         {"status", "closed"}}}}};

// Filters are tried one at a time on top of the same base view. "open" has to find "OPEN", and
// "btc" has to find both "BTCUSDT" and "xbtc".
TEST(ShadowRows, TradeFiltersAndSearch) {
  ShadowBooksViewState view;
  // Chooses the trades list and its own filters and sort fields; the ascending first column gives
  // k1 to k4, so the expected lists can be read in that order.
  view.showTrades = true;
  view.tradeSortColumn = 0;
  view.tradeSortAscending = true;
  // std::function gives the lambdas, each of a different type, one common type that fits in an
  // array.
  const std::pair<std::function<void(ShadowBooksViewState&)>, Keys> cases[] = {
      {[](auto& v) { v.statusFilter = "open"; }, {"k2"}},
      {[](auto& v) { v.symbolFilter = "SOLUSDT"; }, {"k3"}},
      {[](auto& v) { v.directionFilter = "SHORT"; }, {"k2"}},
      {[](auto& v) { v.timeframeFilter = "4h"; }, {"k3"}},
      {[](auto& v) { v.searchQuery = "btc"; }, {"k1", "k4"}},
      // The books view's filters stay in force only there.
      {[](auto& v) { v.triggerFilter = "cross"; }, {"k1", "k2", "k3", "k4"}},
  };
  for (const auto& [set, expected] : cases) {
    // A copy per case, so a filter set in one case does not narrow the next.
    auto v = view;
    set(v);
    EXPECT_EQ(keysOf(kTrades, v), expected);
  }
}

// Reversing the direction turns round the rows that have a value and nothing else. For column 12
// the results -1 and 1 swap k3 and k1, while k2 and k4 stay behind them in key order.
TEST(ShadowRows, OrdersByColumnWithMissingAndOpenLast) {
  struct Case {
    int column;
    bool ascending;
    Keys expected;
  };
  // Column 1 compares durations, not texts: 15, 60, 240 and 1440 minutes give k2, k4, k3, k1,
  // whereas a text order would put "1d" before "1h".
  const Case cases[] = {
      // Open trades and those without a result stay at the end both ways, by key.
      {12, true, {"k3", "k1", "k2", "k4"}},
      {12, false, {"k1", "k3", "k2", "k4"}},
      {1, true, {"k2", "k4", "k3", "k1"}},
      {1, false, {"k1", "k3", "k4", "k2"}},
      // Texts by code units: upper case first.
      {0, true, {"k1", "k2", "k3", "k4"}},
      {0, false, {"k4", "k3", "k2", "k1"}},
      // Direction missing for k3 and k4.
      {2, true, {"k1", "k2", "k3", "k4"}},
      {2, false, {"k2", "k1", "k3", "k4"}},
  };
  for (const auto& c : cases) {
    ShadowBooksViewState view;
    view.showTrades = true;
    view.tradeSortColumn = c.column;
    view.tradeSortAscending = c.ascending;
    EXPECT_EQ(keysOf(kTrades, view), c.expected) << c.column << " " << c.ascending;
  }
}

// Covers two rules that a plain reversed sort would break: equal values keep ascending keys in
// both directions, and numbers stay ahead of texts.
TEST(ShadowRows, TiesKeepTheKeyOrderAndAMixedColumnPutsNumbersFirst) {
  // Three books share a "net_r" of 2 and are listed against their key order, so merely keeping the
  // input order would give z, b, a and fail.
  const json payload = {{"books",
                         {{{"book_key", "z"}, {"net_r", 2}, {"trades", "many"}},
                          {{"book_key", "m"}, {"net_r", 1}, {"trades", 3}},
                          {{"book_key", "b"}, {"net_r", 2}},
                          {{"book_key", "a"}, {"net_r", 2}, {"trades", 5}}}}};
  struct Case {
    int column;
    bool ascending;
    Keys expected;
  };
  // In column 8 the single 1 moves from first to last while a, b, z keep their order. In column 2
  // the values are 0 for "many", 3 and 5; having no value is not the same as 0, so b ends last in
  // both directions.
  const Case cases[] = {
      {8, true, {"m", "a", "b", "z"}},
      {8, false, {"a", "b", "z", "m"}},
      // "trades" read as numbers: "many" reads 0; b has none and goes last.
      {2, true, {"z", "m", "a", "b"}},
      {2, false, {"a", "m", "z", "b"}},
  };
  for (const auto& c : cases) {
    ShadowBooksViewState view;
    view.bookSortColumn = c.column;
    view.bookSortAscending = c.ascending;
    EXPECT_EQ(keysOf(payload, view), c.expected) << c.column << " " << c.ascending;
  }
  // Sent values of one column as numbers and texts: numbers first in both directions.
  const json mixed = {{"recent_trades",
                       {{{"book_key", "t"}, {"entry_time", "2026-01-01"}},
                        {{"book_key", "n2"}, {"entry_time", 20}},
                        {{"book_key", "n1"}, {"entry_time", 10}},
                        {{"book_key", "u"}, {"entry_time", "2025-12-31"}}}}};
  ShadowBooksViewState view;
  view.showTrades = true;
  view.tradeSortColumn = 4;
  view.tradeSortAscending = true;
  // The parentheses around Keys{...} are required: the preprocessor does not see braces as
  // grouping and would split the list at its commas.
  EXPECT_EQ(keysOf(mixed, view), (Keys{"n1", "n2", "u", "t"}));
  view.tradeSortAscending = false;
  // Within each type the direction does apply: 20 now comes before 10, and the later date before
  // the earlier one. Dates in this form sort by time even when compared as text.
  EXPECT_EQ(keysOf(mixed, view), (Keys{"n2", "n1", "t", "u"}));
}

// Checks the sort value itself, which the column test above sees only through the order. Hours are
// multiplied by 60 and days by 1440, and the number may have a fraction: "2.5h" gives 150. Without
// a leading number there is no value at all, and the row goes with the missing ones.
TEST(ShadowRows, TimeframesInMinutes) {
  const std::pair<const char*, double> known[] = {{"15m", 15},  {"1h", 60}, {"4h", 240},
                                                  {"1d", 1440}, {"1w", 1},  {"2.5h", 150}};
  for (const auto& [timeframe, minutes] : known) {
    const auto value = shadowSortValue({{"timeframe", timeframe}}, 1, true, "");
    // Must stop the test on failure, because std::get throws when the variant holds another type.
    ASSERT_TRUE(std::holds_alternative<double>(value)) << timeframe;
    EXPECT_EQ(std::get<double>(value), minutes) << timeframe;
  }
  for (const char* none : {"h", "", "xh"})
    EXPECT_TRUE(
        std::holds_alternative<std::monostate>(shadowSortValue({{"timeframe", none}}, 1, true, "")))
        << none;
}

// Page numbers start at 0. For 23 rows at 10 a page the last page is 2, which begins at row 20 and
// holds the remaining 3.
TEST(ShadowRows, Pages) {
  struct Case {
    int total, pageIndex, perPage;
    ShadowPage expected;
  };
  // The expected numbers are the page shown, the last page, the first row, the number of rows and
  // the total. Two edges matter: 50 rows at 25 end at page 1, with no empty page 2 after an exact
  // fit, and an empty list gives page 0 and not -1.
  const Case cases[] = {
      {23, 0, 10, {0, 2, 0, 10, 23}},
      {23, 2, 10, {2, 2, 20, 3, 23}},
      // A page left from a longer list shows the last one.
      {23, 5, 10, {2, 2, 20, 3, 23}},
      {0, 3, 10, {0, 0, 0, 0, 0}},
      {50, 1, 25, {1, 1, 25, 25, 50}},
  };
  for (const auto& c : cases) {
    const auto page = shadowPage(c.total, c.pageIndex, c.perPage);
    EXPECT_EQ(page.shown, c.expected.shown) << c.total << "/" << c.pageIndex;
    EXPECT_EQ(page.last, c.expected.last) << c.total << "/" << c.pageIndex;
    EXPECT_EQ(page.first, c.expected.first) << c.total << "/" << c.pageIndex;
    EXPECT_EQ(page.count, c.expected.count) << c.total << "/" << c.pageIndex;
  }
}

}  // namespace
