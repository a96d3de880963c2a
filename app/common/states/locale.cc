/*
 * Converts between Locale values and the stored language tags, using ICU to replace outdated
 * language codes, and reduces lists of tags to the supported ones.
 */
#include "common/states/locale.h"

#include <unicode/locid.h>

#include <algorithm>

namespace common {

bool isLanguageTag(std::string_view tag) {
  return std::find(kLanguageTags.begin(), kLanguageTags.end(), tag) != kLanguageTags.end();
}

std::string canonicalLanguageCode(std::string_view language) {
  if (language.empty()) return {};
  // ICU's canonical form knows the deprecated subtags (in, iw, ji, jw, mo, ...).
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale(std::string(language).c_str());
  locale.canonicalize(status);
  // When ICU cannot make sense of the code, the input is returned unchanged, so a later
  // isLanguageTag check can still reject it.
  if (U_FAILURE(status) || locale.isBogus() || !*locale.getLanguage()) return std::string(language);
  return locale.getLanguage();
}

std::string localeTag(const Locale& locale) {
  std::string tag = canonicalLanguageCode(locale.language);
  if (!locale.script.empty()) tag += "_" + locale.script;
  return tag;
}

Locale localeFromTag(std::string_view tag) {
  if (tag == "zh_Hant") return {"zh", "Hant", ""};
  if (tag == "ms") return {"ms", "", ""};
  if (tag == "zh") return {"zh", "", ""};
  return {"en", "", ""};
}

std::vector<std::string> canonicalLanguageTags(const std::vector<std::string>& tags) {
  std::vector<std::string> kept;
  // Looping over the supported tags, not the input, gives the order and drops duplicates: {"ms",
  // "fr", "en", "ms"} becomes {"en", "ms"}.
  for (auto tag : kLanguageTags) {
    if (std::find(tags.begin(), tags.end(), tag) != tags.end()) kept.emplace_back(tag);
  }
  return kept;
}

}  // namespace common
