/*
 * Maps a language to one of four constant objects with static storage, so the returned reference
 * stays valid between calls.
 */
#include "common/texts/app_localizations.h"

namespace texts {

const AppLocalizations& localizationsFor(Language language) {
  static constexpr AppLocalizations kEnglish(Language::English);
  static constexpr AppLocalizations kMalay(Language::Malay);
  static constexpr AppLocalizations kSimplified(Language::SimplifiedChinese);
  static constexpr AppLocalizations kTraditional(Language::TraditionalChinese);
  switch (language) {
    case Language::Malay:
      return kMalay;
    case Language::SimplifiedChinese:
      return kSimplified;
    case Language::TraditionalChinese:
      return kTraditional;
    case Language::English:
      break;
  }
  // English lands here, and so would a value matching no case.
  return kEnglish;
}

}  // namespace texts
