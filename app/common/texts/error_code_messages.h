#pragma once
// The message of a server code in the text object's language, with the params it came with.

#include <optional>
#include <string>
#include <string_view>

#include "common/texts/api_error_info.h"
#include "common/texts/app_localizations.h"

namespace texts {

// None when the code is not in the table and does not begin with "http_". The site's company
// name stands in for a missing `company` param.
std::optional<std::string> errorCodeMessages(const AppLocalizations& texts,
                                             const ApiErrorInfo& error,
                                             std::string_view siteCompanyName = {});

// How params are read: an integer is a number's integer part or a decimal text, else 0; a
// text is the value's text form, none when absent or null.
std::int64_t integerParam(const nlohmann::json& params, std::string_view name);
std::optional<std::string> textParam(const nlohmann::json& params, std::string_view name);

}  // namespace texts
