// What the shadow-books card writes: R and lateness, a book's and a trade's cells (an open
// trade's dashes, the moved stop, the exit reasons) and the header's entries and windows.

#include "analytics/macd/shadow/shadow_cells.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using namespace macd;
using texts::Language;

// The formatters take json, so a number sent as text works ("2" reads +2.00R) and null becomes a
// dash. Only values above zero get a plus sign; zero has none.
TEST(ShadowCells, Formatters) {
  EXPECT_EQ(formatSignedR(1.25), "+1.25R");
  EXPECT_EQ(formatSignedR(-0.5), "-0.50R");
  EXPECT_EQ(formatSignedR(0), "0.00R");
  EXPECT_EQ(formatSignedR("2"), "+2.00R");
  EXPECT_EQ(formatSignedR(nullptr), "—");
  // The tone is the sign of the value as 1, -1 or 0, and null counts as 0 like a real zero.
  const std::pair<json, int> tones[] = {{1.0, 1}, {-0.1, -1}, {0, 0}, {nullptr, 0}};
  for (const auto& [value, tone] : tones) EXPECT_EQ(signedRTone(value), tone) << value.dump();
  EXPECT_EQ(formatFixedOrDash(55, 1, "%"), "55.0%");
  EXPECT_EQ(formatFixedOrDash(nullptr, 1, "%"), "—");
  // The percentage is an optional addition: without it the ATR figure stands alone, and without
  // either figure there is only a dash.
  EXPECT_EQ(formatLateness(0.35, 0.12), "0.35 ATR (0.12%)");
  EXPECT_EQ(formatLateness(0.35, nullptr), "0.35 ATR");
  EXPECT_EQ(formatLateness(nullptr, nullptr), "—");
}

// Codes are trimmed and compared without regard to case, so " SL " reads as a stop loss. An
// unknown code is shown in capitals instead of being hidden, and a blank one counts as missing.
TEST(ShadowCells, ExitReasons) {
  const std::pair<json, const char*> cases[] = {
      {"tp_hit", "Take profit"},
      {" SL ", "Stop loss"},
      {"TRAILING_SL", "Trailing SL hit"},
      {"MAX_HOLD", "Time limit"},
      {"flip", "Structure flip"},
      {"liquidation", "LIQUIDATION"},
      {nullptr, "—"},
      {"  ", "—"},
  };
  for (const auto& [reason, expected] : cases)
    EXPECT_EQ(shadowExitReasonText(reason, Language::English), expected) << reason.dump();
  EXPECT_EQ(shadowExitReasonText("tp", Language::Malay), "Ambil untung");
  EXPECT_EQ(shadowExitReasonText("max_hold", Language::TraditionalChinese), "時間限制");
}

// The row leaves out several fields on purpose, to show which gaps read as zero and which as a
// dash.
TEST(ShadowCells, ABooksRow) {
  const json book{{"book_key", "k"},
                  {"confirm_profile", "fast"},
                  {"trades", "4"},
                  {"win_rate_pct", 55},
                  {"net_r", 1.25},
                  {"avg_r", -0.5},
                  {"median_lateness_atr", 0.35},
                  {"median_lateness_pct", 0.12},
                  {"is_live", false},
                  {"is_control", true},
                  {"whole_record", true}};
  const auto cells = shadowBookCells(book, "Label");
  // Missing counts read 0, but the missing trend profile and the missing result after costs read
  // as dashes, since a zero there would look like a real value. The trade count arrives as the
  // text "4" and is shown unchanged.
  EXPECT_EQ(cells.texts,
            (std::vector<std::string>{"Label", "fast / —", "4", "0", "0", "0", "0", "55.0%",
                                      "+1.25R", "-0.50R", "—", "0.35 ATR (0.12%)"}));
  EXPECT_EQ(cells.netTone, 1);
  EXPECT_EQ(cells.avgTone, -1);
  // The value after costs is missing, so its tone is neutral.
  EXPECT_EQ(cells.afterCostsTone, 0);
  EXPECT_FALSE(cells.live);       // "is_control" alone is not read while "is_live" is there
  EXPECT_TRUE(cells.notRunning);  // no "active"
  EXPECT_TRUE(cells.wholeRecord);
}

// One closed trade is checked first. A copy of it is then turned into an open trade, so its
// leftover exit fields show that the status decides what is displayed.
TEST(ShadowCells, TradeRows) {
  const json closed{{"id", 7},
                    {"symbol", "BTCUSDT"},
                    {"timeframe", "1h"},
                    {"direction", "long"},
                    {"status", "closed"},
                    {"exit_price", 101.5},
                    {"exit_time", "t2"},
                    {"exit_reason", "tp_hit"},
                    {"r_multiple", -1},
                    {"sl", 95},
                    {"current_sl", 97}};
  auto cells = shadowTradeCells(closed, "Book", Language::English);
  // The key is built from the trade's id, 7.
  EXPECT_EQ(cells.rowKey, "macd-shadow-trade-7");
  EXPECT_EQ(cells.chartSymbol, "BTCUSDT");
  EXPECT_EQ(cells.texts[2], "Long");
  EXPECT_EQ(cells.directionTone, 0);  // only LONG as sent is coloured
  // current_sl (97) is shown in place of the original sl (95), here without the moved-stop text.
  EXPECT_EQ(cells.texts[6], "97.00");
  EXPECT_FALSE(cells.movedStop);
  EXPECT_EQ(cells.texts[8], "Closed");
  EXPECT_EQ(cells.texts[10], "t2");
  EXPECT_EQ(cells.texts[11], "Take profit");
  EXPECT_EQ(cells.texts[12], "-1.00R");
  EXPECT_EQ(cells.resultTone, -1);

  // An open trade shows dashes whatever the server sent; the trailed stop shows its marker.
  json open = closed;
  open["status"] = "OPEN";
  // In capitals the direction is coloured, while the lowercase "long" above got the same label but
  // a neutral tone.
  open["direction"] = "LONG";
  // With current_sl gone, the stop cell has to take its value from trailing_sl, and 98.25 against
  // the original 95 gives the moved-stop text.
  open.erase("current_sl");
  open["trailing_sl"] = 98.25;
  // Without a symbol the cell shows a dash and there is no chart symbol to open.
  open.erase("symbol");
  cells = shadowTradeCells(open, "Book", Language::English);
  EXPECT_EQ(cells.texts[0], "—");
  EXPECT_FALSE(cells.chartSymbol);
  EXPECT_EQ(cells.directionTone, 1);
  EXPECT_EQ(cells.texts[6], "98.25");
  EXPECT_EQ(cells.movedStop, "Stop moved from 95.00");
  EXPECT_EQ(cells.texts[8], "Open");
  // These are the exit price, exit time, exit reason and result. The copy still carries values for
  // all four, so the dashes come from the OPEN status.
  for (int column : {9, 10, 11, 12}) EXPECT_EQ(cells.texts[column], "—") << column;
  // r_multiple is still -1, but a result that shows a dash must not be coloured as a loss.
  EXPECT_EQ(cells.resultTone, 0);
  EXPECT_EQ(shadowTradeCells(open, "", Language::SimplifiedChinese).movedStop,
            "止损已从 95.00 移动");
}

TEST(ShadowCells, FilterEntries) {
  // b1 is both a book, with a preset and a trigger, and a trade without them, while b2 occurs only
  // in trades, so the choices must merge both lists.
  const json payload{
      {"books", {{{"book_key", "b1"}, {"preset_key", "aggressive"}, {"trigger", "cross"}}}},
      {"recent_trades",
       {{{"book_key", "b1"}, {"symbol", "ETH"}},
        {{"book_key", "b2"}, {"symbol", "BTC"}},
        {{"book_key", "b2"}, {"symbol", "ETH"}}}}};
  // A trade's label wins over its book's; the key keeps its place.
  EXPECT_EQ(shadowBookChoices(&payload, Language::English),
            (std::vector<ShadowChoice>{{"b1", "b1"}, {"b2", "b2"}}));
  // The trades hold ETH, BTC and ETH, which become two sorted choices without the repeat.
  const auto symbols = shadowTradeValueChoices(&payload, "symbol");
  EXPECT_EQ(symbols, (std::vector<ShadowChoice>{{"BTC", "BTC"}, {"ETH", "ETH"}}));
  // A symbol filter that no longer occurs is offered under its own name.
  EXPECT_EQ(
      shadowFilterEntries(symbols, "SOL", Language::English),
      (std::vector<ShadowChoice>{{"", "All"}, {"BTC", "BTC"}, {"ETH", "ETH"}, {"SOL", "SOL"}}));
  // ETH is already among the choices, so it is not added again: the entry for all plus two symbols
  // makes three.
  EXPECT_EQ(shadowFilterEntries(symbols, "ETH", Language::Malay).size(), 3u);
  EXPECT_EQ(shadowFilterEntries({}, "", Language::SimplifiedChinese),
            (std::vector<ShadowChoice>{{"", "全部"}}));
}

TEST(ShadowCells, Windows) {
  struct Case {
    json payload;
    int windowDays;
    std::vector<int> entries;
  };
  // Without window_choices the defaults 7, 14 and 30 apply, but an empty array is taken as the
  // server's answer and leaves only the window in force. In the last case 0, -3, 400 and null are
  // dropped, "7" is read as 7, the second 7 is a repeat and 365 is just allowed, which gives 7 and
  // 365.
  const Case cases[] = {
      {json::object(), 14, {7, 14, 30}},
      // The window in force stays marked: offered after the server's choices.
      {{{"window_choices", {30, 90}}}, 14, {30, 90, 14}},
      {{{"window_choices", json::array()}}, 14, {14}},
      // Only 1 to 365 days, each once, texts read as numbers.
      {{{"window_choices", {0, -3, 400, "7", 7, nullptr, 365}}}, 7, {7, 365}},
  };
  // The first function cleans the server's choices and the second adds the window in force if it
  // is not among them.
  for (const auto& c : cases)
    EXPECT_EQ(shadowWindowEntries(shadowWindowChoices(&c.payload), c.windowDays), c.entries)
        << c.payload.dump();
  EXPECT_EQ(shadowHeaderSummary(14, 37, Language::English), "14d · 37");
  EXPECT_EQ(shadowWindowLabel(30, Language::Malay), "30 hari");
  EXPECT_EQ(shadowWindowLabel(7, Language::TraditionalChinese), "7天");
  // 23 rows at 10 a page make three pages, so the asked index 5 is pulled back to the last one,
  // index 2, which holds rows 21 to 23. With no rows the range starts at 0, not 1.
  EXPECT_EQ(shadowPageRange(shadowPage(23, 5, 10), Language::English), "21–23 of 23");
  EXPECT_EQ(shadowPageRange(shadowPage(0, 0, 10), Language::English), "0–0 of 0");
}

TEST(ShadowCells, Columns) {
  const auto books = shadowColumns(false, Language::English);
  // That is one more than the twelve texts of a book's row; the extra last column cannot be
  // sorted.
  ASSERT_EQ(books.size(), 13u);
  EXPECT_FALSE(books[12].sortable);
  // The numeric flags must match the cells: 2 is the trade count and 11 the lateness, while 1
  // holds the profile names.
  EXPECT_TRUE(books[2].numeric && books[11].numeric && !books[1].numeric);
  const auto trades = shadowColumns(true, Language::English);
  ASSERT_EQ(trades.size(), 14u);
  EXPECT_FALSE(trades[6].title.empty());
  // Column 12 is the result in R and column 8 the status, in the same order as the texts of
  // shadowTradeCells.
  EXPECT_TRUE(trades[12].numeric && !trades[8].numeric);
}

}  // namespace
