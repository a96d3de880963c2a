#include "company/company_roles.h"

#include <string>

#include "common/text_utilities.h"

namespace company {
namespace {

std::string roleOf(const core::SessionState& session) {
  return common::upperCaseText(common::trimText(session.fields().tenantRole.value_or("")));
}

}  // namespace

bool isCompanyOwner(const core::SessionState& session) {
  return session.isCompanySession() && roleOf(session) == "OWNER";
}

bool isCompanyAdmin(const core::SessionState& session) {
  if (!session.isCompanySession()) return false;
  const auto role = roleOf(session);
  return role == "OWNER" || role == "ADMIN";
}

}  // namespace company
