#pragma once
// What a failed REST answer becomes: an API error when the body names an error code, else a
// plain failure with the server's detail text or the bare status. Both are platform::Failure
// (Kind::Api and Kind::Plain); on the way the unauthorised (401) and lost-company (403
// "tenant_access_denied") hooks fire. Main-loop thread only.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/failure.h"
#include "platform/net/http_client.h"

namespace core {

// The codes the client reports itself, each with no message and empty params.
inline constexpr std::string_view kRequestTimeout = "request_timeout";
inline constexpr std::string_view kNetworkUnavailable = "network_unavailable";
inline constexpr std::string_view kInvalidToken = "invalid_token";
inline constexpr std::string_view kTenantAccessDenied = "tenant_access_denied";

// An API error; an empty message stands for none. `params` is an object (empty when none).
platform::Failure apiError(std::string code, std::optional<std::string> message = std::nullopt,
                           nlohmann::json params = nlohmann::json::object(), int status = 0);
// A plain failure carrying one text.
platform::Failure plainFailure(std::string text, int status = 0);

// The body by the charset rule, parsed as JSON; none when either step fails.
std::optional<nlohmann::json> decodeJsonBody(const platform::HttpResponse& response);

// The failure for an answer whose status the caller found failed. Fires onUnauthorized on 401
// and onTenantAccessDenied on 403 "tenant_access_denied" (each synchronously, once per call).
platform::Failure raiseApiError(const platform::HttpResponse& response);

}  // namespace core
