#include "core/build_config.h"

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
  static const std::string value = normalizeServerBaseUrl(VANTYR_FUTURES_REST_URL);
  return value;
}

}  // namespace core
