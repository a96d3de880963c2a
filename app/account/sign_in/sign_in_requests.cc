/*
 * Gathers the device facts, then sends a sign-in or join request that carries them.
 * withDeviceContext hands the facts to a send step, and postLogin and joinExistingCompany take
 * them as an argument for the body. Both return the call's handle to the caller; nothing is kept
 * here between requests.
 */
#include "account/sign_in/sign_in_requests.h"

#include <utility>

namespace account {

void withDeviceContext(const DeviceContextSource& source, std::weak_ptr<void> alive,
                       std::function<void(const nlohmann::ordered_json&)> send,
                       std::function<void(platform::Failure)> failed) {
  // Without a source, send runs before this function returns; with one, it waits for the source to
  // answer.
  if (!source) {
    send(nlohmann::ordered_json::object());
    return;
  }
  source([alive, send = std::move(send),
          failed = std::move(failed)](platform::Result<nlohmann::ordered_json> context) {
    // Checked before either callback, since both may refer to an owner that went away while the
    // facts were gathered.
    if (alive.expired()) return;
    if (context)
      send(*context);
    else
      failed(std::move(context.error()));
  });
}

nlohmann::ordered_json loginBody(const std::string& email, const std::string& password,
                                 const std::string& localeTag,
                                 const nlohmann::ordered_json& deviceContext) {
  // The order of these assignments is the order in the body. A plain nlohmann::json would sort the
  // keys and put device_context before email.
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["email"] = email;
  body["password"] = password;
  body["locale"] = localeTag;
  body["device_context"] = deviceContext;
  return body;
}

core::ApiCall postLogin(const core::ApiClient& client, const std::string& email,
                        const std::string& password, const std::string& localeTag,
                        const nlohmann::ordered_json& deviceContext,
                        core::ApiClient::JsonDone done) {
  return client.call({.method = "POST",
                      .path = "/login",
                      .headers = core::preSignInHeaders(),
                      .body = loginBody(email, password, localeTag, deviceContext)},
                     std::move(done));
}

core::ApiCall joinExistingCompany(const core::ApiClient& client, const std::string& joinToken,
                                  const nlohmann::ordered_json& deviceContext,
                                  core::ApiClient::JsonDone done) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["join_token"] = joinToken;
  body["device_context"] = deviceContext;
  return client.call({.method = "POST",
                      .path = "/company-join/existing",
                      .headers = core::preSignInHeaders(),
                      .body = std::move(body)},
                     std::move(done));
}

}  // namespace account
