// The document language of a member's locale.

#include <gtest/gtest.h>

#include <string_view>

#include "company/document_language.h"

namespace {

// Runs a table of locale spellings through company::documentLanguageKey and expects one of four
// keys back: zh_Hant, zh, ms or en.
TEST(DocumentLanguage, KeyOfTheLocale) {
  // A region counts even beside a script: zh-Hans-HK gives zh_Hant, though zh-Hans alone gives zh.
  // The language has to match whole, so zhx-TW falls to en despite its region.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"zh-Hant", "zh_Hant"},
      {"zh_Hant", "zh_Hant"},
      {"zh-TW", "zh_Hant"},
      {"zh_HK.UTF-8", "zh_Hant"},
      {"zh-MO", "zh_Hant"},
      {"zh-Hans-HK", "zh_Hant"},
      {"ZH-hant", "zh_Hant"},
      {"zh", "zh"},
      {"zh-CN", "zh"},
      {"zh-ZR", "zh"},
      {"zh-Hans", "zh"},
      {"ms", "ms"},
      {"ms-MY", "ms"},
      {"ms_MY.UTF-8@latin", "ms"},
      {"en", "en"},
      {"fr", "en"},
      {"", "en"},
      {"zhx-TW", "en"},
      {"C", "en"},
  };
  for (const auto& [locale, key] : cases)
    EXPECT_EQ(company::documentLanguageKey(locale), key) << locale;
}

}  // namespace
