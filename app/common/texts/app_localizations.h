#pragma once
// The text object of one language: every screen reads its keyed texts through it.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "common/texts/language.h"
#include "common/texts/placeholder_format.h"
#include "common/texts/text_catalogue.h"

namespace texts {

class AppLocalizations {
 public:
  explicit constexpr AppLocalizations(Language language) : language_(language) {}

  constexpr Language language() const { return language_; }
  // The locale name of the form, for ICU: "en", "ms", "zh" or "zh_Hant".
  constexpr std::string_view localeName() const { return languageTag(language_); }

  // A plain text of this language.
  constexpr std::string_view text(TextId id) const { return id.row().form(language_); }
  // A text of a screen's own small table.
  constexpr std::string_view text(const TextRow& row) const { return row.form(language_); }
  // A text with its named placeholders filled; a name the text lacks is ignored.
  std::string text(TextId id, std::initializer_list<TextParam> params) const {
    return fillPlaceholders(text(id), std::span(params.begin(), params.size()));
  }
  std::string text(TextId id, std::span<const TextParam> params) const {
    return fillPlaceholders(text(id), params);
  }

 private:
  Language language_;
};

// The one text object of each language, alive for the whole run.
const AppLocalizations& localizationsFor(Language language);

}  // namespace texts
