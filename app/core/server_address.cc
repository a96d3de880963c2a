/*
 * Server address texts are brought to their normal form and judged here, with GLib's GUri doing
 * the parsing. The two tests differ in what they refuse: the https-root test turns down user
 * information, a path, a query or a fragment, while the build check lets those pass but refuses
 * hosts that lead back to this device. The start-up check wraps the validator's text in its error
 * type. No state is kept between calls.
 */
#include "core/server_address.h"

#include <arpa/inet.h>
#include <glib.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "common/text_utilities.h"
#include "core/build_config.h"

namespace core {
namespace {

// Gives back the reference g_uri_parse returned; unique_ptr skips the deleter for a null pointer,
// so a failed parse needs no special case.
struct UriDeleter {
  void operator()(GUri* uri) const { g_uri_unref(uri); }
};
using UriHandle = std::unique_ptr<GUri, UriDeleter>;

// The parser's reason is discarded, so callers only see a null handle. A text without a scheme is
// no absolute URI and gives null too.
UriHandle parseUri(const std::string& text) {
  return UriHandle(g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, nullptr));
}

// An IPv4 address in any form the resolver takes (127.1, 0x7f.1, 2130706433 ...): loopback,
// "this network" (0.0.0.0/8 reaches this device on Linux) or link-local.
bool isLocalIpv4(in_addr_t networkOrder) {
  const uint32_t address = ntohl(networkOrder);
  const uint32_t first = address >> 24;
  return first == 127 || first == 0 || (address >> 16) == 0xa9fe;  // 169.254/16
}

// A host written as an address literal that reaches this device or its link.
bool isLocalAddressLiteral(std::string host) {
  // inet_pton refuses a zone suffix, so "fe80::1%eth0" is cut to "fe80::1" first.
  if (auto zone = host.find('%'); zone != std::string::npos) host.resize(zone);
  in_addr v4{};
  // Without a colon it can't be IPv6. inet_aton is used for its short and hexadecimal forms, and
  // it returns 0 for an ordinary name.
  if (host.find(':') == std::string::npos)
    return inet_aton(host.c_str(), &v4) && isLocalIpv4(v4.s_addr);
  in6_addr v6{};
  if (inet_pton(AF_INET6, host.c_str(), &v6) != 1) return false;
  if (IN6_IS_ADDR_V4MAPPED(&v6)) {
    std::memcpy(&v4.s_addr, &v6.s6_addr[12], 4);
    return isLocalIpv4(v4.s_addr);
  }
  return IN6_IS_ADDR_LOOPBACK(&v6) || IN6_IS_ADDR_UNSPECIFIED(&v6) || IN6_IS_ADDR_LINKLOCAL(&v6);
}

// Expects a lower-case host without brackets; GUri has removed them from an IPv6 literal, and the
// validator lowers the case.
bool pointsAtThisDevice(const std::string& host) {
  constexpr std::array<std::string_view, 4> kLocalHosts = {"localhost", "0.0.0.0", "::1",
                                                           "10.0.2.2"};
  return std::find(kLocalHosts.begin(), kLocalHosts.end(), host) != kLocalHosts.end() ||
         host.starts_with("127.") || host.ends_with(".localhost") || isLocalAddressLiteral(host);
}

}  // namespace

std::string normalizeServerBaseUrl(std::string_view address) {
  auto text = common::trimAscii(address);
  while (text.ends_with('/')) text.remove_suffix(1);
  return std::string(text);
}

// The text is not trimmed here, and a single trailing "/" counts as a path, so the address should
// be normalised first. A port is accepted.
bool isHttpsRootAddress(std::string_view address) {
  const auto uri = parseUri(std::string(address));
  if (!uri) return false;
  const char* host = g_uri_get_host(uri.get());
  const char* path = g_uri_get_path(uri.get());
  // GUri returns the scheme in lower case, so "HTTPS" passes as well.
  return std::string_view(g_uri_get_scheme(uri.get())) == "https" && host && *host &&
         !g_uri_get_userinfo(uri.get()) && (!path || !*path) && !g_uri_get_query(uri.get()) &&
         !g_uri_get_fragment(uri.get());
}

std::optional<std::string> validateServerAddress(std::string_view address) {
  // Quotes the address as given, blanks included, although the parse below uses the trimmed text.
  const std::string quoted = "BASE_URL \"" + std::string(address) + "\" ";
  const auto uri = parseUri(std::string(common::trimAscii(address)));
  const char* host = uri ? g_uri_get_host(uri.get()) : nullptr;
  if (!host || !*host) return quoted + "is not a valid server address";
  // The device test comes first: an http address of this device reports the device.
  if (pointsAtThisDevice(common::asciiLower(host))) return quoted + "points at this device";
  // A non-null host implies a parsed URI, so reading the scheme here is valid.
  if (std::string_view(g_uri_get_scheme(uri.get())) != "https")
    return quoted + "is not an HTTPS address";
  return std::nullopt;
}

std::expected<void, ConfigurationError> checkBuildServerAddress(std::string_view address) {
  if (auto message = validateServerAddress(address)) {
    return std::unexpected(ConfigurationError{
        *message +
        ". Release builds must set the build setting BASE_URL to the https address "
        "of the server."});
  }
  return {};
}

}  // namespace core
