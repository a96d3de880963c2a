#pragma once
// The member's role in the company workspace, as the company's screens gate their entries.

#include "core/session/session_state.h"

namespace company {

// The workspace is a company and the member owns it (the exact words, as `isCompanyOwner` of the
// fields in company_helpers.h).
bool isCompanyOwner(const core::SessionState& session);
// The workspace is a company and the member is its owner or an administrator (core's one rule).
bool isCompanyAdmin(const core::SessionState& session);

}  // namespace company
