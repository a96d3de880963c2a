/*
 * Makes the secret verifier and derives from it the challenge that can be shown to the server.
 */
#include "account/sign_in/pkce.h"

#include <glib.h>

#include <array>

#include "core/session/device_context.h"
#include "platform/secure_random.h"

namespace account {

// 64 bytes are 21 groups of three (84 characters) plus one byte (2 more): 86.
platform::Result<std::string> pkceVerifier() { return platform::secureRandomBase64Url(64); }

std::string pkceChallenge(std::string_view verifier) {
  GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(checksum, reinterpret_cast<const guchar*>(verifier.data()),
                    static_cast<gssize>(verifier.size()));
  std::array<unsigned char, 32> digest{};
  gsize length = digest.size();
  // `length` goes in as the buffer's size and comes back as the bytes written.
  g_checksum_get_digest(checksum, digest.data(), &length);
  g_checksum_free(checksum);
  return platform::base64UrlNoPadding(digest);
}

bool isValidPkceVerifier(std::optional<std::string_view> text) {
  // The same token rule as the installation id's.
  return text && core::isValidInstallationId(*text);
}

}  // namespace account
