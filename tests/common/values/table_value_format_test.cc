// Table cells: the table's own state rules, then the rules by column name, then the caller's
// numeric display text; and the status words and indicator tags they lean on.

#include <gtest/gtest.h>

#include <string>

#include "common/values/table_value_format.h"
#include "common/values/words/status_words.h"

namespace values {
namespace {

using nlohmann::json;
using L = texts::Language;

// Hands on a reference without copying, so localizationsFor must return an object that lives on
// after the call.
const texts::AppLocalizations& in(L language) { return texts::localizationsFor(language); }

// One row of a table-driven test. Its texts are pointers to or views of string literals, so a row
// must not be built from a temporary string.
struct CellCase {
  const char* name;
  L language;
  // No value means that the caller names no table. A named table without rules, such as
  // scanner_signals, leads to the same column rules.
  std::optional<std::string_view> table;
  std::string_view column;
  // Kept as JSON because the type matters: under the symbol column nullptr gives "Not set", while
  // the text "" stays empty.
  json raw;
  std::string_view expected;
};

// The usual call for a row: the numeric display text as fallback, and the table named.
std::string cell(const CellCase& c) {
  // The display text is worked out for each row, even where a rule will answer and it goes unused.
  // It shows through when no rule does: leverage 10.5 becomes "10x" here and reaches the cell
  // unchanged.
  const auto display = formatNumberCell(c.column, c.raw);
  return formatTableValue(in(c.language), c.column, c.raw,
                          {.displayText = display, .tableName = c.table});
}

// Letter case, doubled blanks and a blank inside a code do not stop a match, so "STRONG UP" gives
// "Strong Up". Text with no entry comes back as it was, as "hold" and "custom_7" do. In the
// macd_states columns tried here, empty text, the word NULL in either case and a JSON null give
// the "not set" label.
TEST(FormatTableValue, StateRulesOfNamedTables) {
  // Some sentences are translated around their variable parts. "No preset MACD alignment: bull=1
  // bear=2" keeps its counts and changes bull and bear into the direction words, and the HTF
  // sentence keeps "4h" and the tick.
  const CellCase cases[] = {
      {"htf details", L::TraditionalChinese, "strategy_htf_states", "details",
       "HTF alignment: 4h bullish ✓", "HTF 對齊: 4h 看漲 ✓"},
      {"strategy status", L::Malay, "strategy_states", "status", "reversal_strong_buy",
       "Pembalikan: Beli Kukuh"},
      {"exit reason as the server writes it", L::SimplifiedChinese, "strategy_trades",
       "exit_reason", "Trailing SL hit", "触及移动止损价"},
      {"collapse action, blanks collapsed", L::TraditionalChinese, "market_collapse_states",
       "action", "block LONG,  protect open LONG, allow guarded SHORT only",
       "阻止做多、保護現有多倉，僅允許受控做空"},
      {"collapse action, other text", L::English, "market_collapse_states", "action", "hold",
       "hold"},
      {"reversal type misspelt by the server", L::English, "reversal_states", "type", "reveral",
       "Reversal"},
      {"opposing factors", L::SimplifiedChinese, "reversal_states", "opp_items", "Volume, Support",
       "成交量, 支撑"},
      {"preset name", L::TraditionalChinese, "macd_states", "preset_name", "Time-to-Market",
       "快速入市"},
      {"unknown preset in macd table", L::English, "macd_states", "preset_key", "custom_7",
       "custom_7"},
      {"macd tag", L::Malay, "macd_states", "tag", "MACD_TREND_BEAR_PULLBACK",
       "Trend: Tarikan Balik Menurun"},
      {"macd direction NULL", L::English, "macd_states", "direction", "NULL", "Not set"},
      {"macd direction empty", L::Malay, "macd_states", "direction", "", "Belum ditetapkan"},
      {"macd setup missing", L::SimplifiedChinese, "macd_states", "setup", nullptr, "未设置"},
      {"macd reason NULL", L::English, "macd_states", "reason", "null", "Not set"},
      {"macd reason sentence", L::English, "macd_states", "reason", "no short-term macd setup",
       "No short-term MACD setup"},
      {"macd source", L::TraditionalChinese, "macd_states", "source", "closed_candle",
       "已收盤蠟燭"},
      {"role of any macd table", L::SimplifiedChinese, "personal_macd_states", "role", "confirm",
       "确认"},
      {"trend with a blank", L::English, "trend_states", "trend", "STRONG UP", "Strong Up"},
      {"trend reason", L::Malay, "trend_states", "reason", "No directional pattern matched",
       "Tiada corak berarah yang sepadan"},
      {"intraday status WAIT", L::Malay, "trend_statuses", "intraday_status", "wait", "Tunggu"},
      {"intraday trend short code", L::English, "trend_statuses", "notified_intraday_trend",
       "PULLBACK_DOW", "Pullback Down"},
      {"status rebound/divergence", L::SimplifiedChinese, "trend_statuses", "status",
       "REBOUND/DIVERGENCE", "反弹/背离"},
      {"intraday direction sentence", L::English, "trend_statuses", "intraday_direction",
       "No preset MACD alignment: bull=1 bear=2", "No preset MACD alignment: Bullish=1 Bearish=2"},
      {"intraday direction word", L::Malay, "trend_statuses", "intraday_direction", "short",
       "Jual"},
      {"td context", L::English, "market_confirmation_summary", "td_context", "SELL_SETUP_8",
       "Sell Setup 8"},
      {"table and column names trimmed and lower-cased", L::English, " Trend_Statuses ", "Status ",
       "wait", "Wait"},
      {"a table without rules leaves the column rules", L::English, "scanner_signals", "direction",
       "bullish", "Bullish"},
  };
  // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists every failing
  // row by its name.
  for (const auto& c : cases) EXPECT_EQ(cell(c), c.expected) << c.name;
}

// The text "null" under margin_mode means Cross, whereas a JSON null gives "Not set". A word that
// the column's rule does not know, such as "hedge", "frozen" or "maybe", is shown unchanged. An
// unknown tag differs: "rsi_foo_bar" loses its underscores.
TEST(FormatTableValue, ColumnRules) {
  // An alignment has two readings, tried in turn: "mixed" is a direction, and "3 timeframe(s)",
  // which is not, is a count that keeps its 3. Yes/no columns are known by the is_ prefix, the
  // _confirmed suffix or a listed name, and they take true, "no" and the number 0 alike.
  const CellCase cases[] = {
      {"missing value", L::English, std::nullopt, "symbol", nullptr, "Not set"},
      {"missing value zh-Hant", L::TraditionalChinese, "scanner_signals", "score", nullptr,
       "未設定"},
      {"empty text shows the display", L::English, std::nullopt, "symbol", "", ""},
      {"direction key with a blank", L::SimplifiedChinese, std::nullopt, "Direction ", "LONG",
       "做多"},
      {"alignment as direction first", L::English, std::nullopt, "alignment", "mixed", "Mixed"},
      {"alignment as timeframe count", L::TraditionalChinese, std::nullopt, "alignment",
       "3 timeframe(s)", "3 個週期"},
      {"regime", L::Malay, std::nullopt, "regime", "high-volatility", "Volatiliti tinggi"},
      {"preset key", L::SimplifiedChinese, std::nullopt, "preset_key", "aggressive", "激进"},
      {"tag outside the table", L::English, std::nullopt, "ema_tag", "rsi_foo_bar", "rsi foo bar"},
      {"tag in the table", L::Malay, std::nullopt, "kdj_tag", "kdj_j_oversold_recovery",
       "KDJ Menaik"},
      {"margin isolated", L::English, std::nullopt, "margin_mode", "isolated", "Isolated"},
      {"margin cross", L::TraditionalChinese, std::nullopt, "margin_mode", "cross", "全倉"},
      {"margin null", L::English, std::nullopt, "margin_mode", "null", "Cross"},
      {"margin hedge", L::English, std::nullopt, "margin_mode", "hedge", "hedge"},
      {"entry type", L::Malay, std::nullopt, "entry_type", "live-volume-surge", "Lonjakan volum"},
      {"status inactive", L::English, std::nullopt, "status", "inactive", "In-Active"},
      {"a _status column", L::English, std::nullopt, "order_status", "PENDING", "Pending"},
      {"status frozen", L::English, std::nullopt, "status", "frozen", "frozen"},
      {"breakout reason", L::SimplifiedChinese, std::nullopt, "breakout_reason",
       "returned above support", "回升至支撑位上方"},
      {"expansion", L::English, std::nullopt, "expansion", "volume and atr", "Volume and ATR"},
      {"is_ column with true", L::English, std::nullopt, "is_live", true, "Yes"},
      {"listed yes/no column", L::Malay, std::nullopt, "pullback_reject", "no", "Tidak"},
      {"_confirmed column with 0", L::SimplifiedChinese, std::nullopt, "volume_confirmed", 0, "否"},
      {"is_ column with maybe", L::English, std::nullopt, "is_live", "maybe", "maybe"},
      {"the caller's display as given", L::English, std::nullopt, "symbol", " BTCUSDT ",
       " BTCUSDT "},
  };
  for (const auto& c : cases) EXPECT_EQ(cell(c), c.expected) << c.name;
  // Without options there is no display text, and the raw value is shown trimmed. The last row
  // above sends the same symbol through cell, where the display text keeps its blanks.
  EXPECT_EQ(formatTableValue(in(L::English), "symbol", " BTCUSDT "), "BTCUSDT");
}

// The format depends on both the column and the kind of value. Prices are grouped and padded to
// two decimals, so 1234.5 becomes 1,234.50, while 65432.123456789 is rounded at the eighth
// decimal. Percentages have two decimals and no sign, and other decimals lose their trailing
// zeros.
TEST(FormatTableValue, NumbersPercentagesDatesAndNullsInCells) {
  // Integers outside price columns must stay as they are: 1234567 gets no grouping, and
  // 1773480600000, too large for 32 bits, does not turn into a date. The text "1e-7" is a number
  // but not a plain decimal, so it is left alone too.
  const CellCase cases[] = {
      {"price as amount", L::English, std::nullopt, "entry_price", "1234.5", "1,234.50"},
      {"price as amount in Chinese too", L::SimplifiedChinese, "strategy_trades", "exit_price",
       65432.123456789, "65,432.12345679"},
      {"pnl not a number: the server's text", L::English, std::nullopt, "pnl", "abc", "abc"},
      {"price not a number: the server's text", L::English, std::nullopt, "mark_price", "halted",
       "halted"},
      {"percent number", L::English, std::nullopt, "drop_pct", 3, "3.00"},
      {"percent text", L::Malay, "market_collapse_states", "threshold_pct", "2.345", "2.35"},
      {"decimal text trimmed", L::English, std::nullopt, "score", "7.2500", "7.25"},
      {"decimal number trimmed", L::English, std::nullopt, "score", 3.0, "3"},
      {"exponent text unchanged", L::English, std::nullopt, "score", "1e-7", "1e-7"},
      {"integer unchanged, no grouping", L::English, std::nullopt, "count", 1234567, "1234567"},
      {"leverage", L::English, std::nullopt, "leverage", 10.5, "10x"},
      {"leverage missing", L::English, std::nullopt, "leverage", nullptr, "Not set"},
      {"Leverage is not the leverage rule", L::English, std::nullopt, "Leverage", 5, "5"},
      {"date text", L::English, std::nullopt, "created_at", "2026-03-14 09:30:00",
       "2026-03-14 09:30:00"},
      {"epoch milliseconds", L::TraditionalChinese, std::nullopt, "timestamp", 1773480600000,
       "1773480600000"},
      {"null price", L::Malay, std::nullopt, "last_price", nullptr, "Belum ditetapkan"},
  };
  for (const auto& c : cases) EXPECT_EQ(cell(c), c.expected) << c.name;

  // Called alone, leverage falls back to "1x" even for null. The cell for the same input reads
  // "Not set", because formatTableValue settles a null before it turns to the display text.
  EXPECT_EQ(formatNumberCell("leverage", nullptr), "1x");
  // Leverage replaces text that is not a number, unlike pnl, where "abc" is shown as it came.
  EXPECT_EQ(formatNumberCell("leverage", "abc"), "1x");
  EXPECT_EQ(formatNumberCell("pnl", nullptr), "-") << "no value is still a dash";
  // Text made of blanks counts as no value and gets the dash as well.
  EXPECT_EQ(formatNumberCell("pnl", " "), "-");
  EXPECT_EQ(formatNumberCell("score", "  7.50"), "  7.50");  // untrimmed: not a plain decimal
  // Letter case is ignored here, although the leverage rule does depend on it.
  EXPECT_TRUE(isPriceLikeColumn("Trailing_SL"));
  EXPECT_TRUE(isPriceLikeColumn("realised_pnl_usd"));
  // The letters sl count in "Trailing_SL" but not at the start of "slope", so this name part must
  // not be matched as a bare substring.
  EXPECT_FALSE(isPriceLikeColumn("slope"));
}

// An empty optional means that no table rule answered and the column rules still get their turn.
// It is not the same as an empty string, which would be an answer.
TEST(TranslateStateColumn, AnswersOnlyForTableRules) {
  const auto& english = in(L::English);
  EXPECT_FALSE(translateStateColumn(english, std::nullopt, "status", "WAIT"));
  EXPECT_FALSE(translateStateColumn(english, "scanner_signals", "status", "WAIT"));
  // Empty text gets no answer in trend_statuses, although the direction column of macd_states
  // turns it into the "not set" label.
  EXPECT_FALSE(translateStateColumn(english, "trend_statuses", "status", ""));
  // An unknown code gives no answer instead of its own text, which would cut off the later rules.
  EXPECT_FALSE(translateStateColumn(english, "trend_statuses", "status", "SIDEWAYS"));
  EXPECT_EQ(translateStateColumn(english, "trend_statuses", "status", "WAIT"), "Wait");
  // For this column a null is itself answered, so the optional is filled. Capitals in the table
  // and column names make no difference.
  EXPECT_EQ(translateStateColumn(english, "MACD_STATES", "Reason", nullptr), "Not set");
}

// A label is accepted as well as its code, so "In-Active" stays "In-Active". Blanks round a word
// are dropped, an unknown word such as "Done" is returned, and null gives empty text, not the "Not
// set" of a table cell. Two codes may share a label, as stale and expired do.
TEST(StatusWords, CodesLabelsAndRawFallbacks) {
  const std::tuple<L, json, std::string_view> cases[] = {
      {L::English, "inactive", "In-Active"},
      {L::English, "In-Active", "In-Active"},
      {L::English, "missing scanner", "Missing"},
      {L::English, "  closed  ", "Closed"},
      {L::English, "Done", "Done"},
      {L::English, nullptr, ""},
      {L::Malay, "neutral", "Neutral"},
      {L::SimplifiedChinese, "stale", "已过期"},
      {L::SimplifiedChinese, "expired", "已过期"},
      {L::TraditionalChinese, "error", "失敗"},
      {L::Malay, "scanner-only", "Pengimbas sahaja"},
  };
  for (const auto& [language, value, expected] : cases) {
    // dump prints the value as JSON, so a failure message tells a null from the text "null" and
    // shows blanks round a word.
    EXPECT_EQ(translateStatusWord(in(language), value), expected) << value.dump();
  }
}

// Hyphens and letter case are evened out before the lookup, so "ema-bull-cross" gets its label.
// Blanks are not: "EMA BULL CROSS" comes back as it stands. A tag without a label has its
// underscores turned into blanks and keeps its capitals, so "Vol_Spike" reads "Vol Spike".
TEST(IndicatorTags, CodesPrefixedWordsAndReadableFallbacks) {
  const std::tuple<L, json, std::string_view> cases[] = {
      {L::English, "ema-bull-cross", "EMA Bullish Cross"},
      {L::TraditionalChinese, "OBV_STRONG_ACCUM", "OBV 強勢吸籌"},
      {L::English, "kdj_oversold", "KDJ Neutral"},
      {L::SimplifiedChinese, "kdj_oversold", "KDJ 中性"},
      {L::Malay, "kdj_oversold", "KDJ Neutral"},
      {L::TraditionalChinese, "Bbi_Bullish_Alignment", "BBI 看漲"},
      {L::Malay, "neutral", "Neutral"},
      {L::English, "EMA BULL CROSS", "EMA BULL CROSS"},
      {L::English, "Vol_Spike", "Vol Spike"},
      {L::English, nullptr, "-"},
      {L::English, " ", "-"},
  };
  for (const auto& [language, value, expected] : cases) {
    EXPECT_EQ(translateIndicatorTag(in(language), value), expected) << value.dump();
  }
  // The third argument takes the place of the dash when the value holds no text.
  EXPECT_EQ(translateIndicatorTag(in(L::English), "", "n/a"), "n/a");
}

}  // namespace
}  // namespace values
