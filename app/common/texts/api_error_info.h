#pragma once
// Reads a failure back for the localiser: the server's code, message and params when it
// names a code, and the plain text of anything else.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/failure.h"

namespace texts {

struct ApiErrorInfo {
  std::string code;
  std::optional<std::string> message;
  nlohmann::json params = nlohmann::json::object();
};

// A Kind::Api failure with a code gives its record. The network kinds give the codes the REST
// client reports them with: "request_timeout" for a time-out, "network_unavailable" else.
std::optional<ApiErrorInfo> apiErrorInfoOf(const platform::Failure& failure);
// An object with a non-empty text "code", else the object under "error" or "message_info".
std::optional<ApiErrorInfo> apiErrorInfoOf(const nlohmann::json& value);

// The text of a failure without its first "Exception: " prefix, trimmed; a plain failure that
// carries only a status gives the status digits.
std::string errorText(const platform::Failure& failure);
std::string errorText(std::string_view text);
std::string errorTextOfJson(const nlohmann::json& value);

}  // namespace texts
