/*
 * Tests ownership on two session fields together, so an OWNER of another tenant type fails, and
 * takes language names from the settings hub's labels.
 */
#include "company/company_helpers.h"

#include "common/settings_hub/settings_hub_rows.h"

namespace company {

bool isCompanyOwner(const core::SessionState::Fields& fields) {
  return fields.tenantType == "COMPANY" && fields.tenantRole == "OWNER";
}

std::string_view companyLanguageName(texts::Language language, std::string_view code) {
  return common::settings_hub::languageChoiceLabel(code, language);
}

}  // namespace company
