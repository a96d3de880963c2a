#pragma once
// The tables' search by what members see: the typed text (a translated label, "Not set", "Yes",
// a regime or status word, or free text) becomes the raw values the server compares
// ("__SQL_NULL__" for an empty cell, "1"/"0", "RANGING", "CLOSED"...). Only the member's current
// language is matched; anything else is searched as typed.

#include <string>
#include <string_view>
#include <vector>

#include "common/texts/app_localizations.h"

namespace trend::tables {

// The raw values a column can hold, in order; empty for a free-text column.
std::vector<std::string> searchValueCandidates(std::string_view column);

// The values the page request sends for the typed text in the column; empty for a blank text.
// "Not set" joins only a text that begins the label with at least three letters, so a short
// fragment of a name is never taken for "no value".
std::vector<std::string> translateSearchValues(const texts::AppLocalizations& l10n,
                                               std::string_view table, std::string_view column,
                                               std::string_view typed);

}  // namespace trend::tables
