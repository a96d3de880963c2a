/*
 * The sources are tried in turn, and the first that yields a plausible zone name ends the search;
 * one that is present but unusable falls through to the next instead of failing. looksLikeZoneName
 * is the shared gate that every name taken from a source passes, and only the fixed "UTC" fallback
 * bypasses it. The gate judges shape alone, so a well-formed name that no zone database holds is
 * returned as well.
 */
#include "plugins/timezone/time_zone_resolution.h"

namespace plugins {
namespace {

std::string_view trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::string> fromTzVariable(std::string_view value) {
  value = trim(value);
  // The colon goes before the test for an absolute path, so ":/usr/share/zoneinfo/Asia/Tokyo"
  // gives "Asia/Tokyo" and ":UTC" gives "UTC".
  if (!value.empty() && value.front() == ':') value = trim(value.substr(1));
  if (value.empty()) return std::nullopt;
  if (value.front() == '/') return zoneFromZoneinfoPath(value);
  if (!looksLikeZoneName(value)) return std::nullopt;  // a POSIX rule such as "<+03>-3"
  return std::string(value);
}

}  // namespace

bool looksLikeZoneName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name.front() == '/' || name.back() == '/') return false;
  if (name.find("..") != std::string_view::npos || name.find("//") != std::string_view::npos)
    return false;
  for (char c : name) {
    const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') || c == '/' || c == '_' || c == '-' || c == '+';
    if (!allowed) return false;
  }
  // A zone name starts with a letter; "-3" or "+0100" are offsets, not names.
  return (name.front() >= 'A' && name.front() <= 'Z') ||
         (name.front() >= 'a' && name.front() <= 'z');
}

std::optional<std::string> zoneFromZoneinfoPath(std::string_view path) {
  constexpr std::string_view kMarker = "zoneinfo/";
  const auto at = path.rfind(kMarker);
  // The marker must begin a path component: "/x/myzoneinfo/UTC" is rejected for the 'y' before it,
  // while a relative "../usr/share/zoneinfo/UTC" passes.
  if (at == std::string_view::npos || (at > 0 && path[at - 1] != '/')) return std::nullopt;
  std::string_view zone = path.substr(at + kMarker.size());
  // The posix/ and right/ trees hold the same zones under the same names.
  for (std::string_view tree : {"posix/", "right/"}) {
    if (zone.substr(0, tree.size()) == tree) {
      zone.remove_prefix(tree.size());
      break;
    }
  }
  if (!looksLikeZoneName(zone)) return std::nullopt;
  return std::string(zone);
}

std::string resolveTimeZoneName(const TimeZoneSources& sources) {
  if (sources.tzVariable) {
    if (auto zone = fromTzVariable(*sources.tzVariable)) return *zone;
  }
  if (sources.localtimeLink) {
    if (auto zone = zoneFromZoneinfoPath(trim(*sources.localtimeLink))) return *zone;
  }
  if (sources.timezoneFile) {
    std::string_view text = *sources.timezoneFile;
    // Without a newline this is npos, and substr then takes the whole text.
    const auto newline = text.find('\n');
    const std::string_view firstLine = trim(text.substr(0, newline));
    if (looksLikeZoneName(firstLine)) return std::string(firstLine);
  }
  return "UTC";
}

}  // namespace plugins
