#pragma once
// The signed-in account area's requests, each on the session: the profile and its
// authenticator set-up, the user agreement of the workspace, leaving a company with its
// membership offer, deleting the account, changing the password, and the linked sign-in
// identities. Passwords and proofs live only in the request.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "account/sign_in/browser_sign_in.h"
#include "core/session/session_api.h"

namespace account {

// GET /profile.
[[nodiscard]] core::ApiCall fetchProfile(const core::SessionApi& api,
                                         core::SessionApi::JsonDone done);
// PUT /profile {"name", "timezone"}.
[[nodiscard]] core::ApiCall updateProfile(const core::SessionApi& api, const std::string& name,
                                          const std::string& timeZone,
                                          core::SessionApi::JsonDone done);
// POST /profile/totp/setup {"password"}.
[[nodiscard]] core::ApiCall requestTotpSetup(const core::SessionApi& api,
                                             const std::string& password,
                                             core::SessionApi::JsonDone done);

// GET /users/me/agreement-status.
[[nodiscard]] core::ApiCall fetchAgreementStatus(const core::SessionApi& api,
                                                 core::SessionApi::JsonDone done);
// GET /company/agreement?locale=<code>.
[[nodiscard]] core::ApiCall fetchCompanyAgreement(const core::SessionApi& api,
                                                  const std::string& locale,
                                                  core::SessionApi::JsonDone done);
// POST /users/me/agreement/accept, no body.
[[nodiscard]] core::ApiCall acceptUserAgreement(const core::SessionApi& api,
                                                core::SessionApi::JsonDone done);
// POST /company/agreement/accept {"version"}.
[[nodiscard]] core::ApiCall acceptCompanyAgreement(const core::SessionApi& api,
                                                   const std::string& version,
                                                   core::SessionApi::JsonDone done);

// GET /company/premium-offer (with "group_id" when a group is given), "X-App-Channel: direct".
[[nodiscard]] core::ApiCall fetchPremiumOffer(const core::SessionApi& api,
                                              std::optional<std::int64_t> groupId,
                                              core::SessionApi::JsonDone done);
// POST /company/me/leave: "password" then "reauth_token", each only when not empty.
[[nodiscard]] core::ApiCall postLeaveCompany(const core::SessionApi& api,
                                             const std::optional<std::string>& password,
                                             const std::optional<std::string>& reauthToken,
                                             core::SessionApi::JsonDone done);

// DELETE /account: {"reauth_token"} when one is given, else {"password"}; never both.
[[nodiscard]] core::ApiCall deleteAccount(const core::SessionApi& api, const std::string& password,
                                          const std::optional<std::string>& reauthToken,
                                          core::SessionApi::JsonDone done);
// POST /change-password {"current_password", "new_password"}.
[[nodiscard]] core::ApiCall changePassword(const core::SessionApi& api, const std::string& current,
                                           const std::string& newPassword,
                                           core::SessionApi::JsonDone done);

// DELETE /users/me/identities/<id>.
[[nodiscard]] core::ApiCall unlinkIdentity(const core::SessionApi& api, std::int64_t id,
                                           core::SessionApi::JsonDone done);
// POST /users/me/identities/complete {"handoff_code", "code_verifier"}.
[[nodiscard]] core::ApiCall completeIdentityLink(const core::SessionApi& api,
                                                 const BrowserHandoff& handoff,
                                                 core::SessionApi::JsonDone done);

}  // namespace account
