#pragma once
// Status words of the service's records and the indicator snapshot's tags. Both always answer
// a text: a code they do not know comes back readable, so a new server code never hides a cell.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"

namespace values {

// The label of the code (upper case, "-" and blanks to "_"); outside the table the trimmed
// text; the empty text for an empty value.
std::string translateStatusWord(const texts::AppLocalizations& l10n, const nlohmann::json& value);

std::string translateStatusText(const texts::AppLocalizations& l10n, std::string_view text);

// The label of the tag (upper case, "-" to "_", blanks kept); `emptyText` for an empty value;
// outside the table the trimmed text in its own case with each "_" made a blank.
std::string translateIndicatorTag(const texts::AppLocalizations& l10n, const nlohmann::json& value,
                                  std::string_view emptyText = "-");
std::string translateIndicatorTagText(const texts::AppLocalizations& l10n, std::string_view text,
                                      std::string_view emptyText = "-");

}  // namespace values
