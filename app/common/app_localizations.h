#pragma once
// The text object of one language: every screen reaches the texts of the current language
// through it. A text is one table row holding its four forms; the object picks the form.

#include <string>
#include <string_view>

#include "common/locale.h"
#include "common/texts/language.h"
#include "common/texts/text_row.h"
#include "platform/failure.h"

namespace common {

class AppLocalizations {
 public:
  // The four objects live for the whole run; the two Chinese forms share one table set.
  static const AppLocalizations& of(texts::Language language);

  texts::Language language() const { return language_; }
  // The canonical name of the form's locale: "en", "ms", "zh" or "zh_Hant".
  std::string_view localeName() const { return texts::languageTag(language_); }
  std::string_view text(const texts::TextRow& row) const { return row.form(language_); }

 private:
  explicit AppLocalizations(texts::Language language) : language_(language) {}
  texts::Language language_;
};

// The text object of a locale; a failure naming the locale for a language outside the four.
// A Chinese locale with a region but no script gets the Simplified form.
platform::Result<const AppLocalizations*> loadAppLocalizations(const Locale& locale);

}  // namespace common
