// Every word of the simulated trades stands in the four languages with the same placeholders.

#include "analytics/strategy/strategy_texts.h"

#include <gtest/gtest.h>

#include <set>

#include "common/texts/placeholder_format.h"

namespace {

TEST(StrategyTexts, EveryRowIsWrittenInEachLanguageWithItsPlaceholders) {
  std::set<std::string_view> keys;
  for (const auto* row : strategy::strategy_texts::kAll) {
    EXPECT_TRUE(keys.insert(row->key).second) << row->key;
    const auto names = texts::placeholderNames(row->en);
    for (auto language : {texts::Language::Malay, texts::Language::SimplifiedChinese,
                          texts::Language::TraditionalChinese}) {
      const auto form = row->form(language);
      EXPECT_FALSE(form.empty()) << row->key;
      EXPECT_EQ(texts::placeholderNames(form), names) << row->key;
    }
  }
}

}  // namespace
