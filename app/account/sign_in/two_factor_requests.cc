/*
 * Builds the JSON bodies of the two-factor POST requests and returns the running call to whoever
 * asked for it. The two requests used before sign-in go through the plain API client with the
 * pre-sign-in headers and identify the attempt by a token in the body. The profile request goes
 * through the session API instead, so its body needs the code alone. The code is sent exactly as
 * given, so any trimming, upper-casing or length check has to happen before these calls.
 */
#include "account/sign_in/two_factor_requests.h"

#include <utility>

namespace account {

core::ApiCall verifyTotp(const core::ApiClient& client, const std::string& email,
                         const std::string& code, const std::string& challengeToken,
                         const nlohmann::ordered_json& deviceContext,
                         core::ApiClient::JsonDone done) {
  // An ordered object keeps insertion order, so the fields are written as email, code,
  // challenge_token, device_context.
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["email"] = email;
  body["code"] = code;
  body["challenge_token"] = challengeToken;
  body["device_context"] = deviceContext;
  return client.call({.method = "POST",
                      .path = "/totp/verify",
                      .headers = core::preSignInHeaders(),
                      .body = std::move(body)},
                     std::move(done));
}

core::ApiCall confirmTotpSetup(const core::ApiClient& client, const std::string& code,
                               const std::string& setupToken,
                               const nlohmann::ordered_json& deviceContext,
                               core::ApiClient::JsonDone done) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["code"] = code;
  body["challenge_token"] = setupToken;
  body["device_context"] = deviceContext;
  return client.call({.method = "POST",
                      .path = "/totp/setup/confirm",
                      .headers = core::preSignInHeaders(),
                      .body = std::move(body)},
                     std::move(done));
}

core::ApiCall confirmProfileTotp(const core::SessionApi& api, const std::string& code,
                                 core::ApiClient::JsonDone done) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["code"] = code;
  return api.post("/profile/totp/confirm", std::move(body), std::move(done));
}

}  // namespace account
