// The analytics state words: codes to labels in the four languages, and the value routines.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "common/values/words/state_words.h"

namespace values {
namespace {

using nlohmann::json;
using texts::Language;
using L = Language;

const texts::AppLocalizations& in(L language) { return texts::localizationsFor(language); }

// One translator asked about one code, and the label it should give (none: no label).
struct WordCase {
  // Must be a key of translators() below.
  const char* translator;
  L language;
  std::string_view code;
  std::optional<std::string_view> expected;
};

using Translator =
    std::function<std::optional<std::string>(const texts::AppLocalizations&, std::string_view)>;

// Gives a translator the common signature. The label is copied into a std::string, so the optional
// that f returns may hold a string or a view.
template <typename F>
Translator wrap(F f) {
  // The function is captured by value, so the wrapper does not depend on the parameter f, which is
  // gone once wrap returns.
  return [f](const texts::AppLocalizations& l10n, std::string_view code) {
    std::optional<std::string> out;
    if (auto label = f(l10n, code)) out = std::string(*label);
    return out;
  };
}

// Built once, at the first call, and then shared by the tests that go through the table by name.
// The keys are views of literals and stay valid.
const std::map<std::string_view, Translator>& translators() {
  static const std::map<std::string_view, Translator> all = {
      {"timeframeCount", wrap(translateTimeframeCount)},
      {"expansion", wrap(translateExpansion)},
      {"breakoutReason", wrap(translateBreakoutReason)},
      {"entryType", wrap(translateEntryType)},
      {"marketRegime", wrap(translateMarketRegime)},
      {"direction", wrap(translateDirectionWord)},
      {"evidenceSource", wrap(translateEvidenceSource)},
      {"riskContext", wrap(translateRiskContext)},
      {"tdContext", wrap(translateTdContext)},
      {"trendStatus", wrap(translateTrendStatus)},
      {"intradayTrend", wrap(translateIntradayTrend)},
      {"trendWord", wrap(translateTrendWord)},
      {"macdSetup", wrap(translateMacdSetup)},
      {"macdSource", wrap(translateMacdSource)},
      {"macdAction", wrap(translateMacdAction)},
      {"macdTag", wrap(translateMacdTag)},
      {"collapseStatus", wrap(translateCollapseStatus)},
      {"exitReason", wrap(translateExitReason)},
      {"signal", wrap(translateSignalWord)},
      {"lifecycle", wrap(trendLifecycleLabel)},
  };
  return all;
}

// The translators expect codes already in their stored form and mostly do not adjust case:
// "3_timeframe(s)" has no label, and the lifecycle words are known only in lower case.
TEST(StateWords, CodesGiveTheirLabels) {
  // Some labels are put together from parts. REVERSAL_ becomes a prefix with a colon, while TD13
  // or DIVERGENCE follows after a dot, so STRONG_BUY_TD13 gives "Strong Buy · TD13". A MACD tag
  // needs its MACD_ start, and both its stage and its state must be known, or there is no label.
  // Numbered codes keep their number, as in "MACD Profile 12", but the end must be digits. For
  // directions the bullish word wins over the bearish one, so BULLISH_BEARISH reads "Bullish".
  const WordCase cases[] = {
      {"timeframeCount", L::SimplifiedChinese, "3_TIMEFRAME(S)", "3 个周期"},
      {"timeframeCount", L::Malay, "12_TIMEFRAME(S)", "12 rangka masa"},
      {"timeframeCount", L::English, "3_timeframe(s)", std::nullopt},
      {"timeframeCount", L::English, "X_TIMEFRAME(S)", std::nullopt},
      {"expansion", L::TraditionalChinese, "VOLUME_AND_ATR", "成交量與 ATR"},
      {"breakoutReason", L::Malay, "PRICE_BELOW_SUPPORT", "Harga di bawah sokongan"},
      {"entryType", L::English, "DIV", "Divergence"},
      {"entryType", L::English, "DIVERGENCE", "Divergence"},
      {"entryType", L::SimplifiedChinese, "TD9", "TD9"},
      {"entryType", L::Malay, "TD9", "TD9"},
      {"entryType", L::TraditionalChinese, "LIVE_LIVE_SIGNAL", "即時信號"},
      {"marketRegime", L::TraditionalChinese, "RANGING", "震盪行情"},
      {"direction", L::English, "BULLISH_DIVERGENCE", "Bullish"},
      {"direction", L::English, "BULLISH_CROSS", "Bullish"},
      {"direction", L::SimplifiedChinese, "STRONG_BULLISH", "看涨"},
      {"direction", L::English, "BULLISH_BEARISH", "Bullish"},
      {"direction", L::Malay, "BEAR", "Menurun"},
      {"direction", L::Malay, "NEUTRAL", "Neutral"},
      {"direction", L::SimplifiedChinese, "NEUTRAL", "中性"},
      {"direction", L::TraditionalChinese, "NEUTRAL", "中性"},
      {"direction", L::TraditionalChinese, "CONFLICT", "衝突"},
      {"direction", L::English, "SIDEWAYS", std::nullopt},
      {"evidenceSource", L::Malay, "VWAP", "VWAP"},
      {"evidenceSource", L::English, "MACD_PROFILE_12", "MACD Profile 12"},
      {"evidenceSource", L::TraditionalChinese, "MACD_PROFILE_3", "MACD 設定 3"},
      {"evidenceSource", L::English, "MACD_PROFILE_X", std::nullopt},
      {"evidenceSource", L::Malay, "HIGHER_TIMEFRAME_2", "Rangka Masa Lebih Tinggi 2"},
      {"riskContext", L::SimplifiedChinese, "TD_CONFLICTING_SETUP", "TD 设置信号冲突"},
      {"tdContext", L::English, "BUY_COUNTDOWN_13", "Buy Countdown 13"},
      {"tdContext", L::English, "BUY_SETUP_9", "Buy Setup 9"},
      {"tdContext", L::English, "BUY_9", "Buy 9 Setup"},
      {"tdContext", L::SimplifiedChinese, "SELL_COUNTDOWN_7", "卖出倒数 7"},
      {"tdContext", L::Malay, "SELL_SETUP_4", "Persediaan Jual 4"},
      {"tdContext", L::English, "HOLD_SETUP_4", std::nullopt},
      {"trendStatus", L::English, "STRONG_UP", "Strong Up"},
      {"trendStatus", L::Malay, "REBOUND_DIVERGENCE", "Lantunan/Pencapahan"},
      {"trendStatus", L::English, "SIDEWAYS", std::nullopt},
      {"intradayTrend", L::English, "PULLBACK_DOW", "Pullback Down"},
      {"intradayTrend", L::TraditionalChinese, "PULLBACK_DOWN", "下行回調"},
      {"trendWord", L::SimplifiedChinese, "BULLISH_DIVERGENCE", "看涨 · 背离"},
      {"trendWord", L::Malay, "BEARISH_DIVERGENCE", "Menurun · Pencapahan"},
      {"macdSetup", L::TraditionalChinese, "NULL", "未設定"},
      {"macdSource", L::Malay, "LIVE_TRADE", "Dagangan langsung"},
      {"macdAction", L::SimplifiedChinese, "NONE", "无"},
      {"macdTag", L::English, "MACD_NEUTRAL", "Neutral"},
      {"macdTag", L::English, "MACD_EARLY_NEUTRAL", "Early: Neutral"},
      {"macdTag", L::English, "MACD_CONFIRM_BULL_PULLBACK", "Confirm: Bullish Pullback"},
      {"macdTag", L::TraditionalChinese, "MACD_CONFIRM_BULL_PULLBACK", "確認: 看漲回調"},
      {"macdTag", L::Malay, "MACD_SETUP_LONG_EXIT_WATCH",
       "Persediaan: Pantauan Keluar Posisi Beli"},
      {"macdTag", L::English, "MACD_TREND_FOO", std::nullopt},
      {"macdTag", L::English, "EARLY_BULL_PULLBACK", std::nullopt},
      {"macdTag", L::English, "MACD_LATE_NEUTRAL", std::nullopt},
      {"collapseStatus", L::SimplifiedChinese, "CLEARED", "崩跌模式已结束"},
      {"exitReason", L::Malay, "TRAILING_SL_HIT", "SL mengekori dicapai"},
      {"signal", L::English, "REVERSAL_BUY", "Reversal: Buy"},
      {"signal", L::English, "SELL_DIVERGENCE", "Sell · Divergence"},
      {"signal", L::English, "STRONG_BUY_TD13", "Strong Buy · TD13"},
      {"signal", L::Malay, "STRONG_SELL_TD9", "Jual Kukuh · TD9"},
      {"signal", L::Malay, "REVERSAL_STRONG_SELL", "Pembalikan: Jual Kukuh"},
      {"signal", L::Malay, "LONG", "Beli"},
      {"signal", L::Malay, "BUY", "Beli"},
      {"signal", L::TraditionalChinese, "BLOCKED_RECOVERY_ALERT", "復甦受阻提醒"},
      {"lifecycle", L::TraditionalChinese, "dormant", "潛伏"},
      {"lifecycle", L::Malay, "exhausting", "Semakin Lemah"},
      {"lifecycle", L::English, "Dormant", std::nullopt},
      {"lifecycle", L::English, "DORMANT", std::nullopt},
  };
  for (const auto& c : cases) {
    // An unknown name throws here, so a misspelt row fails the test and cannot pass as a code
    // without a label.
    const auto& translate = translators().at(c.translator);
    const auto label = translate(in(c.language), c.code);
    SCOPED_TRACE(std::string(c.translator) + " " + std::string(c.code) + " in " +
                 std::string(texts::languageTag(c.language)));
    if (c.expected) {
      // Fatal, since the next line reads the label.
      ASSERT_TRUE(label.has_value());
      EXPECT_EQ(*label, *c.expected);
    } else {
      EXPECT_FALSE(label.has_value()) << *label;
    }
  }
}

// Asks each translator in each language. The second code ends in a number, as BUY_SETUP_9 does, so
// a translator that looked only at the ending would be caught.
TEST(StateWords, EmptyAndUnknownCodesHaveNoLabelAnywhere) {
  for (const auto& [name, translate] : translators()) {
    for (auto language : texts::kLanguages) {
      EXPECT_FALSE(translate(in(language), "")) << name;
      EXPECT_FALSE(translate(in(language), "NO_SUCH_CODE_9")) << name;
    }
  }
}

// Turns text as people or the server write it into the form the code tables use: upper case, with
// blanks, slashes and hyphens as underscores. A run of blanks gives one underscore, and blanks at
// the ends give none.
TEST(StateWords, NormalizeStateCode) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"rebound/divergence", "REBOUND_DIVERGENCE"},
      {"Strong up", "STRONG_UP"},
      {"TP hit", "TP_HIT"},
      {"  trailing-sl \t  hit ", "TRAILING_SL_HIT"},
      {"\u3000neutral\u00a0", "NEUTRAL"},  // ideographic and no-break spaces trim too
      {"", ""}};
  for (auto [text, code] : cases) EXPECT_EQ(normalizeStateCode(text), code) << text;
}

// Booleans and numbers are judged by their JSON value, texts by the normalized code. So the number
// 1.0 is a yes although its code "1.0" is no yes word, and the number 2 is neither yes nor no.
TEST(StateWords, YesNoByValueThenCode) {
  struct Case {
    json raw;
    std::string_view code;
    L language;
    std::optional<std::string_view> expected;
  };
  const Case cases[] = {
      {false, "FALSE", L::English, "No"},
      {true, "TRUE", L::SimplifiedChinese, "是"},
      {1.0, "1.0", L::English, "Yes"},
      {0, "0", L::TraditionalChinese, "否"},
      {2, "2", L::English, std::nullopt},
      {"yes", "YES", L::English, "Yes"},
      {"yes", "YES", L::Malay, "Ya"},
      {"no", "NO", L::Malay, "Tidak"},
      {"maybe", "MAYBE", L::English, std::nullopt},
      {"1", "1", L::English, std::nullopt},  // a text is read by its code, not as a number
  };
  for (const auto& c : cases) {
    // Two optionals are compared, so a missing label is checked by the same line and nothing is
    // dereferenced.
    EXPECT_EQ(translateYesNo(in(c.language), c.raw, c.code), c.expected) << c.raw.dump();
  }
}

// The list is split at commas, each item is trimmed and looked up, and the results are joined
// again with a comma and one blank. The lookup ignores case and reads blanks and underscores
// alike. An item without a label stays as written, and an empty item between two commas stays
// empty, so the number of items does not change.
TEST(StateWords, FactorListsKeepUnknownItems) {
  const std::tuple<L, std::string_view, std::string_view> cases[] = {
      {L::SimplifiedChinese, "Momentum, Second_Momentum, Volume", "动量, 第二动量, 成交量"},
      {L::SimplifiedChinese, "Trend, Foo bar", "趋势, Foo bar"},
      {L::Malay, "trend_strength,Resistance", "Kekuatan Trend, Rintangan"},
      {L::TraditionalChinese, "Support", "支撐"},
      {L::English, "  second momentum ,, volume", "Second Momentum, , Volume"},
  };
  for (auto [language, text, expected] : cases) {
    EXPECT_EQ(translateFactorList(in(language), text), expected) << text;
  }
}

TEST(ValueRoutines, TrailingZerosPercentCellsAndLooseIntegers) {
  // Zeros go only behind the point, and the point goes with the last of them: "10.0" becomes "10"
  // and not "1".
  const std::pair<std::string_view, std::string_view> zeros[] = {
      {"0.500", "0.5"}, {"10.0", "10"}, {"1.2500", "1.25"}, {"3.000", "3"}, {"", ""}};
  for (auto [text, expected] : zeros) EXPECT_EQ(trimTrailingZeros(text), expected) << text;

  // Text is read as loosely as prices are, with commas dropped, but written without grouping, so
  // "1,234.5" gives "1234.50". A boolean is not taken for 1 or 0; like null and unreadable text it
  // gives a dash. No percent sign is added.
  const std::pair<json, std::string_view> percents[] = {
      {12.3456, "12.35"}, {5, "5.00"}, {"1,234.5", "1234.50"}, {"-", "-"},  {"", "-"},
      {nullptr, "-"},     {true, "-"}, {"-0.5", "-0.50"},      {"abc", "-"}};
  for (const auto& [value, expected] : percents) {
    EXPECT_EQ(formatPercentCell(value), expected) << value.dump();
  }
  // Only the end of the column name counts, in any case.
  EXPECT_TRUE(isPercentColumn("Drop_PCT"));
  EXPECT_FALSE(isPercentColumn("pct_drop"));

  // Numbers are cut towards zero, so -7.9 gives -7, but a text must be a whole integer, so "4.2"
  // gives 0 and not 4. Values that do not fit 64 signed bits also give 0: converting 1e300
  // directly would be undefined, and UINT64_MAX would wrap to -1. A result of 0 therefore cannot
  // be told from a failed reading.
  const std::pair<json, std::int64_t> integers[] = {
      {"42", 42}, {"4.2", 0}, {nullptr, 0},         {7, 7},
      {7.9, 7},   {-7.9, -7}, {" 12 ", 12},         {"+5", 5},
      {"x", 0},   {1e300, 0}, {json(UINT64_MAX), 0}};
  for (const auto& [value, expected] : integers) {
    EXPECT_EQ(toIntLoose(value), expected) << value.dump();
  }
}

}  // namespace
}  // namespace values
