#pragma once
// Search of the analytics tables' state and reason columns by what the user sees: the typed
// text, in any of the four languages, becomes the raw server values (or fragments of the
// server's reason sentences) whose label contains it. An empty answer lets the table search go
// on with its own rules.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/texts/app_localizations.h"

namespace values {

// The search value that asks for rows whose column holds no value.
inline constexpr std::string_view kSqlNullMarker = "__SQL_NULL__";

// In found order, each once; empty when nothing matched.
std::vector<std::string> stateColumnSearchValues(const texts::AppLocalizations& l10n,
                                                 std::string_view table, std::string_view column,
                                                 std::string_view typed);

// Trimmed, lower-cased, each run of white space one blank: the form compared on both sides.
std::string collapseWhitespace(std::string_view text);

// The raw values a column can hold; table and column already trimmed and lower-cased.
std::vector<std::string> knownStateValues(std::string_view table, std::string_view column);

// Fragments whose label in the user's language contains the query (already in normal form).
std::vector<std::string> trendReasonSearchTerms(const texts::AppLocalizations& l10n,
                                                std::string_view query);
std::vector<std::string> macdAlignmentSearchTerms(const texts::AppLocalizations& l10n,
                                                  std::string_view query);
std::vector<std::string> collapseReasonSearchTerms(const texts::AppLocalizations& l10n,
                                                   std::string_view query);

// The server's English trend-history sentence for its form in the user's language, or none.
std::optional<std::string> delocalizeTrendHistoryReason(const texts::AppLocalizations& l10n,
                                                        std::string_view text);

}  // namespace values
