#include "common/app_localizations.h"

namespace common {

const AppLocalizations& AppLocalizations::of(texts::Language language) {
  static const AppLocalizations english(texts::Language::English);
  static const AppLocalizations malay(texts::Language::Malay);
  static const AppLocalizations simplified(texts::Language::SimplifiedChinese);
  static const AppLocalizations traditional(texts::Language::TraditionalChinese);
  switch (language) {
    case texts::Language::Malay:
      return malay;
    case texts::Language::SimplifiedChinese:
      return simplified;
    case texts::Language::TraditionalChinese:
      return traditional;
    case texts::Language::English:
      break;
  }
  return english;
}

platform::Result<const AppLocalizations*> loadAppLocalizations(const Locale& locale) {
  const std::string language = canonicalLanguageCode(locale.language);
  if (language == "zh" && locale.script == "Hant")
    return &AppLocalizations::of(texts::Language::TraditionalChinese);
  if (language == "zh") return &AppLocalizations::of(texts::Language::SimplifiedChinese);
  if (language == "ms") return &AppLocalizations::of(texts::Language::Malay);
  if (language == "en") return &AppLocalizations::of(texts::Language::English);
  std::string name = locale.language;
  if (!locale.script.empty()) name += "_" + locale.script;
  if (!locale.country.empty()) name += "_" + locale.country;
  return std::unexpected(platform::Failure::plain("No texts for the locale " + name));
}

}  // namespace common
