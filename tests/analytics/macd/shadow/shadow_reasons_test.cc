// The readable reasons of the server's blocker codes, a blocker's line and the guard split line,
// with the table's completeness in the four languages.

#include "analytics/macd/shadow/shadow_reasons.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/texts/placeholder_format.h"

namespace {

using nlohmann::json;
using namespace macd;
using texts::Language;

// A code is trimmed, put in upper case and cut at the first parenthesis, colon, space or tab; what
// is left has to match as a whole. So "candle_progress: 0.42" is found, but MARKET_CHOP_EXTREME is
// not taken for MARKET_CHOP.
TEST(ShadowReasons, CodesReadAsWholeTokens) {
  // Two fallbacks are told apart. Nothing left after the cut, as with "(SCORE_DIFF)", blanks or
  // null, reads as unknown, and so does the word UNKNOWN itself. Any other token without a rule is
  // quoted in upper case; a hyphen does not cut, so "no-trigger" stays whole, and the number 42 is
  // read as text.
  const std::pair<json, const char*> cases[] = {
      {" market_chop ", "Market too choppy"},
      {"MARKET_CHOP_EXTREME", "Other entry condition (MARKET_CHOP_EXTREME)"},
      {"SCORE_DIFF(1.2<2.0)", "Score difference below minimum"},
      {"(SCORE_DIFF)", "Unknown entry condition"},
      {"candle_progress: 0.42", "Candle progress below minimum"},
      {"CANDLE_PROGRESS (0.42)", "Candle progress below minimum"},
      {"CANDLE_PROGRESS\t0.42", "Candle progress below minimum"},
      {"low_confidence", "Confidence below minimum"},
      {"TREND_CONTEXT_REBOUND_DIVERGENCE_SHORT_BLOCKED", "Rebound divergence blocks SHORT"},
      {"UNKNOWN", "Unknown entry condition"},
      {"unknown: 3", "Unknown entry condition"},
      {"", "Unknown entry condition"},
      {"   ", "Unknown entry condition"},
      {nullptr, "Unknown entry condition"},
      {"no-trigger", "Other entry condition (NO-TRIGGER)"},
      {42, "Other entry condition (42)"},
  };
  for (const auto& [code, expected] : cases)
    EXPECT_EQ(shadowReasonText(code, Language::English), expected) << code.dump();
}

// The line is the reason's text followed by the count, and neither field is required: a missing
// code reads as unknown and a missing count as 0.
TEST(ShadowReasons, BlockersCountLeniently) {
  // A count sent as text works when it is a whole number: "7" gives 7, while "7.5" gives 0 and not
  // 7.
  const std::pair<json, const char*> cases[] = {
      {{{"code", "NO_TRIGGER"}, {"count", 25}}, "No confirmed trigger 25"},
      {{{"count", 3}}, "Unknown entry condition 3"},
      {{{"code", "MARKET_CHOP"}, {"count", "7"}}, "Market too choppy 7"},
      {{{"code", "MARKET_CHOP"}, {"count", "7.5"}}, "Market too choppy 0"},
      {{{"code", "MARKET_CHOP"}}, "Market too choppy 0"},
  };
  for (const auto& [blocker, expected] : cases)
    EXPECT_EQ(blockerText(blocker, Language::English), expected) << blocker.dump();
}

// Samples known codes and both fallbacks outside English. The fallback for an unlisted code puts
// the token into a translated sentence, so its parentheses belong to the translation.
TEST(ShadowReasons, FourLanguages) {
  struct Case {
    json code;
    Language language;
    const char* expected;
  };
  const Case cases[] = {
      {"MARKET_CHOP", Language::Malay, "Pasaran terlalu tidak menentu"},
      {"MARKET_CHOP", Language::SimplifiedChinese, "市场震荡过强"},
      {"MARKET_CHOP", Language::TraditionalChinese, "市場震盪過強"},
      {"confidence", Language::TraditionalChinese, "信心水準不足"},
      {"DAY_LOSS_STOP", Language::SimplifiedChinese, "已跳过：已触及当日亏损上限"},
      {"TAKER_BEAR_DIVERGENCE", Language::Malay, "LONG dilangkau selepas Div turun 30m"},
      {"", Language::Malay, "Syarat kemasukan tidak diketahui"},
      {"", Language::TraditionalChinese, "未知入場條件"},
      {"ODD", Language::Malay, "Syarat kemasukan lain (ODD)"},
      // Full-width parentheses in both Chinese forms.
      {"odd", Language::SimplifiedChinese, "其他入场条件（ODD）"},
      {"odd", Language::TraditionalChinese, "其他入場條件（ODD）"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shadowReasonText(c.code, c.language), c.expected)
        << c.code.dump() << " " << static_cast<int>(c.language);
}

// Keeps a very long code from the server from filling the card. The cut applies to the quoted code
// alone, so the closing parenthesis must still be there.
TEST(ShadowReasons, AnUnknownCodeIsCutToBounds) {
  const std::string longCode(500, 'X');
  const auto text = shadowReasonText(longCode, Language::English);
  EXPECT_EQ(text, "Other entry condition (" + std::string(kShadowReasonHeadLimit, 'X') + ")");
}

// Walks the whole table, so a new rule is checked without adding a case; the two totals then have
// to be raised by hand.
TEST(ShadowReasons, TheTableIsComplete) {
  const auto rules = shadowReasonRules();
  // 58 rules against the 62 codes counted at the end: with at least one code per rule, four codes
  // are further spellings that share a rule's text.
  EXPECT_EQ(rules.size(), 58u);
  // These sets hold views and not copies, so the texts they point to have to stay alive until the
  // test ends.
  std::set<std::string_view> codes, keys;
  const Language languages[] = {Language::English, Language::Malay, Language::SimplifiedChinese,
                                Language::TraditionalChinese};
  for (const auto& rule : rules) {
    // Adds the rule's first code to a failure inside this pass, including those from the inner
    // loops that print no code themselves.
    SCOPED_TRACE(std::string(rule.codes[0]));
    EXPECT_TRUE(keys.insert(rule.reason.key).second) << "a key twice";
    EXPECT_FALSE(rule.codes[0].empty());
    for (const auto code : rule.codes) {
      // Unused slots of a rule are empty. Without the skip, the second empty slot met would be
      // reported as a code in two rules.
      if (code.empty()) continue;
      EXPECT_TRUE(codes.insert(code).second) << code << " in two rules";
      for (const auto language : languages) {
        EXPECT_FALSE(rule.reason.form(language).empty());
        // These texts are shown as they stand, with nothing filled in, so a placeholder would
        // reach the reader unreplaced.
        EXPECT_TRUE(texts::placeholderNames(rule.reason.form(language)).empty());
        // Every code maps, as it comes and in lower case with details after it.
        EXPECT_EQ(shadowReasonText(std::string(code), language), rule.reason.form(language));
        std::string lower(code);
        // The cast to unsigned char is needed because std::tolower is undefined for a negative
        // char value.
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(shadowReasonText(lower + ": 1", language), rule.reason.form(language));
      }
    }
  }
  EXPECT_EQ(codes.size(), 62u);
  for (const auto* row : {&shadow_reason_texts::kUnknown, &shadow_reason_texts::kOther})
    for (const auto language : languages) EXPECT_FALSE(row->form(language).empty());
}

// Each side is read on its own, so a missing or malformed half shows 0 trades and a dash while the
// other half keeps its numbers.
TEST(ShadowReasons, GuardSplit) {
  // A dash means no average was sent, which differs from an average of 0: that one shows as
  // "0.00R" without a sign, while 0.42 gets a plus. An array in place of an object counts as
  // nothing sent, and the text "3" counts as 3 trades.
  const std::pair<json, const char*> cases[] = {
      {{{"would_block", {{"trades", 4}, {"avg_r", -0.35}}},
        {"would_allow", {{"trades", 11}, {"avg_r", 0.42}}}},
       "Guard would block: 4 · Avg R -0.35R  |  Guard would allow: 11 · Avg R +0.42R"},
      {{{"would_block", {{"trades", 4}, {"avg_r", -0.35}}}},
       "Guard would block: 4 · Avg R -0.35R  |  Guard would allow: 0 · Avg R —"},
      {{{"would_block", json::array({1, 2})}, {"would_allow", {{"trades", "3"}, {"avg_r", 0}}}},
       "Guard would block: 0 · Avg R —  |  Guard would allow: 3 · Avg R 0.00R"},
  };
  for (const auto& [split, expected] : cases)
    EXPECT_EQ(guardSplitText(split, Language::English), expected) << split.dump();
  // With neither half present the line keeps its full shape, here also in a second language.
  EXPECT_EQ(guardSplitText(json::object(), Language::SimplifiedChinese),
            "保护会拦截: 0 · 平均 R —  |  保护会放行: 0 · 平均 R —");
}

}  // namespace
