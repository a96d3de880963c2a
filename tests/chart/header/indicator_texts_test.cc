// The indicators' long names and descriptions: which ids have none, the four forms of every
// text, the language choice with English as the fallback, and the texts kept whole.

#include "chart/header/indicator_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "chart/header/header_texts.h"
#include "indicators/indicator_catalogue.h"

namespace {

using chart::indicatorDescription;
using chart::indicatorLongName;
using indicators::ChartIndicatorId;
using texts::Language;

// A catalogue entry whose key is in a set must lack that text in each language, and one outside
// must have it in each. A new indicator without a text fails here until its key is added to the
// matching set.
TEST(IndicatorTexts, IdsWithoutALongNameOrADescription) {
  const std::set<std::string> noLongName = {"ichimoku",   "volume",      "takerFlow",
                                            "tradeCount", "largeTrades", "liquidations",
                                            "liquidity",  "basis"};
  const std::set<std::string> noDescription = {"ma", "boll", "td", "sr", "swing", "smc"};
  for (const auto& entry : indicators::indicatorCatalogue()) {
    const std::string key(entry.key);
    for (auto language : texts::kLanguages) {
      EXPECT_EQ(indicatorLongName(entry.id, language).has_value(), !noLongName.contains(key))
          << key;
      EXPECT_EQ(indicatorDescription(entry.id, language).has_value(), !noDescription.contains(key))
          << key;
    }
  }
}

TEST(IndicatorTexts, EveryTextHasItsFourForms) {
  for (const auto& entry : indicators::indicatorCatalogue()) {
    // The label row comes back as a reference, so each id has one. The other two are pointers and
    // are null for the ids listed in the first test, which is why null rows are passed over below.
    const texts::TextRow* rows[] = {&chart::indicatorLabelRow(entry.id),
                                    chart::indicatorLongNameRow(entry.id),
                                    chart::indicatorDescriptionRow(entry.id)};
    for (const auto* row : rows) {
      if (!row) continue;
      EXPECT_FALSE(row->en.empty()) << row->key;
      EXPECT_FALSE(row->ms.empty()) << row->key;
      EXPECT_FALSE(row->zhHans.empty()) << row->key;
      EXPECT_FALSE(row->zhHant.empty()) << row->key;
    }
  }
  // One expectation covers three forms of a header text, so a failure names the row's key but not
  // which form is empty.
  for (const auto* row : chart::header_texts::kAll) {
    EXPECT_FALSE(row->ms.empty() || row->zhHans.empty() || row->zhHant.empty()) << row->key;
  }
}

TEST(IndicatorTexts, LanguageChoiceAndUnknownIds) {
  // The result is dereferenced without a check. That holds for Rsi because it is not among the ids
  // without a long name; an id from that set would be undefined behaviour here.
  EXPECT_EQ(*indicatorLongName(ChartIndicatorId::Rsi, Language::English),
            "Relative strength index");
  EXPECT_EQ(*indicatorLongName(ChartIndicatorId::Rsi, Language::SimplifiedChinese), "相对强弱指数");
  EXPECT_EQ(*indicatorLongName(ChartIndicatorId::Rsi, Language::TraditionalChinese),
            "相對強弱指數");
  EXPECT_EQ(*indicatorLongName(ChartIndicatorId::Rsi, Language::Malay), "Indeks kekuatan relatif");
  // A stored text goes through the same table; anything else has no text, the old rename too.
  EXPECT_EQ(*indicatorLongName("fr", Language::English), "Funding rate");
  // The overloads taking text answer an unknown or empty key with an empty optional. The English
  // fallback is for a language, not for an id.
  EXPECT_FALSE(indicatorLongName("oiDelta", Language::English));
  EXPECT_FALSE(indicatorDescription("bogus", Language::English));
  EXPECT_FALSE(indicatorDescription("", Language::Malay));
}

TEST(IndicatorTexts, DescriptionsAreWhole) {
  // The searched pieces lie inside the texts or at their end and hold quotes, ×, ÷ and the true
  // minus sign −. A text cut short, or retyped with an ASCII hyphen or x, fails.
  const std::string rsidiv(*indicatorDescription(ChartIndicatorId::RsiDiv, Language::English));
  EXPECT_NE(rsidiv.find("A faint \"(forming)\" line"), std::string::npos);
  EXPECT_TRUE(rsidiv.ends_with("it can still change or vanish."));
  EXPECT_NE(std::string(*indicatorDescription(ChartIndicatorId::Kc, Language::English))
                .find("2 × ATR(10)"),
            std::string::npos);
  EXPECT_NE(std::string(*indicatorDescription(ChartIndicatorId::Lsr, Language::English))
                .find("(longs ÷ shorts)"),
            std::string::npos);
  EXPECT_NE(std::string(*indicatorDescription(ChartIndicatorId::Basis, Language::English))
                .find("below (−)"),
            std::string::npos);
  EXPECT_NE(std::string(*indicatorDescription(ChartIndicatorId::Kdj, Language::SimplifiedChinese))
                .find("J = 3K − 2D"),
            std::string::npos);
}

}  // namespace
