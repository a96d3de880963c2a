/*
 * Picks one of four ready text objects by the canonical language code and looks at the script only
 * for Chinese. Another language ends in a failure instead of a silent fallback to English.
 */
#include "common/app_localizations.h"

namespace common {

platform::Result<const AppLocalizations*> loadAppLocalizations(const Locale& locale) {
  const std::string language = canonicalLanguageCode(locale.language);
  // Must come before the plain "zh" test, which would otherwise take Traditional locales too.
  if (language == "zh" && locale.script == "Hant")
    return &texts::localizationsFor(texts::Language::TraditionalChinese);
  if (language == "zh") return &texts::localizationsFor(texts::Language::SimplifiedChinese);
  if (language == "ms") return &texts::localizationsFor(texts::Language::Malay);
  if (language == "en") return &texts::localizationsFor(texts::Language::English);
  // Built from the locale as given, not the canonical code: language "fr" with country "CA" reads
  // "fr_CA".
  std::string name = locale.language;
  if (!locale.script.empty()) name += "_" + locale.script;
  if (!locale.country.empty()) name += "_" + locale.country;
  return std::unexpected(platform::Failure::plain("No texts for the locale " + name));
}

}  // namespace common
