#pragma once
// Moving the session between workspaces: the server's workspace list (/tenants), selecting one
// (/auth/select-company, which gives the workspace its own token), the re-validation of the
// current workspace with the one automatic move into the build's company per run, and the way
// out of a company whose access was lost. Main-loop thread; an answer is applied only to the
// session it was asked for (`SessionState::generation`): after a sign-out, an expiry, a new
// sign-in or a later switch it is dropped, and its completion gets a `Cancelled` failure.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/rest/api_client.h"
#include "core/session/session_state.h"
#include "platform/failure.h"

namespace core {

using Completion = std::function<void(platform::Result<void>)>;

// GET /tenants: every object of a list body; any other body gives an empty list.
[[nodiscard]] ApiCall fetchTenants(const ApiClient& api, const std::string& token,
                                   std::function<void(platform::Result<nlohmann::json>)> done);
// POST /auth/select-company {"tenant_id": id}: the answer object.
[[nodiscard]] ApiCall selectCompany(const ApiClient& api, const std::string& token,
                                    std::int64_t tenantId,
                                    std::function<void(platform::Result<nlohmann::json>)> done);

// Selects `tenantId` and adopts the answer; nothing when signed out or already there.
void switchTenant(SessionState& session, std::int64_t tenantId, const ApiClient& api,
                  Completion done);
// Reloads the list and refreshes the current workspace's facts; never changes workspace except
// for the first call of the run, which moves into the build's company when the member is in it.
void revalidateTenants(SessionState& session, const ApiClient& api, Completion done);
// Leaves a company whose access was lost: to the personal workspace, else another company;
// gives the name of the workspace left (empty text when it had none), none when nothing moved.
// With no workspace left the session expires.
void fallBackFromLostCompany(SessionState& session, const ApiClient& api,
                             std::function<void(std::optional<std::string>)> done);

}  // namespace core
