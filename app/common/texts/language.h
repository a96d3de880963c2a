#pragma once
// The four languages of the client's texts; English is the fallback for anything else.

#include <array>
#include <string_view>

namespace texts {

enum class Language { English, Malay, SimplifiedChinese, TraditionalChinese };

inline constexpr std::array<Language, 4> kLanguages = {
    Language::English, Language::Malay, Language::SimplifiedChinese, Language::TraditionalChinese};

// The stored tag of a language: "en", "ms", "zh" or "zh_Hant".
constexpr std::string_view languageTag(Language language) {
  switch (language) {
    case Language::Malay:
      return "ms";
    case Language::SimplifiedChinese:
      return "zh";
    case Language::TraditionalChinese:
      return "zh_Hant";
    case Language::English:
      break;
  }
  return "en";
}

// The language of a stored tag; any tag that is not one of the four is English.
constexpr Language languageFromTag(std::string_view tag) {
  if (tag == "ms") return Language::Malay;
  if (tag == "zh") return Language::SimplifiedChinese;
  if (tag == "zh_Hant") return Language::TraditionalChinese;
  return Language::English;
}

}  // namespace texts
