#pragma once
// Header labels of the server's snake_case column keys in the user's language, from the one
// built-in table; a key the table lacks reads as its own words with capital initials.

#include <optional>
#include <string>
#include <string_view>

#include "common/texts/app_localizations.h"

namespace values {

// The label of the key in the current language; else titleCaseKey of the trimmed key.
std::string columnLabel(const texts::AppLocalizations& l10n, std::string_view key);
// The same for a language key ("en", "zh", "zh_Hant", "ms"); any other key reads English.
std::string columnLabel(std::string_view languageKey, std::string_view key);
// The label of the key, or the caller's fallback as given (the key is not title-cased).
std::optional<std::string> columnLabelOr(const texts::AppLocalizations& l10n, std::string_view key,
                                         std::optional<std::string> fallback);

// The key as passed, lower-cased, then lower-cased with each run of white space made "_".
std::optional<std::string_view> lookupColumnLabel(texts::Language language, std::string_view key);

// The table's language key of a locale id ("zh_Hant_TW" gives "zh_Hant", "zh_TW" gives "zh",
// "iw" gives "he"): the canonical language code, with "_Hant" for Traditional Chinese only.
std::string localeKeyOf(std::string_view localeId);

// "funding_rate_8h" gives "Funding Rate 8h", "avgWin" gives "AvgWin", "__x__" gives "X".
std::string titleCaseKey(std::string_view key);
// The word with its first character upper-cased, the rest unchanged.
std::string capitalizeFirst(std::string_view word);

}  // namespace values
