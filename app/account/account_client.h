#pragma once
// The REST sender of the sign-in and account requests. Unlike ApiClient it keeps a JSON body's
// keys in the order they were written, because these requests promise the server that order.
// Status, failure classification and body decoding are ApiClient's. Main-loop thread only; a
// dropped handle never calls back.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/failure.h"
#include "platform/http_client.h"

namespace account {

// The device facts sent with each sign-in request, built afresh per request.
using DeviceContextSource =
    std::function<void(std::function<void(platform::Result<nlohmann::ordered_json>)>)>;

class AccountClient {
 public:
  using JsonDone = std::function<void(platform::Result<nlohmann::json>)>;

  // On the process-wide HTTP client.
  AccountClient();
  explicit AccountClient(std::shared_ptr<platform::HttpClient> http);

  // POST `path` on the chosen server: "Content-Type: application/json", then "Authorization:
  // Bearer <token>" when a token is given, then `extraHeaders`. Only 2xx with a JSON object
  // succeeds.
  [[nodiscard]] platform::RequestHandle postAccountJson(
      const std::string& path, const nlohmann::ordered_json& body,
      const std::optional<std::string>& bearerToken, const platform::HttpHeaders& extraHeaders,
      JsonDone done) const;

 private:
  std::shared_ptr<platform::HttpClient> http_;
};

// "email", "password", "locale", "device_context", in that order.
nlohmann::ordered_json loginBody(const std::string& email, const std::string& password,
                                 const std::string& localeTag,
                                 const nlohmann::ordered_json& deviceContext);

// POST /login with the build's X-App headers. The password lives only in the request.
[[nodiscard]] platform::RequestHandle postLogin(const AccountClient& client,
                                                const std::string& email,
                                                const std::string& password,
                                                const std::string& localeTag,
                                                const nlohmann::ordered_json& deviceContext,
                                                AccountClient::JsonDone done);

// POST /company-join/existing: "join_token", "device_context", with the X-App headers.
[[nodiscard]] platform::RequestHandle joinExistingCompany(
    const AccountClient& client, const std::string& joinToken,
    const nlohmann::ordered_json& deviceContext, AccountClient::JsonDone done);

}  // namespace account
