#include "account/area/account_area_requests.h"

#include <utility>

namespace account {

using nlohmann::ordered_json;

core::ApiCall fetchProfile(const core::ApiClient& client, const std::string& token,
                           core::ApiClient::JsonDone done) {
  return client.get("/profile", token, {}, std::move(done));
}

core::ApiCall updateProfile(const core::ApiClient& client, const std::string& token,
                            const std::string& name, const std::string& timeZone,
                            core::ApiClient::JsonDone done) {
  ordered_json body = ordered_json::object();
  body["name"] = name;
  body["timezone"] = timeZone;
  return client.put("/profile", token, std::move(body), std::move(done));
}

core::ApiCall requestTotpSetup(const core::ApiClient& client, const std::string& token,
                               const std::string& password, core::ApiClient::JsonDone done) {
  return client.post("/profile/totp/setup", token, ordered_json{{"password", password}},
                     std::move(done));
}

core::ApiCall fetchAgreementStatus(const core::ApiClient& client, const std::string& token,
                                   core::ApiClient::JsonDone done) {
  return client.get("/users/me/agreement-status", token, {}, std::move(done));
}

core::ApiCall fetchCompanyAgreement(const core::ApiClient& client, const std::string& token,
                                    const std::string& locale, core::ApiClient::JsonDone done) {
  return client.get("/company/agreement", token, {{"locale", locale}}, std::move(done));
}

core::ApiCall acceptUserAgreement(const core::ApiClient& client, const std::string& token,
                                  core::ApiClient::JsonDone done) {
  return client.post("/users/me/agreement/accept", token, std::nullopt, std::move(done));
}

core::ApiCall acceptCompanyAgreement(const core::ApiClient& client, const std::string& token,
                                     const std::string& version, core::ApiClient::JsonDone done) {
  return client.post("/company/agreement/accept", token, ordered_json{{"version", version}},
                     std::move(done));
}

core::ApiCall fetchPremiumOffer(const core::ApiClient& client, const std::string& token,
                                std::optional<std::int64_t> groupId,
                                core::ApiClient::JsonDone done) {
  core::ApiRequest request{.method = "GET", .path = "/company/premium-offer", .token = token};
  request.headers.emplace_back("X-App-Channel", "direct");
  if (groupId) request.query["group_id"] = std::to_string(*groupId);
  return client.call(std::move(request), std::move(done));
}

core::ApiCall postLeaveCompany(const core::ApiClient& client, const std::string& token,
                               const std::optional<std::string>& password,
                               const std::optional<std::string>& reauthToken,
                               core::ApiClient::JsonDone done) {
  ordered_json body = ordered_json::object();
  if (password && !password->empty()) body["password"] = *password;
  if (reauthToken && !reauthToken->empty()) body["reauth_token"] = *reauthToken;
  return client.post("/company/me/leave", token, std::move(body), std::move(done));
}

core::ApiCall deleteAccount(const core::ApiClient& client, const std::string& token,
                            const std::string& password,
                            const std::optional<std::string>& reauthToken,
                            core::ApiClient::JsonDone done) {
  ordered_json body = ordered_json::object();
  if (reauthToken)
    body["reauth_token"] = *reauthToken;
  else
    body["password"] = password;
  return client.del("/account", token, std::move(body), std::move(done));
}

core::ApiCall changePassword(const core::ApiClient& client, const std::string& token,
                             const std::string& current, const std::string& newPassword,
                             core::ApiClient::JsonDone done) {
  ordered_json body = ordered_json::object();
  body["current_password"] = current;
  body["new_password"] = newPassword;
  return client.post("/change-password", token, std::move(body), std::move(done));
}

core::ApiCall unlinkIdentity(const core::ApiClient& client, const std::string& token,
                             std::int64_t id, core::ApiClient::JsonDone done) {
  return client.del("/users/me/identities/" + std::to_string(id), token, std::nullopt,
                    std::move(done));
}

core::ApiCall completeIdentityLink(const core::ApiClient& client, const std::string& token,
                                   const BrowserHandoff& handoff, core::ApiClient::JsonDone done) {
  ordered_json body = ordered_json::object();
  body["handoff_code"] = handoff.handoffCode;
  body["code_verifier"] = handoff.codeVerifier;
  return client.post("/users/me/identities/complete", token, std::move(body), std::move(done));
}

}  // namespace account
