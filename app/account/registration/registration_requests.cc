/*
 * Builds the JSON bodies for registration and company join and posts them. The three public posts
 * share postPreSignIn, which adds the pre-sign-in headers, so a new request of this kind should go
 * through it too. Each returns the call to its caller and hands the completion callback on
 * unchanged.
 */
#include "account/registration/registration_requests.h"

#include <utility>

namespace account {
namespace {

core::ApiCall postPreSignIn(const core::ApiClient& client, std::string path,
                            nlohmann::ordered_json body, core::ApiClient::JsonDone done) {
  // Designated initializers must follow the declaration order of the request's fields.
  return client.call({.method = "POST",
                      .path = std::move(path),
                      .headers = core::preSignInHeaders(),
                      .body = std::move(body)},
                     std::move(done));
}

}  // namespace

nlohmann::ordered_json registerBody(const NewAccount& account,
                                    const nlohmann::ordered_json& deviceContext) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  // Without a token the key is left out altogether, not sent as null. With one it comes first,
  // because ordered_json keeps the order of insertion.
  if (account.joinToken) body["company_join_token"] = *account.joinToken;
  body["email"] = account.email;
  body["name"] = account.name;
  body["password"] = account.password;
  body["timezone"] = account.timeZone;
  body["locale"] = account.localeTag;
  // The context is nested as one value, so its keys cannot collide with those of the account; an
  // empty map is still sent.
  body["device_context"] = deviceContext;
  return body;
}

core::ApiCall postRegister(const core::ApiClient& client, const NewAccount& account,
                           const nlohmann::ordered_json& deviceContext,
                           core::ApiClient::JsonDone done) {
  return postPreSignIn(client, "/register", registerBody(account, deviceContext), std::move(done));
}

core::ApiCall postCompanyJoinStart(const core::ApiClient& client, const std::string& email,
                                   const std::string& localeTag, core::ApiClient::JsonDone done) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["email"] = email;
  body["locale"] = localeTag;
  return postPreSignIn(client, "/company-join/start", std::move(body), std::move(done));
}

core::ApiCall postCompanyJoinVerify(const core::ApiClient& client, const std::string& email,
                                    const std::string& code, core::ApiClient::JsonDone done) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["email"] = email;
  body["code"] = code;
  return postPreSignIn(client, "/company-join/verify", std::move(body), std::move(done));
}

}  // namespace account
