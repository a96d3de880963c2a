#include "plugins/url_launcher/url_policy.h"

#include <glib.h>

#include <string>

namespace plugins {

bool isOpenableUrl(std::string_view url) {
  // Spaces and control characters are never part of a well-formed address; refusing them also
  // keeps a handler from reading a second argument out of one.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  const std::string text(url);
  g_autoptr(GError) error = nullptr;
  g_autoptr(GUri) uri = g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, &error);
  if (!uri) return false;
  const char* scheme = g_uri_get_scheme(uri);
  const char* host = g_uri_get_host(uri);
  const char* path = g_uri_get_path(uri);
  if (g_ascii_strcasecmp(scheme, "http") == 0 || g_ascii_strcasecmp(scheme, "https") == 0)
    return host && *host;
  if (g_ascii_strcasecmp(scheme, "mailto") == 0) return (!host || !*host) && path && *path;
  return false;
}

}  // namespace plugins
