// The summary's grouping per coin on its dominant side, its order and cut, the candidates'
// filters and orders, and the summary rows' texts.

#include "analytics/confirmation/market_confirmation/confirmation_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace confirmation;

// The default score of 50 makes rows tie on score unless a case sets one, which leaves status,
// timeframes or row order to decide.
json row(std::string symbol, std::string timeframe, std::string direction, std::string status,
         double score = 50) {
  return {{"symbol", symbol},
          {"timeframe", timeframe},
          {"direction", direction},
          {"status", status},
          {"confluence_score", score}};
}

// "SYMBOL timeframe opposing [timeframes]" per entry, in order.
std::vector<std::string> describe(const std::vector<ConfirmationSummaryEntry>& entries) {
  // An entry is flattened to one line so a whole summary can be compared at once. The timeframe
  // before the count is the leading row's; the bracketed list holds the side's timeframes in
  // display order.
  std::vector<std::string> out;
  for (const auto& e : entries) {
    std::string text = e.symbol + " " + e.leading->timeframe.value_or("") + " " +
                       std::to_string(e.opposing) + " [";
    for (std::size_t i = 0; i < e.timeframes.size(); ++i) text += (i ? "," : "") + e.timeframes[i];
    out.push_back(text + "]");
  }
  return out;
}

using Lines = std::vector<std::string>;

TEST(ConfirmationSummary, GroupsEachCoinOnItsDominantSide) {
  struct Case {
    const char* name;
    std::vector<json> rows;
    Lines bullish;
    Lines bearish;
  };
  // In the first case two Bullish timeframes beat one Bearish, although the Bearish one is
  // Confirmed. The 1h row then leads because Developing ranks above Watch, and the 15m row becomes
  // the opposing count of 1.
  const Case cases[] = {
      {"more timeframes win; the other side counts as opposing",
       {row("BTCUSDT", "4h", "BULLISH", "WATCH"), row("BTCUSDT", "15m", "BEARISH", "CONFIRMED"),
        row("BTCUSDT", "1h", "BULLISH", "DEVELOPING")},
       {"BTC/USDT 1h 1 [1h,4h]"},
       {}},
      {"a full tie lists the coin on both sides",
       {row("ETHUSDT", "1h", "BULLISH", "CONFIRMED"), row("ETHUSDT", "4h", "BEARISH", "CONFIRMED")},
       {"ETH/USDT 1h 1 [1h]"},
       {"ETH/USDT 4h 1 [4h]"}},
      {"equal timeframes: more Confirmed ones win",
       {row("SOLUSDT", "1h", "BULLISH", "CONFIRMED"), row("SOLUSDT", "4h", "BEARISH", "WATCH")},
       {"SOL/USDT 1h 1 [1h]"},
       {}},
      {"BTCUSDT and BTC/USDT are one coin",
       {row("BTCUSDT", "1h", "BULLISH", "WATCH"), row("BTC/USDT", "4h", "BULLISH", "WATCH"),
        row("btcusdt", "1h", "BULLISH", "WATCH")},
       {"BTC/USDT 1h 0 [1h,4h]"},
       {}},
      {"the Confirmed row leads even with a lower score",
       {row("XRPUSDT", "1h", "BULLISH", "DEVELOPING", 95),
        row("XRPUSDT", "4h", "BULLISH", "CONFIRMED", 60)},
       {"XRP/USDT 4h 0 [1h,4h]"},
       {}},
      {"on a full tie the earlier row leads",
       {row("ADAUSDT", "4h", "BULLISH", "WATCH", 70), row("ADAUSDT", "1h", "BULLISH", "WATCH", 70)},
       {"ADA/USDT 4h 0 [1h,4h]"},
       {}},
      {"conflicted, mixed, stale readings and mixed directions never count",
       {row("DOTUSDT", "1h", "BULLISH", "WATCH"), row("DOTUSDT", "4h", "BEARISH", "CONFLICTED"),
        row("DOTUSDT", "2h", "BEARISH", "MIXED"), row("DOTUSDT", "6h", "BEARISH", "STALE"),
        row("DOTUSDT", "8h", "MIXED", "CONFIRMED"), row("", "1h", "BULLISH", "CONFIRMED"),
        json{{"timeframe", "1h"}, {"direction", "BULLISH"}, {"status", "CONFIRMED"}}},
       {"DOT/USDT 1h 0 [1h]"},
       {}},
      {"entries order by status, then score, then more timeframes, then symbol",
       {row("AAAUSDT", "1h", "BULLISH", "WATCH", 90),
        row("BBBUSDT", "1h", "BULLISH", "CONFIRMED", 10),
        row("CCCUSDT", "1h", "BULLISH", "WATCH", 90), row("CCCUSDT", "1d", "BULLISH", "WATCH", 20),
        row("DDDUSDT", "1h", "BULLISH", "WATCH", 90)},
       {"BBB/USDT 1h 0 [1h]", "CCC/USDT 1h 0 [1h,1d]", "AAA/USDT 1h 0 [1h]", "DDD/USDT 1h 0 [1h]"},
       {}},
      {"timeframes known first, then the others by text, once each",
       {row("LINKUSDT", "3d", "BEARISH", "WATCH"), row("LINKUSDT", "1d", "BEARISH", "WATCH"),
        row("LINKUSDT", "5m", "BEARISH", "WATCH"), row("LINKUSDT", "1w", "BEARISH", "WATCH"),
        row("LINKUSDT", "5m", "BEARISH", "WATCH"), row("LINKUSDT", "", "BEARISH", "WATCH")},
       {},
       {"LINK/USDT 3d 0 [5m,1d,1w,3d]"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An entry refers to its leading row by pointer, and the rows read here are a temporary that
    // lives only to the end of this statement. Describing the entries inside the same expression
    // keeps those pointers valid.
    EXPECT_EQ(describe(buildConfirmationSummary(readConfirmationRows(c.rows), "BULLISH", 10)),
              c.bullish);
    // Both sides are built from the same rows, so an empty expectation proves that the losing side
    // does not list the coin as well.
    EXPECT_EQ(describe(buildConfirmationSummary(readConfirmationRows(c.rows), "BEARISH", 10)),
              c.bearish);
  }
}

TEST(ConfirmationSummary, TheTopLimitIsTheServersPositiveWholeNumber) {
  const std::pair<json, int> cases[] = {
      {json(3), 3},   {json(0), 10}, {json(-1), 10}, {json("3"), 10},
      {json(2.7), 2}, {json(), 10},  {json(25), 25}, {json(true), 10},
  };
  // Thirty coins are more than the largest limit tested, 25, so the size of the result is set by
  // the limit and not by the supply of rows. Starting the names at 100 keeps them equally long.
  std::vector<json> rows;
  for (int i = 0; i < 30; ++i)
    rows.push_back(row("C" + std::to_string(100 + i) + "USDT", "1h", "BULLISH", "WATCH", i));
  for (const auto& [value, limit] : cases) {
    SCOPED_TRACE(value.dump());
    EXPECT_EQ(summaryTopLimit(value), limit);
    EXPECT_EQ(
        buildConfirmationSummary(readConfirmationRows(rows), "BULLISH", summaryTopLimit(value))
            .size(),
        static_cast<std::size_t>(limit));
  }
  MarketConfirmationCardState state;
  state.answer = confirmationAnswerFrom(json{{"data", rows}, {"summary_top_limit", 3}});
  // The candidate filters, the coin and the sort leave the summary alone.
  state.directionFilter = "BEARISH";
  // No row is Bearish, Conflicted or ETH/USDT, so the candidate list ends up empty while the
  // summary still holds three entries.
  state.statusFilter = "CONFLICTED";
  state.symbol = "ETH/USDT";
  const auto entries = buildConfirmationSummary(state, "BULLISH");
  ASSERT_EQ(entries.size(), 3u);
  // With equal status the highest score leads: the last row has i = 29, hence C129.
  EXPECT_EQ(entries[0].symbol, "C129/USDT");
  EXPECT_TRUE(filteredConfirmationRows(state).empty());
}

// The rows cover one coin in two spellings, four statuses and a row with neither symbol, score nor
// time, so each order has to place incomplete data too.
TEST(ConfirmationCandidates, FilterThenOrderAsTheMemberChose) {
  std::vector<json> rows = {
      row("ETHUSDT", "1h", "BULLISH", "CONFIRMED", 70),
      row("BTC/USDT", "4h", "BEARISH", "CONFLICTED", 90),
      row("btcusdt", "1h", "BULLISH", "WATCH", 40),
      row("SOLUSDT", "1h", "MIXED", "MIXED", 12),
      json{{"timeframe", "1h"}, {"direction", "BULLISH"}, {"status", "WATCH"}},
  };
  rows[0]["source_latest_at"] = "2027-01-01T10:00:00Z";
  rows[1]["source_latest_at"] = "2027-01-01T09:00:00+08:00";
  rows[2]["source_latest_at"] = "2027-01-01T11:00:00Z";
  // This is the latest clock time of the four, yet the row comes last under Newest, because the
  // space in place of the T decides the text comparison first.
  rows[3]["source_latest_at"] = "2027-01-01 12:00";
  using S = MarketConfirmationSort;
  struct Case {
    const char* direction;
    const char* status;
    const char* symbol;
    S sort;
    Lines symbols;
  };
  // Strongest goes by score ahead of status, unlike the summary: the Conflicted row with 90 stands
  // before the Confirmed one with 70. Symbol order puts upper case before lower case, and the coin
  // filter ignores case, slash and a missing USDT.
  const Case cases[] = {
      {"ALL", "ALL", "ALL", S::Strongest, {"BTC/USDT", "ETHUSDT", "btcusdt", "SOLUSDT", "null"}},
      // As text: "2027-01-01 12:00" sorts below "2027-01-01T…" whatever the offsets say.
      // "null" (a missing time) sorts above every digit, so it comes first.
      {"ALL", "ALL", "ALL", S::Newest, {"null", "btcusdt", "ETHUSDT", "BTC/USDT", "SOLUSDT"}},
      {"ALL", "ALL", "ALL", S::Symbol, {"BTC/USDT", "ETHUSDT", "SOLUSDT", "btcusdt", "null"}},
      {"ALL", "ALL", "btc", S::Strongest, {"BTC/USDT", "btcusdt"}},
      {"BULLISH", "ALL", "BTCUSDT", S::Symbol, {"btcusdt"}},
      {"BEARISH", "CONFLICTED", "ALL", S::Symbol, {"BTC/USDT"}},
      {"bullish", "ALL", "ALL", S::Symbol, {}},  // exact codes only
  };
  // The row built without a symbol gets an explicit null, which is listed as "null" in the
  // expected orders.
  for (auto& r : rows)
    if (!r.contains("symbol")) r["symbol"] = nullptr;
  // The filter returns pointers to rows, so the typed rows stay in a variable that outlives all
  // the cases.
  const auto typed = readConfirmationRows(rows);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.direction) + " " + c.status + " " + c.symbol);
    auto kept = filteredConfirmationRows(typed, c.direction, c.status, c.symbol, c.sort);
    Lines shown;
    for (const auto* r : kept) shown.push_back(r->symbol.value_or("null"));
    EXPECT_EQ(shown, c.symbols);
  }
}

// Two Bearish timeframes against one Bullish give a single entry on the Bearish side, led by the
// Confirmed 4h row.
TEST(ConfirmationSummary, RowTextsOfAnEntry) {
  const std::vector<json> rows = {
      {{"symbol", "BTCUSDT"},
       {"timeframe", "4h"},
       {"direction", "BEARISH"},
       {"status", "CONFIRMED"},
       {"confluence_score", "81.6"},
       {"bearish_confirmations", 5},
       {"bullish_confirmations", 1}},
      row("BTCUSDT", "1h", "BEARISH", "WATCH"),
      row("BTCUSDT", "15m", "BULLISH", "WATCH"),
  };
  const auto typed = readConfirmationRows(rows);
  const auto entries = buildConfirmationSummary(typed, "BEARISH", 10);
  ASSERT_EQ(entries.size(), 1u);
  const common::ColorSet colors;
  const auto values =
      confirmationSummaryRowValues(entries[0], "BEARISH", Language::English, colors);
  EXPECT_EQ(values.title, "BTC/USDT");
  EXPECT_EQ(values.statusLabel, "Confirmed");
  // The score arrives as the text "81.6" and is rounded, not cut, to 82.
  EXPECT_EQ(values.scoreText, "82/100");
  // The count follows the side asked for: 5 bearish confirmations, not the 1 bullish one of the
  // same row.
  EXPECT_EQ(values.confirmationsText, "5");
  EXPECT_EQ(values.opposingText, "1");
  EXPECT_TRUE(values.opposingWarns);
  EXPECT_EQ(values.timeframesText, "1h · 4h");
  // The single timeframe is the leading row's, while the text above joins both timeframes of the
  // side.
  EXPECT_EQ(values.timeframe, "4h");
  EXPECT_EQ(values.sideColour, confirmationDirectionColour("BEARISH", colors));

  const auto malay = confirmationSummaryRowValues(entries[0], "BEARISH", Language::Malay, colors);
  EXPECT_EQ(malay.scoreLabel, "Skor keselarasan");
  EXPECT_EQ(malay.opposingLabel, "Bertentangan");
  EXPECT_EQ(
      confirmationSummaryRowValues(entries[0], "BEARISH", Language::TraditionalChinese, colors)
          .timeframesLabel,
      "週期");

  // This entry is put together by hand, because a row without a direction belongs to neither side
  // and would not be grouped. The bare row must outlive the entry that points to it.
  const auto bare = readConfirmationRow({{"symbol", "ETHUSDT"}});
  const ConfirmationSummaryEntry noStatus{.symbol = "ETH/USDT", .leading = &bare};
  const auto watch = confirmationSummaryRowValues(noStatus, "BULLISH", Language::English, colors);
  // A missing status reads Watch in the summary, whereas a candidate row without one reads Mixed.
  EXPECT_EQ(watch.statusLabel, "Watch");
  EXPECT_FALSE(watch.opposingWarns);
  EXPECT_EQ(watch.scoreText, "0/100");

  const std::string about = confirmationSummaryAboutText(4, Language::English);
  // Only the opening is pinned, up to where the minimum of 4 has been put into the sentence as
  // "4+".
  EXPECT_TRUE(
      about.starts_with("One row per symbol from fresh Confirmed, Developing and Watch "
                        "readings at 4+ confirmations. Each row"));
  EXPECT_EQ(confirmationSummaryEmptyText(Language::SimplifiedChinese),
            "在当前最低确认数下，此方向没有最新读数。");
}

}  // namespace
