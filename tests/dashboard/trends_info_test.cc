// The Trends Info workspace's rules: Today's PnL totals, texts, tones and mask; the open trades
// sort in one strict order; the table's size, scrollbar and tints; who gets which tabs, source
// and trade actions; and the trade dialog's width rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/generic_table_query.h"
#include "common/texts/app_localizations.h"
#include "common/texts/language.h"
#include "dashboard/home_dashboard_state.h"
#include "dashboard/loaders/dashboard_requests.h"
#include "dashboard/workspaces/todays_pnl.h"
#include "dashboard/workspaces/trends_info.h"
#include "dashboard/workspaces/trends_texts.h"

namespace {

using dashboard::PnlTone;
using nlohmann::json;

// Checks the workspace's rule functions against hand-built JSON and member fields, without a
// window, a service or a store. Reports go through period totals to signed texts and tones, and
// rows are sorted in place and compared by id. Member fields and an offering become rights, which
// then decide tabs, source and view. A chosen table becomes a query, a start state, a request and
// finally a path. The report helper gives day i a PnL of i and a margin of 100, so a sum reveals
// which days were counted.
json reportOfDays(int n) {
  json days = json::array();
  for (int i = 1; i <= n; ++i) days.push_back({{"pnl", i}, {"margin", 100}, {"trades", 1}});
  return json{{"days", days}};
}

TEST(TodaysPnl, PeriodTotalsOfTheLastDays) {
  struct Case {
    const char* name;
    json report;
    // How many days, counted back from the end of the list, go into the totals; 1 means the last
    // day alone.
    std::size_t days;
    dashboard::PeriodTotals expected;
  };
  // ROI is the summed PnL over the summed margin, times 100, not an average of daily rates: three
  // days give 6 / 300 * 100 = 2. Days 16 to 45 add up to 915 over 3000, which is 30.5. A total
  // margin of 0 gives ROI 0 instead of a division. Amounts may arrive as numeric texts, but a
  // trade count given as a text, a boolean, a negative or a huge number adds nothing. Entries that
  // are not objects are skipped without losing the good day beside them.
  const Case cases[] = {
      // Three days: today is the third, both tiles sum all three.
      {"3 days, today", reportOfDays(3), 1, {3, 3, 1}},
      {"3 days, 7-day", reportOfDays(3), 7, {6, 2, 3}},
      {"3 days, 30-day", reportOfDays(3), 30, {6, 2, 3}},
      // 45 days: the 30-day tile sums days 16 to 45 only.
      {"45 days, 30-day", reportOfDays(45), 30, {915, 915.0 / 3000 * 100, 30}},
      {"margin 0", json{{"days", {{{"pnl", 5}, {"margin", 0}, {"trades", 0}}}}}, 1, {5, 0, 0}},
      {"texts holding numbers",
       json{{"days", {{{"pnl", "12.5"}, {"margin", "50"}, {"trades", 2}}}}},
       1,
       {12.5, 25, 2}},
      {"a text that is no number", json{{"days", {{{"pnl", "lots"}, {"margin", 10}}}}}, 1, {}},
      {"no report days", json::object(), 30, {}},
      {"days not a list", json{{"days", {{"pnl", 4}}}}, 30, {}},
      {"days that are not objects",
       json{{"days", json::array({7, "x", nullptr, {{"pnl", 1}, {"trades", 1}}})}},
       30,
       {1, 0, 1}},
      {"counts out of range",
       json{
           {"days", {{{"trades", -4}}, {{"trades", 1e30}}, {{"trades", "3"}}, {{"trades", true}}}}},
       30,
       {}},
  };
  for (const auto& c : cases) {
    const auto totals = dashboard::periodTotals(c.report, c.days);
    // PnL and ROI are floating-point results, so they are compared within a few units in the last
    // place; the trade count must match exactly.
    EXPECT_DOUBLE_EQ(totals.pnl, c.expected.pnl) << c.name;
    EXPECT_DOUBLE_EQ(totals.roi, c.expected.roi) << c.name;
    EXPECT_EQ(totals.trades, c.expected.trades) << c.name;
  }
  // An absent report and one that is not an object both give zero totals.
  EXPECT_EQ(dashboard::periodTotals(std::nullopt, 1), dashboard::PeriodTotals{});
  EXPECT_EQ(dashboard::periodTotals(json::array(), 1), dashboard::PeriodTotals{});
}

TEST(TodaysPnl, SignedTextsAndTones) {
  struct Case {
    double value;
    const char* text;
    PnlTone tone;
  };
  // The text follows the rounded value while the tone follows the unrounded one, so the two can
  // differ: -0.001 reads as zero yet has the falling tone. Negative zero counts as plain zero in
  // both.
  const Case cases[] = {
      {12.5, "+12.50", PnlTone::Up},
      {-3.1, "-3.10", PnlTone::Down},
      {0, "0.00", PnlTone::Muted},
      {-0.0, "0.00", PnlTone::Muted},
      // A tiny loss reads 0.00, never "-0.00", and still falls.
      {-0.001, "0.00", PnlTone::Down},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dashboard::signedNumberText(c.value), c.text) << c.value;
    EXPECT_EQ(dashboard::pnlTone(c.value, true), c.tone) << c.value;
    // With the flag false the tone is muted whatever the sign; a coloured mask would still tell a
    // gain from a loss.
    EXPECT_EQ(dashboard::pnlTone(c.value, false), PnlTone::Muted) << c.value;
  }
}

TEST(TodaysPnl, ColoursFollowTheRisingColour) {
  const common::ColorSet green{common::RisingColor::Green};
  const common::ColorSet red{common::RisingColor::Red};
  EXPECT_EQ(dashboard::pnlToneColor(PnlTone::Up, green), 0xFF4CAF50u);
  EXPECT_EQ(dashboard::pnlToneColor(PnlTone::Down, green), 0xFFF44336u);
  // With the rising colour red a gain shows red and a loss green.
  EXPECT_EQ(dashboard::pnlToneColor(PnlTone::Up, red), 0xFFF44336u);
  EXPECT_EQ(dashboard::pnlToneColor(PnlTone::Down, red), 0xFF4CAF50u);
  // Muted has no colour of its own, so code that paints a figure needs a fallback for the empty
  // result.
  EXPECT_EQ(dashboard::pnlToneColor(PnlTone::Muted, red), std::nullopt);
}

TEST(TodaysPnl, TheFiguresAndTheMaskOverAllSix) {
  // The last entry is today: 12.5 / 50 gives 25%. The week adds both days, 9.4 over a margin of
  // 60, which rounds to 15.67%. With only two days the month covers the same ones.
  const json report{{"days",
                     {{{"pnl", -3.1}, {"margin", 10}, {"trades", 1}},
                      {{"pnl", 12.5}, {"margin", 50}, {"trades", 4}}}}};
  const auto shown = dashboard::todaysPnlFigures(report, true, texts::Language::English);
  EXPECT_EQ(shown.todayAmount, (dashboard::PnlFigure{"+12.50 USDT", PnlTone::Up}));
  EXPECT_EQ(shown.todayLine, (dashboard::PnlFigure{"ROI +25.00%  ·  Trades 4", PnlTone::Muted}));
  EXPECT_EQ(shown.weekAmount, (dashboard::PnlFigure{"+9.40 USDT", PnlTone::Up}));
  EXPECT_EQ(shown.weekRoi.text, "+15.67%");
  EXPECT_EQ(shown.monthRoi.tone, PnlTone::Up);
  const auto chinese =
      dashboard::todaysPnlFigures(report, true, texts::Language::TraditionalChinese);
  EXPECT_EQ(chinese.todayLine.text, "收益率 +25.00%  ·  交易次數 4");
  // No report yet: zero totals in the muted colour.
  const auto empty = dashboard::todaysPnlFigures(std::nullopt, true, texts::Language::Malay);
  EXPECT_EQ(empty.todayAmount, (dashboard::PnlFigure{"0.00 USDT", PnlTone::Muted}));
  EXPECT_EQ(empty.todayLine.text, "ROI 0.00%  ·  Dagangan 0");
  EXPECT_EQ(empty.monthRoi.text, "0.00%");

  // Masking replaces the trade count and the ROI too, not just the amounts, and drops the unit
  // along with the number.
  const auto masked = dashboard::todaysPnlFigures(report, false, texts::Language::English);
  for (const auto* f : {&masked.todayAmount, &masked.todayLine, &masked.weekAmount, &masked.weekRoi,
                        &masked.monthAmount, &masked.monthRoi})
    EXPECT_EQ(*f, (dashboard::PnlFigure{"****", PnlTone::Muted}));
}

// Ids stay JSON values, so a row without one gives null in its place and the list keeps its
// length.
std::vector<json> idsOf(const std::vector<json>& rows) {
  std::vector<json> ids;
  for (const auto& r : rows) ids.push_back(r.value("id", json()));
  return ids;
}

TEST(OpenTradesSort, HeadingTapsFlipOrStartAscending) {
  dashboard::OpenTradesSort sort;
  // The starting order is id descending, though a first tap on another heading starts ascending.
  EXPECT_EQ(sort, (dashboard::OpenTradesSort{"id", false}));
  sort = dashboard::nextOpenTradesSort(sort, "symbol");
  EXPECT_EQ(sort, (dashboard::OpenTradesSort{"symbol", true}));
  sort = dashboard::nextOpenTradesSort(sort, "symbol");
  EXPECT_EQ(sort, (dashboard::OpenTradesSort{"symbol", false}));
  // The direction belongs to the column: symbol was left descending, yet entry_price starts
  // ascending.
  sort = dashboard::nextOpenTradesSort(sort, "entry_price");
  EXPECT_EQ(sort, (dashboard::OpenTradesSort{"entry_price", true}));
}

TEST(OpenTradesSort, OneStrictOrderForEveryColumn) {
  struct Case {
    const char* name;
    std::vector<json> values;  // the column's value of rows 1, 2, ...; null: no key
    bool ascending;
    std::vector<int> ids;
  };
  // In the mixed column the numbers 2.5, 9 and 10 are rows 6, 4 and 2, then the texts "10" and
  // "abc" are rows 5 and 1, then the missing value of row 3. Texts are not read as numbers, so
  // "10" comes before "2". The tie case shows that descending cannot be made by reversing the
  // ascending list: that would turn 3, 1, 2 into 2, 1, 3 and swap the equal rows.
  const Case cases[] = {
      {"symbols", {"ETH", "BTC", "SOL"}, true, {2, 1, 3}},
      {"symbols descending", {"ETH", "BTC", "SOL"}, false, {3, 1, 2}},
      {"missing last ascending", {5, nullptr, 1}, true, {3, 1, 2}},
      {"missing first descending", {5, nullptr, 1}, false, {2, 1, 3}},
      {"numbers by value", {10, 2}, true, {2, 1}},
      {"texts by code units", {"2", "10"}, true, {2, 1}},
      // Numbers before texts, texts before missing values; descending is the exact reverse.
      {"a mixed column", {"abc", 10, nullptr, 9, "10", 2.5}, true, {6, 4, 2, 5, 1, 3}},
      {"a mixed column descending", {"abc", 10, nullptr, 9, "10", 2.5}, false, {3, 1, 5, 2, 4, 6}},
      // Equal values keep their order in both directions.
      {"ties stay", {1, 1, 0}, false, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    std::vector<json> rows;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      json row{{"id", static_cast<int>(i) + 1}};
      // A null in the case table leaves the key out of the row; a key present with a null value is
      // tried separately after the loop.
      if (!c.values[i].is_null()) row["v"] = c.values[i];
      rows.push_back(row);
    }
    dashboard::sortOpenTradeRows(rows, "v", c.ascending);
    std::vector<json> expected(c.ids.begin(), c.ids.end());
    EXPECT_EQ(idsOf(rows), expected) << c.name;
  }
  // A JSON null counts as missing.
  std::vector<json> rows{{{"id", 1}, {"v", nullptr}}, {{"id", 2}, {"v", "a"}}};
  // Row 1 holds the null, so it goes behind row 2 even though ascending order is asked for.
  dashboard::sortOpenTradeRows(rows, "v", true);
  EXPECT_EQ(idsOf(rows), (std::vector<json>{2, 1}));
}

TEST(OpenTradesTable, HeightsThumbAndTints) {
  struct Case {
    std::size_t rows;
    double width, height, expected;
  };
  // The wide results for one and five rows, 100 before the limit and 268, fit 58 plus 42 a row.
  // Twenty rows would then need 898 and are held at 380. On the narrow screens twenty rows get
  // half the height, 250 of 500 and 299.5 of 599, unless that falls under the lower limit: half of
  // 150 is 75, so 104 applies. The lower limit itself differs, 118 on the wide screen and 104 on
  // the narrow ones.
  const Case cases[] = {
      {1, 1000, 800, 118},  // 100 raised to the lower limit
      {20, 1000, 800, 380},  {5, 1000, 800, 268}, {0, 500, 500, 104}, {20, 500, 500, 250},
      {20, 599, 599, 299.5}, {20, 300, 150, 104},  // the lower limit wins over half of a tiny
                                                   // screen
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(dashboard::openTradesTableHeight(c.rows, c.width, c.height), c.expected)
        << c.rows << " rows on " << c.width << "x" << c.height;
  // Six rows do not force the scrollbar thumb to show; the seventh does.
  EXPECT_FALSE(dashboard::forcesOpenTradesThumb(6));
  EXPECT_TRUE(dashboard::forcesOpenTradesThumb(7));

  const common::ColorSet green{common::RisingColor::Green};
  const common::ColorSet red{common::RisingColor::Red};
  const json ranging{{"market_regime", "ranging"}};
  // The mixed case is deliberate input: the regime is recognised without being all lower case. The
  // trailing underscore is needed because volatile is a C++ keyword.
  const json volatile_{{"market_regime", "High_Volatility"}};
  // The flag chooses between a deep tint and a pale one for the same regime.
  EXPECT_EQ(dashboard::openTradeRowTint(ranging, true, green), 0xFF5C4F12u);
  EXPECT_EQ(dashboard::openTradeRowTint(ranging, false, green), 0xFFFEF87Fu);
  EXPECT_EQ(dashboard::openTradeRowTint(volatile_, true, green), 0xFF5A2530u);
  EXPECT_EQ(dashboard::openTradeRowTint(volatile_, false, green), 0xFFFFCECEu);
  // High volatility is tinted in the falling colour, so it turns from red to green when red is the
  // rising colour.
  EXPECT_EQ(dashboard::openTradeRowTint(volatile_, true, red), 0xFF1F4A2Cu);
  EXPECT_EQ(dashboard::openTradeRowTint(volatile_, false, red), 0xFFCDEFD2u);
  // An unlisted regime, a number in its place, a missing key and a row that is not an object all
  // give no tint, and none of them may throw.
  for (const json& other : {json{{"market_regime", "TRENDING"}}, json{{"market_regime", 3}},
                            json::object(), json("row")})
    EXPECT_EQ(dashboard::openTradeRowTint(other, true, green), std::nullopt) << other;
}

// A null role leaves the tenant role at its default, which is how the personal workspace cases are
// built.
core::SessionState::Fields member(bool admin, const char* workspace, const char* role) {
  core::SessionState::Fields f;
  f.token = "tok";
  f.isAdmin = admin;
  f.tenantType = workspace;
  if (role) f.tenantRole = role;
  return f;
}

TEST(TrendsInfoRoles, TabsSourceAndTradeActionsByMember) {
  // Offers no section: a personal member gets no tabs from it, while administrators and the
  // company admin still get all three.
  dashboard::OfferingValue none;
  dashboard::OfferingValue offersOpenTrades;
  offersOpenTrades.restricted = true;
  offersOpenTrades.sections["trends_info"] = {"records", "open_trades"};
  struct Case {
    const char* name;
    core::SessionState::Fields fields;
    dashboard::OfferingValue offering;
    std::vector<std::string> tabs;
    bool sourceSwitch;
    dashboard::OpenTradesSource source;  // with "smc" chosen
    bool manage;
  };
  using S = dashboard::OpenTradesSource;
  // Each case asks for the SMC book. Only the company admin has the switch and gets it; the others
  // fall back to the company's trades. The administrator flag opens the tabs everywhere but does
  // not by itself allow managing trades: as a plain MEMBER of a company that person sees all three
  // tabs and may change nothing.
  const Case cases[] = {
      {"administrator",
       member(true, "PERSONAL", nullptr),
       none,
       {"records", "open_trades", "pnl"},
       false,
       S::Company,
       true},
      {"company admin",
       member(false, "COMPANY", "ADMIN"),
       none,
       {"records", "open_trades", "pnl"},
       true,
       S::Smc,
       true},
      {"administrator in another's company",
       member(true, "COMPANY", "MEMBER"),
       none,
       {"records", "open_trades", "pnl"},
       false,
       S::Company,
       false},
      {"member offered open trades",
       member(false, "PERSONAL", nullptr),
       offersOpenTrades,
       {"records", "open_trades"},
       false,
       S::Company,
       false},
      {"member without", member(false, "PERSONAL", nullptr), none, {}, false, S::Company, false},
  };
  for (const auto& c : cases) {
    // Tabs, switch and source come from these rights. Managing trades is decided from the member's
    // fields alone, so no offering can grant it.
    const auto rights = dashboard::dashboardRights(c.fields, c.offering);
    EXPECT_EQ(dashboard::trendsInfoTabs(rights), c.tabs) << c.name;
    EXPECT_EQ(dashboard::showsOpenTradesSourceSwitch(rights), c.sourceSwitch) << c.name;
    // The source is compared only for members with at least one tab, so the value in the last case
    // is not checked.
    if (!c.tabs.empty()) {
      EXPECT_EQ(dashboard::openTradesSource(rights, S::Smc), c.source) << c.name;
    }
    EXPECT_EQ(dashboard::canManageTrades(c.fields), c.manage) << c.name;
  }
  // A company member offered only the SMC book sees it, with no switch.
  dashboard::OfferingValue offersSmc;
  offersSmc.restricted = true;
  offersSmc.sections["trends_info"] = {"smc_trades"};
  const auto smcOnly = dashboard::dashboardRights(member(false, "COMPANY", "MEMBER"), offersSmc);
  // The SMC book has no tab of its own: offering it opens the open trades tab, and the records tab
  // comes along.
  EXPECT_EQ(dashboard::trendsInfoTabs(smcOnly),
            (std::vector<std::string>{"records", "open_trades"}));
  // The opposite fallback: the company's trades are asked for, but this member may see only the
  // SMC book.
  EXPECT_EQ(dashboard::openTradesSource(smcOnly, S::Company), S::Smc);
  // A stored view the member has no tab for shows the records.
  const auto without = dashboard::dashboardRights(member(false, "PERSONAL", nullptr), none);
  // This member has no tabs at all and still gets "records", so the answer is a view name and not
  // proof that the member may see it.
  EXPECT_EQ(dashboard::shownTrendsInfoView(without, "pnl"), "records");
  EXPECT_EQ(
      dashboard::shownTrendsInfoView(
          dashboard::dashboardRights(member(false, "PERSONAL", nullptr), offersOpenTrades), "pnl"),
      "records");
  // The sub-administrator manages trades outside a company.
  auto sub = member(false, "PERSONAL", nullptr);
  // The same personal member without this flag may not manage trades, as the last case above
  // shows, so the flag alone makes the difference.
  sub.isSubadmin = true;
  EXPECT_TRUE(dashboard::canManageTrades(sub));
}

TEST(TrendsInfoRoles, TradeDialogWidthRule) {
  // The limit is inclusive: 700 is already wide.
  EXPECT_FALSE(dashboard::tradeDialogIsWide(699));
  EXPECT_TRUE(dashboard::tradeDialogIsWide(700));
  EXPECT_EQ(dashboard::kTradeDialogMaxWidth, 620);
  // For a screen height of 800 the dialog may use nine tenths, 720.
  EXPECT_EQ(dashboard::tradeDialogMaxHeight(800), 720);
}

TEST(TrendsInfoTables, PickerEntriesTitlesAndTheQueryOfAChosenTable) {
  const texts::AppLocalizations english(texts::Language::English);
  const texts::AppLocalizations malay(texts::Language::Malay);
  const std::vector<json> tables{{{"id", "scanner_signals"}, {"name", "scanner"}},
                                 {{"id", "whale_moves"}, {"name", "Whale moves"}},
                                 {{"id", "bare_table"}},
                                 {{"name", "no id"}},
                                 json("not a table"),
                                 {{"id", 7}, {"name", "numeric id"}}};
  // A table with a title of its own, such as scanner_signals, shows that instead of the server's
  // "scanner". Others show the server's name, or the id when there is no name. Entries without a
  // text id are dropped, including the numeric 7, and the rest keep the server's order.
  EXPECT_EQ(dashboard::serverTableEntries(english, tables),
            (std::vector<dashboard::ServerTableEntry>{{"scanner_signals", "Scanner Signals"},
                                                      {"whale_moves", "Whale moves"},
                                                      {"bare_table", "bare_table"}}));
  EXPECT_EQ(dashboard::serverTableTitle(malay, tables, "scanner_signals"), "Isyarat Pengimbas");

  // Scanner signals open by trend ascending, every other table by id descending; page 1 of 50.
  struct Case {
    const char* table;
    common::GenericTableOrder order;
  };
  // strategy_trades is not in the list above, so a query must also work for a table the server did
  // not list.
  for (const auto& c :
       {Case{"scanner_signals", {"trend", "asc"}}, Case{"strategy_trades", {"id", "desc"}}}) {
    const auto query = dashboard::serverTableQuery(english, tables, c.table, true);
    EXPECT_TRUE(query.embedded);
    EXPECT_FALSE(query.status || query.date || query.searchColumn || query.searchText);
    const auto start = common::genericTableStart(query);
    EXPECT_EQ(start.order, c.order) << c.table;
    EXPECT_EQ(start.page, 1);
    EXPECT_EQ(start.pageSize, 50);
    const auto path = dashboard::genericTableDataPath(dashboard::genericTableRequest(start, "UTC"));
    // The whole path is compared, so the order of the parameters is fixed here as well as their
    // values.
    EXPECT_EQ(path, std::string("/generic/data/") + c.table + "?page=1&page_size=50&sort_by=" +
                        c.order.sortBy + "&sort_dir=" + c.order.sortDirection + "&timezone=UTC")
        << c.table;
  }
  // The title comes from the app's own texts, since the list has no entry for this id.
  EXPECT_EQ(dashboard::serverTableQuery(english, tables, "strategy_trades", false).title,
            "Strategy Trades");

  // A search text without a column sends no search.
  auto query = dashboard::serverTableQuery(english, tables, "scanner_signals", true);
  query.searchText = "BTC";
  // Only the text is set and searchColumn stays empty, so no search parameter may reach the path.
  const auto path = dashboard::genericTableDataPath(
      dashboard::genericTableRequest(common::genericTableStart(query), "UTC", {"BTC"}));
  EXPECT_EQ(path.find("search"), std::string::npos) << path;
}

TEST(TrendsInfoTexts, EveryTextInFourLanguages) {
  // Only rows listed in kAll are visited; a new text must be added there to be checked.
  for (const auto* row : dashboard::trends_texts::kAll) {
    for (auto language : {texts::Language::English, texts::Language::Malay,
                          texts::Language::SimplifiedChinese, texts::Language::TraditionalChinese})
      EXPECT_FALSE(row->form(language).empty()) << row->key;
    // Where both Chinese forms are truly the same, the row must say so with sharedChinese.
    // Otherwise equal texts fail, which catches one form copied into the other.
    if (!row->sharedChinese) {
      EXPECT_NE(row->zhHans, row->zhHant) << row->key;
    }
  }
}

}  // namespace
