/*
 * Builds account POST requests, hands them to core::sendApiRequest and turns the reply into a
 * single JsonDone result. The login and company-join functions only assemble an ordered body;
 * postAccountJson does the rest. A body that cannot be serialised is never sent, but still reports
 * through the same callback.
 */
#include "account/account_client.h"

#include <glib.h>

#include "core/api_client.h"
#include "core/server_base_url.h"

namespace account {

// Passing null makes the other constructor pick the process-wide client.
AccountClient::AccountClient() : AccountClient(nullptr) {}

// A caller's own client is shared, not copied; only null falls back to the common one, so http_ is
// set either way.
AccountClient::AccountClient(std::shared_ptr<platform::HttpClient> http) : http_(std::move(http)) {
  if (!http_) {
    // One session for the process: connections are kept alive between sign-in attempts.
    static const std::shared_ptr<platform::HttpClient> shared = platform::HttpClient::create();
    http_ = shared;
  }
}

platform::RequestHandle AccountClient::postAccountJson(
    const std::string& path, const nlohmann::ordered_json& body,
    const std::optional<std::string>& bearerToken, const platform::HttpHeaders& extraHeaders,
    JsonDone done) const {
  platform::HttpRequest request;
  request.method = "POST";
  // Read now: a server change affects requests built after it, never one in flight.
  request.url = core::buildRequestUrl(core::currentServerBaseUrl(), path);
  request.timeout = core::kRestTimeLimit;
  request.headers.emplace_back("Content-Type", "application/json");
  // The test is for presence, not content: an empty token still adds the header, with nothing
  // after "Bearer ".
  if (bearerToken) request.headers.emplace_back("Authorization", "Bearer " + *bearerToken);
  // Appended, not merged: an extra Content-Type would be a second entry beside the first.
  request.headers.insert(request.headers.end(), extraHeaders.begin(), extraHeaders.end());
  try {
    // Indent -1 gives one compact line. The strict handler throws on invalid UTF-8, such as a lone
    // 0xFF byte in a password, instead of altering it silently.
    request.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
  } catch (const nlohmann::json::exception&) {
    // Delivered on a later turn like every other answer.
    auto* pending = new JsonDone(std::move(done));
    // The source owns the heap copy of the callback: it runs once, G_SOURCE_REMOVE ends it, and
    // the destroy notifier then deletes the copy.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        +[](gpointer data) -> gboolean {
          (*static_cast<JsonDone*>(data))(
              std::unexpected(platform::Failure::plain("The request body is not valid UTF-8")));
          return G_SOURCE_REMOVE;
        },
        pending, +[](gpointer data) { delete static_cast<JsonDone*>(data); });
    return {};
  }
  return core::sendApiRequest(
      *http_, std::move(request),
      [done = std::move(done)](platform::Result<platform::HttpResponse> response) {
        // No HTTP response arrived, so the failure is passed on as it is.
        if (!response) {
          done(std::unexpected(std::move(response.error())));
          return;
        }
        done(core::ApiClient::readAnswer(*response, core::StatusRule::Success2xx,
                                         core::BodyShape::Object));
      });
}

nlohmann::ordered_json loginBody(const std::string& email, const std::string& password,
                                 const std::string& localeTag,
                                 const nlohmann::ordered_json& deviceContext) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  // Insertion order is the order on the wire, so these assignments must not be rearranged.
  body["email"] = email;
  body["password"] = password;
  body["locale"] = localeTag;
  body["device_context"] = deviceContext;
  return body;
}

platform::RequestHandle postLogin(const AccountClient& client, const std::string& email,
                                  const std::string& password, const std::string& localeTag,
                                  const nlohmann::ordered_json& deviceContext,
                                  AccountClient::JsonDone done) {
  return client.postAccountJson("/login", loginBody(email, password, localeTag, deviceContext),
                                std::nullopt, core::preSignInHeaders(), std::move(done));
}

platform::RequestHandle joinExistingCompany(const AccountClient& client,
                                            const std::string& joinToken,
                                            const nlohmann::ordered_json& deviceContext,
                                            AccountClient::JsonDone done) {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["join_token"] = joinToken;
  body["device_context"] = deviceContext;
  // No bearer token is passed: the join token in the body is the only credential set here.
  return client.postAccountJson("/company-join/existing", body, std::nullopt,
                                core::preSignInHeaders(), std::move(done));
}

}  // namespace account
