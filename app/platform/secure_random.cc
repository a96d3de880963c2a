/*
 * Fills a buffer from the kernel's random source and rewrites GLib's standard base64 of it into
 * the URL alphabet.
 */
#include "platform/secure_random.h"

#include <glib.h>
#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace platform {

std::string base64UrlNoPadding(std::span<const unsigned char> bytes) {
  std::unique_ptr<gchar, decltype(&g_free)> encoded(g_base64_encode(bytes.data(), bytes.size()),
                                                    g_free);
  std::string out;
  // Three bytes become four characters, so 16 bytes encode to 24 with two "=" at the end, and 22
  // are kept.
  for (const char* c = encoded.get(); *c; ++c) {
    if (*c == '=') continue;
    out += *c == '+' ? '-' : *c == '/' ? '_' : *c;
  }
  return out;
}

Result<std::string> secureRandomBase64Url(size_t count) {
  std::vector<unsigned char> bytes(count);
  size_t filled = 0;
  while (filled < bytes.size()) {
    // A call may deliver fewer bytes than asked, so each round asks only for the rest.
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(
          Failure::plain(std::string("no secure random bytes: ") + std::strerror(errno)));
    }
    filled += static_cast<size_t>(got);
  }
  auto out = base64UrlNoPadding(bytes);
  std::memset(bytes.data(), 0, bytes.size());
  return out;
}

}  // namespace platform
