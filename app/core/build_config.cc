/*
 * Hands out the build's constants as string views. The two base addresses are normalised on first
 * use and kept in function-local statics, so their views stay valid after the call returns.
 */
#include "core/build_config.h"

#include <algorithm>
#include <string>

#include "core/server_address.h"

namespace core {

std::string_view defaultServerBaseUrl() {
  static const std::string value = normalizeServerBaseUrl(VANTYR_BASE_URL);
  return value;
}

std::string_view buildSiteAddress() { return VANTYR_SITE_ADDRESS; }

std::string_view buildCorporationId() { return VANTYR_CORPORATION_ID; }

std::string_view appVersion() { return VANTYR_APP_VERSION; }

std::string_view appBuildNumber() { return VANTYR_APP_BUILD; }

std::string_view futuresRestBaseUrl() {
  static const std::string value = resolveFuturesRestBaseUrl(VANTYR_FUTURES_REST_URL);
  return value;
}

std::string resolveFuturesRestBaseUrl(std::string_view configured) {
  std::string value = normalizeServerBaseUrl(configured);
  std::string lowered = value;
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  if (lowered.find("api.binance.com") != std::string::npos ||
      lowered.find("/api/") != std::string::npos)
    return std::string(kDefaultFuturesRestBaseUrl);
  return value;
}

}  // namespace core
