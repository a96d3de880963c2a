/*
 * Parses a server-sent address with GLib and hands the same text back, not a rebuilt one, when its
 * scheme and host or recipient pass.
 */
#include "common/server_links.h"

#include <glib.h>

namespace common {

std::optional<std::string> openableServerLink(std::string_view address, bool allowMailto) {
  const std::string text(address);
  g_autoptr(GUri) uri = g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!uri) return std::nullopt;
  const char* scheme = g_uri_get_scheme(uri);
  // The scheme is compared without regard to case, so "HTTPS" passes like "https".
  if (g_ascii_strcasecmp(scheme, "https") == 0) {
    const char* host = g_uri_get_host(uri);
    if (!host || !*host) return std::nullopt;
    return text;
  }
  if (allowMailto && g_ascii_strcasecmp(scheme, "mailto") == 0) {
    const char* path = g_uri_get_path(uri);
    if (!path || !*path) return std::nullopt;
    return text;
  }
  return std::nullopt;
}

}  // namespace common
