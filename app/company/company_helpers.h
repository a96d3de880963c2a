#pragma once
// What every company screen shares besides the server dates (common/texts/server_date_format.h)
// and the agreement locale (account/area/first_login.h): the owner test and language names.

#include <string_view>

#include "common/texts/language.h"
#include "core/session/session_state.h"

namespace company {

// The owner of a company workspace; both values compared exactly.
bool isCompanyOwner(const core::SessionState::Fields& fields);

// A company language ("zh", "zh_Hant", "ms"; anything else is English) named in `language`.
std::string_view companyLanguageName(texts::Language language, std::string_view code);

}  // namespace company
