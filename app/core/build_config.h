#pragma once
// The values fixed when the client is built (CMake cache variables BASE_URL, SITE_ADDRESS,
// CORPORATION_ID and BUILD_NUMBER, and the project's version). Nothing read at run time changes
// them.

#include <string>
#include <string_view>

namespace core {

// The server the build is made for, without a trailing "/"; the fallback of every REST caller.
std::string_view defaultServerBaseUrl();
// The site (installation) the build belongs to.
std::string_view buildSiteAddress();
// The corporation id of the build's own company.
std::string_view buildCorporationId();
// The exchange's USD-M futures REST address the build reads market data from (FUTURES_REST_URL,
// checked by resolveFuturesRestBaseUrl), without a trailing "/".
std::string_view futuresRestBaseUrl();
// The application's version ("1.0.0") and build number, as the device context sends them and the
// settings hub shows them.
std::string_view appVersion();
std::string_view appBuildNumber();

// The futures REST base when no other may be used.
inline constexpr std::string_view kDefaultFuturesRestBaseUrl = "https://fapi.binance.com";
// The configured address trimmed and without trailing "/"; the default when it names the
// exchange's spot host (the futures host's name holds it too) or holds "/api/", so neither a
// spot address nor the service's own API can become the futures base.
std::string resolveFuturesRestBaseUrl(std::string_view configured);

}  // namespace core
