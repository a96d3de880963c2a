#pragma once
// Proof Key for Code Exchange (RFC 7636): the secret verifier that stays on this device and the
// S256 challenge the server sees first; and the token rule the installation id shares.

#include <optional>
#include <string>
#include <string_view>

#include "platform/failure.h"

namespace account {

// 64 bytes from getrandom(2), base64url without "=": 86 characters.
platform::Result<std::string> pkceVerifier();
// SHA-256 of the verifier's bytes, base64url without "=": 43 characters.
std::string pkceChallenge(std::string_view verifier);
// 32 to 128 characters of A-Z, a-z, 0-9, "_" and "-".
bool isValidPkceVerifier(std::optional<std::string_view> text);

}  // namespace account
