// Every word of the report stands in the four languages with the same placeholders.

#include "analytics/strategy/pnl_texts.h"

#include <gtest/gtest.h>

#include <set>

#include "analytics/strategy/strategy_texts.h"
#include "common/texts/placeholder_format.h"

namespace {

TEST(PnlTexts, EveryRowIsWrittenInEachLanguageWithItsPlaceholders) {
  std::set<std::string_view> keys;
  // Keys are shared with the trade screens' table: none may repeat across both.
  for (const auto* row : strategy::strategy_texts::kAll) keys.insert(row->key);
  for (const auto* row : strategy::pnl_texts::kAll) {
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
