#pragma once
// The two-factor requests: a code (authenticator or recovery, always "code") for a sign-in that
// needs a second factor, and the first code of an enrolment, before sign-in or from the profile.
// The code lives only in the request.

#include <string>

#include <nlohmann/json.hpp>

#include "core/rest/api_client.h"
#include "core/session/session_api.h"

namespace account {

// POST /totp/verify: "email", "code", "challenge_token", "device_context", with the X-App
// headers.
[[nodiscard]] core::ApiCall verifyTotp(const core::ApiClient& client, const std::string& email,
                                       const std::string& code, const std::string& challengeToken,
                                       const nlohmann::ordered_json& deviceContext,
                                       core::ApiClient::JsonDone done);

// POST /totp/setup/confirm: "code", "challenge_token" (the setup token), "device_context".
[[nodiscard]] core::ApiCall confirmTotpSetup(const core::ApiClient& client, const std::string& code,
                                             const std::string& setupToken,
                                             const nlohmann::ordered_json& deviceContext,
                                             core::ApiClient::JsonDone done);

// POST /profile/totp/confirm: "code", on the session.
[[nodiscard]] core::ApiCall confirmProfileTotp(const core::SessionApi& api, const std::string& code,
                                               core::ApiClient::JsonDone done);

}  // namespace account
