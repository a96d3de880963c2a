#pragma once
// Translators of the English reason sentences the server writes into the analytics tables:
// the known forms are recognised by anchored, case-insensitive patterns, their variable parts
// (numbers, percentages, symbols, timeframes, count pairs, the check mark) are copied as they
// came and the words around them are written in the user's language. A sentence of any other
// form, or a list with one unknown item, gives none: never a half-translated sentence.

#include <optional>
#include <string>
#include <string_view>

#include "common/texts/app_localizations.h"

namespace values {

using texts::AppLocalizations;

std::optional<std::string> translateTrendReason(const AppLocalizations& l10n,
                                                std::string_view text);
std::optional<std::string> translateMacdAlignmentReason(const AppLocalizations& l10n,
                                                        std::string_view text);
std::optional<std::string> translateMacdReason(const AppLocalizations& l10n, std::string_view text);
std::optional<std::string> translateCollapseReason(const AppLocalizations& l10n,
                                                   std::string_view text);
std::optional<std::string> translateHtfAlignment(const AppLocalizations& l10n,
                                                 std::string_view text);

// The text without a leading "first second " (letter case ignored) and the white space after
// it; otherwise the text as it is. Alerts use it to drop the symbol and timeframe they show.
std::string stripLeadingWords(std::string_view text, std::string_view first,
                              std::string_view second);

}  // namespace values
