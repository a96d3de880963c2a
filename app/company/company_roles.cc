/*
 * Answers both role questions from the session's fields, leaving the rules to the shared tests it
 * calls.
 */
#include "company/company_roles.h"

#include "company/company_helpers.h"

namespace company {

bool isCompanyOwner(const core::SessionState& session) { return isCompanyOwner(session.fields()); }

bool isCompanyAdmin(const core::SessionState& session) {
  const auto& fields = session.fields();
  return core::isCompanyAdmin(fields.tenantType, fields.tenantRole);
}

}  // namespace company
