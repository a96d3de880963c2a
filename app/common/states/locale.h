#pragma once
// A user's language as a locale (language, script, country) and its stored tag: "en", "ms",
// "zh" or "zh_Hant". The tag carries the script, never the country.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace common {

struct Locale {
  std::string language;  // "en", "zh", ...
  std::string script;    // "Hant" or empty
  std::string country;   // "TW" or empty

  bool operator==(const Locale&) const = default;
};

// The four tags in their canonical order.
inline constexpr std::array<std::string_view, 4> kLanguageTags = {"en", "zh", "zh_Hant", "ms"};

bool isLanguageTag(std::string_view tag);

// The language code after the replacement of deprecated subtags ("iw" becomes "he").
std::string canonicalLanguageCode(std::string_view language);

// The canonical language code, then "_" and the script when the locale has one.
std::string localeTag(const Locale& locale);

// "zh_Hant", "ms" and "zh" give their locales; every other text gives English.
Locale localeFromTag(std::string_view tag);

// The entries that are one of the four tags, once each, in canonical order.
std::vector<std::string> canonicalLanguageTags(const std::vector<std::string>& tags);

}  // namespace common
