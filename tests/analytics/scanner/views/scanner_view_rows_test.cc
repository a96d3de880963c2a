// The Scanner Intelligence views' plain values without a window: the Summary's per-side limit,
// sides and row texts, the confluence groups and cards, the outcome tiles and trade rows, the
// funnel's counts, symbol counts, horizon chips and grid columns, and the four languages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/views/confluence_groups.h"
#include "analytics/scanner/views/funnel_tiles.h"
#include "analytics/scanner/views/leader_summary.h"
#include "analytics/scanner/views/outcome_lines.h"
#include "analytics/scanner/views/scanner_view_texts.h"

namespace {

using nlohmann::json;
using texts::Language;

// The result points into the caller's array, so that array must outlive it and must not grow while
// it is in use. Passing a temporary would leave dangling pointers.
std::vector<const json*> pointers(const json& rows) {
  std::vector<const json*> out;
  for (const auto& row : rows) out.push_back(&row);
  return out;
}

// Gives one entry per row in the rows' order. A row without a symbol becomes an empty string
// instead of being skipped, so a wrongly included row still shows up in a comparison.
std::vector<std::string> symbols(const std::vector<const json*>& rows) {
  std::vector<std::string> out;
  for (const auto* row : rows) out.push_back(row->value("symbol", ""));
  return out;
}

TEST(ScannerViewTexts, EveryTextHasItsFourForms) {
  // The key goes into the failure message because an empty form would otherwise not tell which
  // text it belongs to.
  for (const auto* row : scanner::view_texts::kAllTexts) {
    EXPECT_FALSE(row->en.empty()) << row->key;
    EXPECT_FALSE(row->ms.empty()) << row->key;
    EXPECT_FALSE(row->zhHans.empty()) << row->key;
    EXPECT_FALSE(row->zhHant.empty()) << row->key;
  }
}

// A number is cut to its whole part and kept between 0 and the largest int, so 7.9 gives 7, -2
// gives 0 and 1e30 gives 2147483647. The range has to be applied before the conversion, since
// casting 1e30 straight to int is undefined. Anything that is not a JSON number, such as the text
// "3", null or a missing key, falls back to 10.
TEST(LeaderSummary, PerSideLimitReadsOnlyJsonNumbers) {
  const struct {
    json answer;
    int limit;
  } cases[] = {
      {json::object(), 10},
      {{{"summary_top_limit", 3}}, 3},
      {{{"summary_top_limit", "3"}}, 10},
      {{{"summary_top_limit", 0}}, 0},
      {{{"summary_top_limit", 7.9}}, 7},
      {{{"summary_top_limit", -2}}, 0},
      {{{"summary_top_limit", nullptr}}, 10},
      {{{"summary_top_limit", 1e30}}, 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(scanner::leaderSideLimit(c.answer), c.limit) << c.answer;
}

// The order matters: the first ten rows are all bullish, so a limit applied before the split would
// leave the bearish side empty although three bearish rows follow.
TEST(LeaderSummary, SidesSplitByDirectionBeforeTheLimit) {
  json rows = json::array();
  for (int i = 0; i < 15; ++i)
    rows.push_back({{"symbol", "B" + std::to_string(i)}, {"direction", "BULLISH"}});
  rows.push_back({{"symbol", "N"}, {"direction", "NEUTRAL"}});
  // This is the sixteenth row of the bullish side, behind B0 to B14, so it takes a limit above 15
  // to reach it. The check with 100 does that.
  rows.push_back({{"symbol", "L"}, {"direction", "bullish"}});
  for (int i = 0; i < 3; ++i)
    rows.push_back({{"symbol", "S" + std::to_string(i)}, {"direction", "BEARISH"}});
  // A row without a direction belongs to neither side. It comes last, so the bullish side ending
  // in "L" and the bearish side holding just S0 to S2 both show that it was left out.
  rows.push_back({{"symbol", "M"}});
  const auto ordered = pointers(rows);
  EXPECT_EQ(scanner::leaderSideRows(ordered, "BULLISH", 10).size(), 10u);
  EXPECT_EQ(symbols(scanner::leaderSideRows(ordered, "BEARISH", 10)),
            (std::vector<std::string>{"S0", "S1", "S2"}));
  EXPECT_EQ(scanner::leaderSideRows(ordered, "BULLISH", 100).back()->at("symbol"), "L")
      << "a lower-case direction is on its side";
  EXPECT_EQ(symbols(scanner::leaderSideRows(ordered, "BULLISH", 3)),
            (std::vector<std::string>{"B0", "B1", "B2"}));
  // Zero means no rows, not an absent limit. The limit reader can return 0, so the two must agree
  // on this.
  EXPECT_TRUE(scanner::leaderSideRows(ordered, "BULLISH", 0).empty());
}

TEST(LeaderSummary, RowTextsBadgesAndFigures) {
  // Figures arrive both as numbers and as text, and both forms count here: direction_changes "1"
  // sets the changed flag and breakout_count "3" appears in the events line. The missing failed
  // count reads as 0, and watch_count has no place in that line. The time made of spaces is
  // treated like a missing one and shows the dash.
  const json row = {
      {"symbol", "BTCUSDT"},       {"direction", "BULLISH"}, {"latest_direction", "bearish"},
      {"confidence", 72.46},       {"stability", 80},        {"direction_changes", "1"},
      {"last_observed_at", "   "}, {"early_count", 2},       {"breakout_count", "3"},
      {"confirmed_count", 1},      {"watch_count", 9}};
  const auto view = scanner::leaderRowView(row, std::string("4h"), Language::English);
  EXPECT_EQ(view.nowDirection, "BEARISH");
  EXPECT_EQ(view.nowText, "Now: Bearish");
  EXPECT_EQ(view.observationText, "Latest observation: —");
  // One decimal is kept, with rounding: 72.46 becomes 72.5, and the whole number 80 becomes 80.0%.
  EXPECT_EQ(view.confidence, "72.5");
  EXPECT_EQ(view.stability, "80.0%");
  EXPECT_EQ(view.directionChanges, "1");
  EXPECT_TRUE(view.directionChanged);
  EXPECT_EQ(view.events, "Early warnings 2 · Breakouts 3 · Confirmed 1 · Failed 0");
  EXPECT_EQ(view.chartTimeframe, "4h") << "without its own timeframe the card's";

  // The badge needs two opposed directions. A neutral value on either side gives none, so BEARISH
  // turning BULLISH is the one case of these four that shows it.
  const struct {
    const char* direction;
    const char* latest;
    bool badge;
  } turns[] = {{"BULLISH", "BULLISH", false},
               {"BULLISH", "NEUTRAL", false},
               {"BEARISH", "BULLISH", true},
               {"NEUTRAL", "BULLISH", false}};
  for (const auto& t : turns) {
    const json each = {{"direction", t.direction},
                       {"latest_direction", t.latest},
                       {"timeframe", "1h"},
                       {"last_observed_at", " 2027-01-01 10:00 "}};
    // No card timeframe is passed, so the "1h" expected below can come from nowhere but the row.
    // The spaces around the observation time are trimmed, and without a count of direction changes
    // the flag stays off.
    const auto shown = scanner::leaderRowView(each, std::nullopt, Language::Malay);
    EXPECT_EQ(shown.nowDirection.has_value(), t.badge) << t.direction << " " << t.latest;
    EXPECT_EQ(shown.chartTimeframe, "1h");
    EXPECT_EQ(shown.observationText, "Pemerhatian terkini: 2027-01-01 10:00");
    EXPECT_FALSE(shown.directionChanged);
    EXPECT_EQ(shown.symbol, "");
  }
  EXPECT_EQ(scanner::leaderRowView({{"direction", "BEARISH"}, {"latest_direction", "BULLISH"}},
                                   std::nullopt, Language::SimplifiedChinese)
                .nowText,
            "当前：看涨");
}

// The rising colour belongs to the bullish side whatever its hue. Switching it to red gives
// bullish the value that bearish has under green, so no code may tie green to bullish. Case does
// not matter, and an empty direction is coloured like NEUTRAL.
TEST(LeaderSummary, DirectionColourFollowsTheRisingColour) {
  const common::ColorSet green{common::RisingColor::Green, nullptr};
  const common::ColorSet red{common::RisingColor::Red, nullptr};
  EXPECT_EQ(scanner::directionColour(green, "bullish"), 0xFF22C55Eu);
  EXPECT_EQ(scanner::directionColour(green, "BEARISH"), 0xFFEF4444u);
  EXPECT_EQ(scanner::directionColour(red, "BULLISH"), 0xFFEF4444u);
  EXPECT_EQ(scanner::directionColour(green, "NEUTRAL"), scanner::directionColour(green, ""));
}

// Groups stand in the order in which their coin first appears, and rows keep their order inside a
// group. BTCUSDT therefore comes first with its 15m and 1h rows, although the ETHUSDT row lies
// between them.
TEST(ConfluenceGroups, GroupsKeepTheAnswersOrderAndFilterByDirection) {
  const json rows =
      json::array({{{"symbol", "BTCUSDT"}, {"timeframe", "15m"}, {"direction", "BULLISH"}},
                   {{"symbol", "ETHUSDT"}, {"timeframe", "1h"}, {"direction", "bearish"}},
                   {{"symbol", "BTCUSDT"}, {"timeframe", "1h"}},
                   {{"timeframe", "4h"}, {"direction", "BULLISH"}}});
  // The vector of pointers is a temporary, but the groups' row pointers lead to the JSON rows
  // themselves, so it is "rows" that must stay alive while the groups are read.
  const auto all = scanner::confluenceGroups(pointers(rows), "ALL", std::string("SOLUSDT"));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].key, "BTCUSDT");
  EXPECT_EQ(all[0].rows.size(), 2u);
  EXPECT_EQ(all[0].rows[1]->at("timeframe"), "1h");
  EXPECT_EQ(all[1].key, "ETHUSDT");
  EXPECT_EQ(all[2].key, "SOLUSDT") << "a row without a coin joins the card's coin";
  // With no card coin to fall back on, the row without a symbol still gets a group, under an empty
  // key, and is not dropped.
  EXPECT_EQ(scanner::confluenceGroups(pointers(rows), "ALL", std::nullopt)[2].key, "");

  // The filter ignores case, because the one matching row says "bearish" in lower case. Coins left
  // without rows get no empty group.
  const auto bearish = scanner::confluenceGroups(pointers(rows), "BEARISH", std::nullopt);
  ASSERT_EQ(bearish.size(), 1u);
  EXPECT_EQ(bearish[0].key, "ETHUSDT");
  const auto neutral = scanner::confluenceGroups(pointers(rows), "NEUTRAL", std::nullopt);
  ASSERT_EQ(neutral.size(), 1u) << "a missing direction is neutral";
  EXPECT_EQ(neutral[0].rows[0]->at("timeframe"), "1h");
  EXPECT_TRUE(scanner::confluenceGroups({}, "ALL", std::nullopt).empty());
}

TEST(ConfluenceGroups, CardTextsAndHeading) {
  const struct {
    json row;
    const char* timeframe;
    const char* direction;
    const char* confidence;
    const char* counts;
  } cases[] = {
      {{{"timeframe", "15m"},
        {"direction", "bullish"},
        {"confidence", 67.5},
        {"early_warning", "3"}},
       "15m",
       "BULLISH",
       "68",
       "Early 3 · Breakouts 0"},
      {{{"confidence", -2.5}, {"breakout", 2}}, "—", "NEUTRAL", "-3", "Early 0 · Breakouts 2"},
      {{{"timeframe", "1h"}, {"direction", "BEARISH"}, {"confidence", -0.2}},
       "1h",
       "BEARISH",
       "0",
       "Early 0 · Breakouts 0"},
  };
  for (const auto& c : cases) {
    const auto view = scanner::confluenceCardView(c.row, Language::English);
    EXPECT_EQ(view.timeframeLabel, c.timeframe) << c.row;
    EXPECT_EQ(view.direction, c.direction) << c.row;
    EXPECT_EQ(view.confidence, c.confidence) << c.row;
    EXPECT_EQ(view.counts, c.counts) << c.row;
  }
  const auto neutral = scanner::confluenceCardView(json::object(), Language::English);
  EXPECT_FALSE(neutral.timeframe) << "a tap without a timeframe clears the card's";
  EXPECT_EQ(neutral.directionWord, "Neutral");
  EXPECT_EQ(scanner::directionIcon(neutral.direction), scanner::DirectionIcon::flat);
  // "ALL" is the filter's code and is replaced by a word in the heading, while a coin's symbol is
  // shown as it stands.
  EXPECT_EQ(scanner::confluenceHeading("ALL", Language::English), "All Multi-timeframe confluence");
  EXPECT_EQ(scanner::confluenceHeading("ETHUSDT", Language::English),
            "ETHUSDT Multi-timeframe confluence");
}

// Values are shown in the form the answer gives them: the text "2.10" keeps its last zero and the
// number 61.5 gets no extra digits. A missing value becomes a dash while its percent sign stays,
// which gives "—%".
TEST(OutcomeLines, TileLinesShowTheAnswersTextForms) {
  const auto& en = texts::localizationsFor(Language::English);
  const json outcome = {{"symbol", "BTCUSDT"},
                        {"timeframe", "1h"},
                        {"direction", "BULLISH"},
                        {"event_type", "BREAKOUT"},
                        {"sample_size", 12},
                        {"success_rate", 61.5},
                        {"maximum_favorable_excursion_pct", "2.10"}};
  const auto tile = scanner::outcomeTileView(outcome, en);
  EXPECT_TRUE(tile.title.starts_with("BTCUSDT 1h · Bullish ")) << tile.title;
  EXPECT_EQ(tile.samples, "Samples: 12");
  EXPECT_EQ(tile.success, "Success: 61.5%");
  EXPECT_EQ(tile.averageReturn, "Average return: —%");
  EXPECT_EQ(tile.excursions, "MFE / MAE: 2.10% / —%");
  EXPECT_TRUE(scanner::outcomeTileView(json::object(), en).title.ends_with("Not set"));
}

// An open trade has no exit price, so the word for open takes its place after the arrow. The last
// part of the detail line is the translated exit reason if the reason is known, the raw reason if
// it is not, and the status word if there is none.
TEST(OutcomeLines, TradeRowsDirectionExitAndReason) {
  const auto& en = texts::localizationsFor(Language::English);
  const auto& zh = texts::localizationsFor(Language::SimplifiedChinese);
  const json open = {{"symbol", "ETHUSDT"},
                     {"direction", "SHORT"},
                     {"entry_time", "10:00"},
                     {"entry_price", "2500.5"},
                     {"status", "OPEN"}};
  const auto row = scanner::tradeRowView(open, en);
  EXPECT_FALSE(row.rising);
  EXPECT_EQ(row.title, "ETHUSDT · 10:00 · 2500.5 → Open");
  EXPECT_EQ(row.detail, "SL — · TP — · Open") << "without a reason the status word";
  EXPECT_EQ(row.trailing, "PnL —");

  const json closed = {{"symbol", "BTCUSDT"}, {"direction", "LONG"},     {"entry_time", "t"},
                       {"entry_price", 100},  {"exit_price", 101.25},    {"sl", 95},
                       {"tp", 110},           {"exit_reason", "TP hit"}, {"pnl", "1.25"}};
  const auto done = scanner::tradeRowView(closed, zh);
  EXPECT_TRUE(done.rising);
  EXPECT_EQ(done.title, "BTCUSDT · t · 100 → 101.25");
  EXPECT_TRUE(done.detail.starts_with("SL 95 · TP 110 · ")) << done.detail;
  EXPECT_NE(done.detail, "SL 95 · TP 110 · TP hit") << "a known reason is translated";
  EXPECT_EQ(done.trailing, "PnL 1.25");

  // This match is case-sensitive, unlike the leader summary's sides, where "bullish" counts as
  // BULLISH.
  const auto unknown =
      scanner::tradeRowView({{"direction", "long"}, {"exit_reason", "Manual close"}}, en);
  EXPECT_FALSE(unknown.rising) << "only LONG exactly rises";
  EXPECT_TRUE(unknown.detail.ends_with(" · Manual close"));
  // With neither a reason nor a status the last part is empty, but its separator remains.
  EXPECT_TRUE(scanner::tradeRowView(json::object(), en).detail.ends_with("TP — · "));
}

TEST(FunnelTiles, CountsSymbolCountsAndChips) {
  const auto stages = scanner::funnelStages();
  ASSERT_EQ(stages.size(), 5u);
  // The stage is picked by position, so its code is asserted before any count is read through it.
  // Moving a stage would otherwise test the wrong keys.
  const auto& confirmed = stages[3];
  ASSERT_EQ(confirmed.code, "CONFIRMED");
  const json funnel = {
      {"confirmed_long_count", 4},
      {"confirmed_short_count", "3"},
      {"early_long_count", "2.5"},
      {"follow_through_30m", {{"success_rate", 61.6}, {"average_return_pct", 1.234}}},
      {"follow_through_15m", {{"success_rate", 0}}},
      {"follow_through_60m", "x"}};
  // The long and short counts become the bullish and bearish sides, and the text "3" counts like a
  // number, so the events are 4 + 3 = 7.
  const auto counts = scanner::funnelCounts(funnel, confirmed);
  EXPECT_EQ(counts.bullish, 4);
  EXPECT_EQ(counts.bearish, 3);
  EXPECT_EQ(counts.events(), 7);
  EXPECT_EQ(scanner::funnelCounts(funnel, stages[0]).events(), 0) << "2.5 is no count";
  // The success rate is rounded to a whole percent, 61.6 to 62, and the average return to two
  // decimals, 1.234 to 1.23.
  EXPECT_EQ(scanner::postBreakoutChipText(funnel, 30), "30m  62%  1.23%");
  // A rate of 0 is a real result and must not turn into the dash, which stands for a missing or
  // unreadable one as in the 60 minute case. A missing return leaves the text after the two spaces
  // empty.
  EXPECT_EQ(scanner::postBreakoutChipText(funnel, 15), "15m  0%  ");
  EXPECT_EQ(scanner::postBreakoutChipText(funnel, 60), "60m  —  ");
  // The sum stops at the largest 64-bit value. Plain addition of 5 would overflow a signed number,
  // which is undefined.
  EXPECT_EQ(scanner::FunnelCounts({9223372036854775807LL, 5}).events(), 9223372036854775807LL);

  const json answer = {{"funnel_by_symbol",
                        {{"BTCUSDT", {{"confirmed_long_count", 1}}},
                         {"ETHUSDT", {{"confirmed_short_count", "2"}, {"failed_long_count", 1}}},
                         {"SOLUSDT", {{"confirmed_long_count", 0}}},
                         {"XRPUSDT", 5}}}};
  // A coin counts once if it has any event at that stage, on either side. BTCUSDT has one long and
  // ETHUSDT two shorts, which makes 2 coins and not 3 events. SOLUSDT has zero events, and the
  // entry of XRPUSDT is no object, so both are passed over.
  EXPECT_EQ(scanner::countFunnelSymbols(answer, "ALL", "CONFIRMED"), 2);
  EXPECT_EQ(scanner::countFunnelSymbols(answer, "ETHUSDT", "CONFIRMED"), 1);
  // The coin is looked up exactly as written, so a lower-case symbol finds nothing.
  EXPECT_EQ(scanner::countFunnelSymbols(answer, "ethusdt", "CONFIRMED"), 0);
  EXPECT_EQ(scanner::countFunnelSymbols(answer, "ALL", "FAILED"), 1);
  EXPECT_EQ(scanner::countFunnelSymbols(answer, "ALL", "OTHER"), 0);
  EXPECT_EQ(scanner::countFunnelSymbols(json::object(), "ALL", "CONFIRMED"), 0);
}

TEST(FunnelTiles, ColumnsAndHeightFollowTheWidth) {
  // The column widths are tested on both sides of each step: 699 and 700 for two columns, 1099 and
  // 1100 for three. The height changes somewhere above 599 and no later than 650, independently of
  // the columns, since both widths have one column.
  const struct {
    double width;
    int columns;
    double height;
  } cases[] = {{650, 1, 184},  {599, 1, 168},  {699, 1, 184},  {700, 2, 184},
               {1000, 2, 184}, {1099, 2, 184}, {1100, 3, 184}, {1200, 3, 184}};
  for (const auto& c : cases) {
    EXPECT_EQ(scanner::funnelColumns(c.width), c.columns) << c.width;
    EXPECT_EQ(scanner::funnelTileHeight(c.width), c.height) << c.width;
  }
}

}  // namespace
