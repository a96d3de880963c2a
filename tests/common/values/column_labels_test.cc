// Column headers from the built-in label table, with title-cased keys for the rest.

#include <gtest/gtest.h>

#include <string>

#include "common/values/column_label_table.h"
#include "common/values/column_labels.h"

namespace values {
namespace {

using L = texts::Language;

// Checks how a locale and a column key become a header. The key is normalised and looked up in the
// label table for the language; a key that is not there is title-cased from its own words, unless
// the caller gives a fallback through columnLabelOr(). The last test walks the table itself, so
// new rows are covered without a case here.
TEST(ColumnLabels, KeysInEveryLanguage) {
  // A language without labels, here "fr", reads the English ones. Title-casing splits at
  // underscores and spaces but not at capitals, so "avgWin" gives "AvgWin", and outer underscores
  // vanish.
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"en", "entry_price", "Entry Price"},
      {"zh_Hant", "entry_price", "入場價格"},
      {"zh", "entry_price", "入场价格"},
      {"ms", "entry_price", "Harga Masuk"},
      {"fr", "entry_price", "Entry Price"},
      {"en", "Entry Price", "Entry Price"},
      {"zh", "ENTRY_PRICE", "入场价格"},
      {"ms", "  Risk \t Reward  ", "Risiko/Ganjaran"},  // a run of white space reads as "_"
      {"ms", " funding  rate ", "Funding Rate"},        // no such key: its own words
      {"ms", "ema200_1d", "EMA 200 (1H)"},
      {"ms", "close_4h", "Penutupan (4J)"},
      {"ms", "rsi_15m", "RSI (15M)"},
      {"zh_Hant", "context_json", "內容 JSON"},
      {"zh", "alignment_count", "对齐周期数"},
      {"zh_Hant", "strategy_htf_states", "高週期策略狀態"},
      {"en", "funding_rate_8h", "Funding Rate 8h"},
      {"zh", "avgWin", "AvgWin"},
      {"en", "__x__", "X"},
      {"en", "", ""},
  };
  for (auto [language, key, expected] : cases) {
    EXPECT_EQ(columnLabel(language, key), expected) << language << " " << key;
  }
  EXPECT_EQ(columnLabel(texts::localizationsFor(L::TraditionalChinese), "trend_status"),
            "趨勢狀態");
}

TEST(ColumnLabels, LocaleKeys) {
  // The region is dropped and the Hant script kept, while Hans falls back to plain "zh"; the old
  // code "iw" becomes "he".
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"zh_Hant_TW", "zh_Hant"}, {"zh-Hant", "zh_Hant"}, {"zh_TW", "zh"}, {"zh_Hans_CN", "zh"},
      {"en_US", "en"},           {"ms_MY", "ms"},        {"iw", "he"},    {"fr", "fr"}};
  for (auto [locale, key] : cases) EXPECT_EQ(localeKeyOf(locale), key) << locale;
  // A Taiwanese locale without a script reads the Simplified labels.
  EXPECT_EQ(columnLabel(localeKeyOf("zh_TW"), "entry_price"), "入场价格");
}

TEST(ColumnLabels, FallbackOfTheCaller) {
  const auto& english = texts::localizationsFor(L::English);
  // With nullopt as the fallback a caller can tell a missing key from a label.
  EXPECT_EQ(columnLabelOr(english, "no_such_key", std::nullopt), std::nullopt);
  EXPECT_EQ(columnLabelOr(english, "no_such_key", "Other"), "Other");
  EXPECT_EQ(columnLabelOr(english, "pnl", "Other"), "PnL");
  // The first letter takes two bytes in UTF-8, so raising only the first byte would not do.
  EXPECT_EQ(capitalizeFirst("élan"), "Élan");
  EXPECT_EQ(titleCaseKey("a__b c"), "A B C");
}

TEST(ColumnLabels, EveryKeyIsFoundInEveryLanguage) {
  for (const auto& row : kColumnLabels) {
    for (auto language : texts::kLanguages) {
      const auto label = lookupColumnLabel(language, row.key);
      ASSERT_TRUE(label) << row.key;
      // Two rows with the same key but different words would fail here, as a lookup gives only one
      // of them.
      EXPECT_EQ(*label, row.form(language));
    }
  }
}

}  // namespace
}  // namespace values
