/*
 * Maps each account action to one HTTP call on the caller's SessionApi, choosing method, path,
 * query and body. The functions keep no state and look at no answer: the done callback goes
 * straight to the session, and the returned ApiCall belongs to the caller. Input is sent as given,
 * so checks such as a password's length have to happen before the call.
 */
#include "account/area/account_area_requests.h"

#include <utility>

namespace account {

using nlohmann::ordered_json;

core::ApiCall fetchProfile(const core::SessionApi& api, core::SessionApi::JsonDone done) {
  return api.get("/profile", {}, std::move(done));
}

core::ApiCall updateProfile(const core::SessionApi& api, const std::string& name,
                            const std::string& timeZone, core::SessionApi::JsonDone done) {
  // Both fields go out on each update, so a caller changing only the name must pass the current
  // time zone too.
  ordered_json body = ordered_json::object();
  body["name"] = name;
  body["timezone"] = timeZone;
  return api.put("/profile", std::move(body), std::move(done));
}

core::ApiCall requestTotpSetup(const core::SessionApi& api, const std::string& password,
                               core::SessionApi::JsonDone done) {
  // The nested braces form a one-member object, {"password": "..."}, not an array, because the
  // inner pair starts with a string.
  return api.post("/profile/totp/setup", ordered_json{{"password", password}}, std::move(done));
}

core::ApiCall fetchAgreementStatus(const core::SessionApi& api, core::SessionApi::JsonDone done) {
  return api.get("/users/me/agreement-status", {}, std::move(done));
}

core::ApiCall fetchCompanyAgreement(const core::SessionApi& api, const std::string& locale,
                                    core::SessionApi::JsonDone done) {
  return api.get("/company/agreement", {{"locale", locale}}, std::move(done));
}

core::ApiCall acceptUserAgreement(const core::SessionApi& api, core::SessionApi::JsonDone done) {
  // nullopt means no body at all, which differs from sending an empty object.
  return api.post("/users/me/agreement/accept", std::nullopt, std::move(done));
}

core::ApiCall acceptCompanyAgreement(const core::SessionApi& api, const std::string& version,
                                     core::SessionApi::JsonDone done) {
  return api.post("/company/agreement/accept", ordered_json{{"version", version}}, std::move(done));
}

core::ApiCall fetchPremiumOffer(const core::SessionApi& api, std::optional<std::int64_t> groupId,
                                core::SessionApi::JsonDone done) {
  // Built by hand and sent through call() because this request carries a header of its own.
  core::ApiRequest request{.method = "GET", .path = "/company/premium-offer"};
  request.headers.emplace_back("X-App-Channel", "direct");
  // Tests whether a group was given, not its value: 0 is still sent as group_id=0, while nullopt
  // leaves the parameter out.
  if (groupId) request.query["group_id"] = std::to_string(*groupId);
  return api.call(std::move(request), std::move(done));
}

core::ApiCall postLeaveCompany(const core::SessionApi& api,
                               const std::optional<std::string>& password,
                               const std::optional<std::string>& reauthToken,
                               core::SessionApi::JsonDone done) {
  ordered_json body = ordered_json::object();
  // Absent and empty count the same here. With neither proof the body is {}, and with both it
  // carries both.
  if (password && !password->empty()) body["password"] = *password;
  if (reauthToken && !reauthToken->empty()) body["reauth_token"] = *reauthToken;
  return api.post("/company/me/leave", std::move(body), std::move(done));
}

core::ApiCall deleteAccount(const core::SessionApi& api, const std::string& password,
                            const std::optional<std::string>& reauthToken,
                            core::SessionApi::JsonDone done) {
  ordered_json body = ordered_json::object();
  // A given token wins and the password argument is then ignored. Unlike postLeaveCompany,
  // emptiness is not tested, so pass nullopt, not an empty string, to use the password.
  if (reauthToken)
    body["reauth_token"] = *reauthToken;
  else
    body["password"] = password;
  return api.del("/account", std::move(body), std::move(done));
}

core::ApiCall changePassword(const core::SessionApi& api, const std::string& current,
                             const std::string& newPassword, core::SessionApi::JsonDone done) {
  ordered_json body = ordered_json::object();
  // There is no field for a repeated password; comparing the two entries is up to the caller.
  body["current_password"] = current;
  body["new_password"] = newPassword;
  return api.post("/change-password", std::move(body), std::move(done));
}

core::ApiCall unlinkIdentity(const core::SessionApi& api, std::int64_t id,
                             core::SessionApi::JsonDone done) {
  // The id becomes the last path segment: 42 gives /users/me/identities/42.
  return api.del("/users/me/identities/" + std::to_string(id), std::nullopt, std::move(done));
}

core::ApiCall completeIdentityLink(const core::SessionApi& api, const BrowserHandoff& handoff,
                                   core::SessionApi::JsonDone done) {
  ordered_json body = ordered_json::object();
  // Both values must come from the same handoff, so they are taken from one object.
  body["handoff_code"] = handoff.handoffCode;
  body["code_verifier"] = handoff.codeVerifier;
  return api.post("/users/me/identities/complete", std::move(body), std::move(done));
}

}  // namespace account
