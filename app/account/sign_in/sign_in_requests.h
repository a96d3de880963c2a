#pragma once
// The sign-in and account requests. Their bodies keep their keys in the order they were
// written, because these requests promise the server that order; they go through the REST
// client like every other request.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/rest/api_client.h"
#include "platform/failure.h"

namespace account {

// The device facts sent with each sign-in request, built afresh per request.
using DeviceContextSource =
    std::function<void(std::function<void(platform::Result<nlohmann::ordered_json>)>)>;

// Gets the device facts (an empty map without a source), then sends; a failure of the facts
// ends as the request's would. Nothing runs once `alive` has expired.
void withDeviceContext(const DeviceContextSource& source, std::weak_ptr<void> alive,
                       std::function<void(const nlohmann::ordered_json&)> send,
                       std::function<void(platform::Failure)> failed);

// "email", "password", "locale", "device_context", in that order.
nlohmann::ordered_json loginBody(const std::string& email, const std::string& password,
                                 const std::string& localeTag,
                                 const nlohmann::ordered_json& deviceContext);

// POST /login with the build's X-App headers. The password lives only in the request.
[[nodiscard]] core::ApiCall postLogin(const core::ApiClient& client, const std::string& email,
                                      const std::string& password, const std::string& localeTag,
                                      const nlohmann::ordered_json& deviceContext,
                                      core::ApiClient::JsonDone done);

// POST /company-join/existing: "join_token", "device_context", with the X-App headers.
[[nodiscard]] core::ApiCall joinExistingCompany(const core::ApiClient& client,
                                                const std::string& joinToken,
                                                const nlohmann::ordered_json& deviceContext,
                                                core::ApiClient::JsonDone done);

}  // namespace account
