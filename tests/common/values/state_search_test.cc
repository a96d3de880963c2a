// Searching state and reason columns by the words the user sees, in any of the four languages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/values/macd_table_states.h"
#include "common/values/text_template.h"
#include "common/values/words/state_search.h"

namespace values {
namespace {

using L = texts::Language;
using Values = std::vector<std::string>;

// The expected values are compared as a vector, so their order and number count too.
struct SearchCase {
  const char* name;
  L language;
  std::string_view table;
  std::string_view column;
  std::string_view typed;
  Values expected;
};

// The search runs from labels back to stored values: the typed words are looked for inside the
// label of each known value, and the raw value is returned. So "看涨" finds BULLISH_DIVERGENCE,
// whose label is "看涨 · 背离".
TEST(StateColumnSearch, TypedLabelsFindRawValues) {
  // Columns that hold whole sentences answer with English fragments, such as "breadth=", that
  // occur in the stored text. A word that is both a known value and a fragment, like LONG, is
  // returned once. Table and column names match in any case and with blanks around them. A stored
  // spelling such as "reveral" must come back exactly as it is, or it would no longer match its
  // rows.
  const SearchCase cases[] = {
      {"raw value and label", L::English, "trend_statuses", "trend", "strong up", {"STRONG UP"}},
      {"Chinese word inside a joined label",
       L::SimplifiedChinese,
       "trend_statuses",
       "trend",
       "看涨",
       {"BULLISH_DIVERGENCE"}},
      {"Traditional word",
       L::TraditionalChinese,
       "trend_states",
       "intraday_trend",
       "日內",
       {"INTRADAY_DOWN", "INTRADAY_UP"}},
      {"Malay word, several values",
       L::Malay,
       "strategy_states",
       "status",
       "jual kukuh",
       {"STRONG_SELL", "STRONG_SELL_TD13", "STRONG_SELL_TD9", "REVERSAL_STRONG_SELL"}},
      {"Malay exit reason",
       L::Malay,
       "strategy_trades",
       "exit_reason",
       "mengekori",
       {"Trailing SL hit"}},
      {"Chinese collapse status",
       L::SimplifiedChinese,
       "market_collapse_states",
       "status",
       "复苏",
       {"RECOVERY_WATCH", "FAST_RECOVERY_WATCH"}},
      {"Malay factor list",
       L::Malay,
       "reversal_states",
       "opp_items",
       "sokongan",
       {"Volume, Support"}},
      {"Chinese macd tag",
       L::SimplifiedChinese,
       "macd_states",
       "tag",
       "确认: 看涨回调",
       {"MACD_CONFIRM_BULL_PULLBACK"}},
      {"Malay reversal type",
       L::Malay,
       "Reversal_States ",
       " TYPE",
       "pembalikan",
       {"reveral", "reversal"}},
      {"Chinese preset",
       L::TraditionalChinese,
       "macd_states",
       "preset_name",
       "波動",
       {"Volatility Controlled"}},
      {"Chinese role in any macd table",
       L::SimplifiedChinese,
       "profile_macd_states",
       "role",
       "布局",
       {"setup"}},
      {"Chinese HTF details",
       L::TraditionalChinese,
       "strategy_htf_states",
       "details",
       "1d 看跌",
       {"HTF alignment: 4h bearish ✓, 1d bearish ✓"}},
      {"Malay collapse reason fragments",
       L::Malay,
       "market_collapse_states",
       "reason",
       "keluasan",
       {"fast breadth=", "breadth="}},
      {"Malay alignment fragment",
       L::Malay,
       "trend_states",
       "intraday_reason",
       "menaik",
       {"bull="}},
      {"fragment and value found once",
       L::English,
       "trend_statuses",
       "intraday_direction",
       "long",
       {"LONG"}},
      {"only fragments without known values",
       L::SimplifiedChinese,
       "trend_statuses",
       "intraday_reason",
       "做空",
       {"SHORT"}},
      {"English trend reason words", L::English, "trend_states", "reason", "candles", {"candles"}},
      {"Chinese trend reason fixed row",
       L::SimplifiedChinese,
       "trend_states",
       "reason",
       "4h di 看涨",
       {"Daily trend is down while 4h DI is bullish"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        stateColumnSearchValues(texts::localizationsFor(c.language), c.table, c.column, c.typed),
        c.expected)
        << c.name;
  }
}

// In macd_states an unset setup, direction or reason is found by its label or by typing NULL, and
// the answer holds two entries, the text NULL and the marker __SQL_NULL__. The same words in
// another table find nothing.
TEST(StateColumnSearch, NullValuesAndEmptyAnswers) {
  // Typed blanks must give an empty answer. An empty search text is part of every label, so
  // without this rule they would match each known value.
  const SearchCase cases[] = {
      {"macd direction short", L::English, "macd_states", "direction", "short", {"SHORT"}},
      {"macd direction not set",
       L::English,
       "macd_states",
       "direction",
       "not set",
       {"NULL", "__SQL_NULL__"}},
      {"macd setup not set in Malay",
       L::Malay,
       "macd_states",
       "setup",
       "belum",
       {"NULL", "__SQL_NULL__"}},
      {"macd reason not set in Chinese",
       L::SimplifiedChinese,
       "macd_states",
       "reason",
       "未设置",
       {"NULL", "__SQL_NULL__"}},
      {"macd setup null typed",
       L::English,
       "macd_states",
       "setup",
       "NULL",
       {"NULL", "__SQL_NULL__"}},
      {"not set outside macd_states",
       L::English,
       "trend_states",
       "intraday_direction",
       "not set",
       {}},
      {"blanks only", L::English, "trend_statuses", "trend", " \t ", {}},
      {"nothing matches", L::English, "trend_statuses", "trend", "sideways", {}},
      {"unknown column", L::English, "trend_statuses", "symbol", "btc", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        stateColumnSearchValues(texts::localizationsFor(c.language), c.table, c.column, c.typed),
        c.expected)
        << c.name;
  }
}

// A whole typed history sentence is matched against the user's own template, and its items are put
// into the English one. The result is a single complete sentence, not a list of fragments.
TEST(StateColumnSearch, TranslatedHistorySentenceBecomesTheServersEnglish) {
  // Timeframes and counts are carried over unchanged, and the words match in any case: "1d k线
  // 30/60" is accepted and becomes "1d candles 30/60". The last row lacks its count, and no single
  // fragment contains the whole typed text, so the answer is empty.
  const std::tuple<L, std::string_view, Values> cases[] = {
      {L::Malay,
       "Sejarah trend gred profesional tidak mencukupi: 4h lilin 120/200",
       {"Insufficient pro-grade trend history: 4h candles 120/200"}},
      {L::SimplifiedChinese,
       "专业级趋势历史不足：4h K线 120/200, 1d k线 30/60",
       {"Insufficient pro-grade trend history: 4h candles 120/200, 1d candles 30/60"}},
      // Only the template of the user's language is tried.
      {L::English, "专业级趋势历史不足：4h K线 120/200", {}},
      // One item of another shape: the fragments are searched instead.
      {L::English, "Insufficient pro-grade trend history: 4h candles", {}},
  };
  for (const auto& [language, typed, expected] : cases) {
    EXPECT_EQ(
        stateColumnSearchValues(texts::localizationsFor(language), "trend_states", "reason", typed),
        expected)
        << typed;
  }
}

TEST(StateColumnSearch, KnownValuesAndTemplates) {
  const auto tags = macdTableStates();
  // Fatal, because front, back and the index below need a filled list.
  ASSERT_EQ(tags.size(), 37u);
  EXPECT_EQ(tags.front(), "MACD_NEUTRAL");
  EXPECT_EQ(tags[1], "MACD_EARLY_NEUTRAL");
  EXPECT_EQ(tags.back(), "MACD_TREND_LONG_EXIT_WATCH");
  EXPECT_EQ(knownStateValues("macd_states", "tag"), tags);
  // This column has no known values, so the searches on it above are answered from fragments
  // alone.
  EXPECT_TRUE(knownStateValues("trend_states", "intraday_reason").empty());
  // Besides joining blanks, this trims the ends and lowers the case, and it treats the ideographic
  // space U+3000 as a blank.
  EXPECT_EQ(collapseWhitespace("  Strong \u3000 UP "), "strong up");

  // The names that mark a place to fill; their captured texts come back in the order used here.
  const std::string_view two[] = {"__A__", "__B__"};
  using Match = std::optional<std::vector<std::string>>;
  // The fixed text matches in any case, as "X" and "(Y)" show. The last group takes what is left
  // before the final point, blanks included.
  EXPECT_EQ(matchTextTemplate("x __A__ (y) __B__.", "X 1 (Y) 2 3.", two),
            (Match{{"1", "2 3"}}));  // lazy first group, literal brackets and point
  EXPECT_EQ(matchTextTemplate("x __A__ (y) __B__.", "x 1 zy) 2.", two), std::nullopt);
  EXPECT_EQ(matchTextTemplate("a.b __A__", "aXb 1", two), std::nullopt);
  // A place must capture at least one character, so an empty text does not match a template that
  // is nothing but a place.
  EXPECT_EQ(matchTextTemplate("__A__", "", two), std::nullopt);
}

}  // namespace
}  // namespace values
