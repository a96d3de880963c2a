#include "core/server/region_registry.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "core/build_config.h"
#include "core/rest/api_client.h"
#include "core/rest/server_base_url.h"
#include "core/server_address.h"
#include "platform/json_worker.h"

namespace core {
namespace {

std::string trimmed(std::string_view text) { return std::string(common::trimAscii(text)); }

constexpr std::array<std::string_view, 4> kNameLanguages = {"en", "ms", "zh", "zh_Hant"};

// A missing key or null counts as empty text.
std::string textForm(const nlohmann::json& map, const char* key) {
  return common::memberText(map, key).value_or("");
}

bool validRegionCode(const std::string& code) {
  if (code.size() < 2 || code.size() > 32) return false;
  if (code[0] < 'a' || code[0] > 'z') return false;
  return std::all_of(code.begin() + 1, code.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string hostOf(const std::string& address) {
  GUri* uri = g_uri_parse(address.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!uri) return {};
  std::string host = g_uri_get_host(uri) ? g_uri_get_host(uri) : "";
  g_uri_unref(uri);
  return host;
}

std::vector<std::string> baseUrlsOf(const std::vector<ServerRegion>& regions) {
  std::vector<std::string> out;
  out.reserve(regions.size());
  for (const auto& region : regions) out.push_back(region.baseUrl);
  return out;
}

// A sorted list cut to kMaxRegions; what is left out is logged.
void keepFirstRegions(std::vector<ServerRegion>& regions) {
  if (regions.size() <= kMaxRegions) return;
  common::logDebug("The region registry lists " + std::to_string(regions.size()) +
                   " regions: the first " + std::to_string(kMaxRegions) +
                   " by sort order are used, the rest from " + regions[kMaxRegions].regionCode +
                   " on are left out");
  regions.resize(kMaxRegions);
}

void installRegistry(ServerConfig& config, std::vector<ServerRegion> registry) {
  setTrustedServerAddresses(baseUrlsOf(registry));
  config.update([&](ServerConfig::Fields& f) { f.registry = std::move(registry); });
}

}  // namespace

platform::Result<std::optional<ServerRegion>> readServerRegion(const nlohmann::json& map) {
  if (!map.is_object()) return std::optional<ServerRegion>();
  ServerRegion region;
  if (const auto it = map.find("sort_order"); it != map.end() && !it->is_null()) {
    if (!it->is_number())
      return std::unexpected(platform::Failure::plain("sort_order is not a number"));
    const double value = it->get<double>();
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    region.sortOrder = static_cast<int>(std::clamp(std::trunc(value), kMin, kMax));
  }
  region.regionCode = trimmed(textForm(map, "region_code"));
  std::transform(region.regionCode.begin(), region.regionCode.end(), region.regionCode.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (!validRegionCode(region.regionCode)) return std::optional<ServerRegion>();
  region.displayName = trimmed(textForm(map, "display_name"));
  if (region.displayName.empty()) return std::optional<ServerRegion>();
  region.baseUrl = normalizeServerBaseUrl(textForm(map, "base_url"));
  if (!isHttpsRootAddress(region.baseUrl)) return std::optional<ServerRegion>();
  if (const auto names = map.find("display_names"); names != map.end() && names->is_object()) {
    for (const auto& [key, value] : names->items()) {
      auto language = trimmed(key);
      auto name = trimmed(common::textForm(value).value_or(""));
      if (name.empty() ||
          std::find(kNameLanguages.begin(), kNameLanguages.end(), language) == kNameLanguages.end())
        continue;
      region.displayNames[std::move(language)] = std::move(name);
    }
  }
  region.displayNames.try_emplace("en", region.displayName);
  region.isDefault = common::flagOr(map, "is_default", false);
  region.companyList = common::flagOr(map, "company_list", false);
  return std::optional(std::move(region));
}

nlohmann::ordered_json serverRegionJson(const ServerRegion& region) {
  nlohmann::ordered_json names = nlohmann::ordered_json::object();
  for (const auto& [language, name] : region.displayNames) names[language] = name;
  nlohmann::ordered_json out = {
      {"region_code", region.regionCode}, {"display_name", region.displayName},
      {"display_names", names},           {"base_url", region.baseUrl},
      {"is_default", region.isDefault},   {"sort_order", region.sortOrder}};
  if (region.companyList) out["company_list"] = true;
  return out;
}

void sortRegions(std::vector<ServerRegion>& regions) {
  std::stable_sort(regions.begin(), regions.end(), [](const auto& a, const auto& b) {
    if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
    return a.displayName < b.displayName;  // UTF-8 bytes order as code points do
  });
}

platform::Result<std::vector<ServerRegion>> readRegionList(const nlohmann::json& list) {
  if (!list.is_array()) return std::unexpected(platform::Failure::plain("not a JSON list"));
  std::vector<ServerRegion> regions;
  for (const auto& element : list) {
    if (!element.is_object())
      return std::unexpected(platform::Failure::plain("a region is not a JSON object"));
    auto region = readServerRegion(element);
    if (!region) return std::unexpected(std::move(region.error()));
    if (*region) regions.push_back(std::move(**region));
  }
  return regions;
}

std::vector<ServerRegion> addCompanyHomeRegion(std::vector<ServerRegion> regions) {
  if (std::any_of(regions.begin(), regions.end(), [](const auto& r) { return r.companyList; }))
    return regions;
  std::string home(defaultServerBaseUrl());
  while (!home.empty() && home.back() == '/') home.pop_back();
  if (std::any_of(regions.begin(), regions.end(), [&](const auto& r) { return r.baseUrl == home; }))
    return regions;
  const auto entry = readServerRegion({{"region_code", kCompanyHomeCode},
                                       {"display_name", hostOf(home)},
                                       {"base_url", home},
                                       {"is_default", true},
                                       {"sort_order", -1}});
  if (!entry || !*entry) return regions;
  regions.insert(regions.begin(), std::move(**entry));
  return regions;
}

bool loadCachedRegionRegistry(ServerConfig& config, const platform::PreferenceStore& preferences) {
  const auto stored = preferences.get(kRegionRegistryKey);
  if (!stored || !stored->is_string() || stored->get_ref<const std::string&>().empty())
    return false;
  auto parsed = platform::parseJson(stored->get_ref<const std::string&>());
  if (!parsed || !parsed->is_array()) return false;
  auto regions = readRegionList(*parsed);
  if (!regions || regions->empty()) return false;
  // The stored order stands: the cache was written sorted (by an older build maybe uncut).
  keepFirstRegions(*regions);
  installRegistry(config, addCompanyHomeRegion(std::move(*regions)));
  return true;
}

RegionRegistryLoad::RegionRegistryLoad(ServerConfig& config, platform::PreferenceStore& preferences,
                                       platform::HttpClient& http, std::function<void(bool)> done)
    : config_(config), preferences_(preferences), http_(http), done_(std::move(done)) {
  auto add = [this](std::string address) {
    address = normalizeServerBaseUrl(address);
    if (std::find(candidates_.begin(), candidates_.end(), address) == candidates_.end())
      candidates_.push_back(std::move(address));
  };
  add(currentServerBaseUrl());
  add(std::string(defaultServerBaseUrl()));
  for (const auto& region : config_.fields().registry) add(region.baseUrl);
  tryNext();
}

void RegionRegistryLoad::tryNext() {
  if (next_ >= candidates_.size()) {
    // Every address failed: registry, trusted set and cache stay as they were.
    if (auto done = std::exchange(done_, nullptr)) done(false);
    return;
  }
  const auto address = candidates_[next_++];
  platform::HttpRequest request;
  request.url =
      buildRequestUrl(address, "/app-regions", {{"site", std::string(buildSiteAddress())}});
  request.timeout = kRegistryTimeLimit;
  request.maxBodyBytes = kRegistryBodyLimit;
  request_ = http_.send(std::move(request),
                        [this, address](platform::Result<platform::HttpResponse> response) {
                          answered(address, std::move(response));
                        });
}

void RegionRegistryLoad::answered(const std::string& address,
                                  platform::Result<platform::HttpResponse> response) {
  auto fail = [&](const std::string& error) {
    common::logDebug("API server registry load failed for " + address + ": " + error);
    tryNext();
  };
  if (!response) {
    if (response.error().kind == platform::Failure::Kind::Untrusted) certificateRefused_ = true;
    return fail(response.error().message);
  }
  if (response->status < 200 || response->status > 299) return tryNext();
  auto text = response->text();
  if (!text) return fail(text.error().message);
  auto parsed = platform::parseJson(*text);
  if (!parsed) return fail(parsed.error().message);
  if (!parsed->is_array()) return tryNext();
  auto regions = readRegionList(*parsed);
  if (!regions) return fail(regions.error().message);
  if (regions->empty()) return tryNext();
  sortRegions(*regions);
  keepFirstRegions(*regions);
  nlohmann::ordered_json cache = nlohmann::ordered_json::array();
  for (const auto& region : *regions) cache.push_back(serverRegionJson(region));
  preferences_.set(std::string(kRegionRegistryKey), cache.dump());
  installRegistry(config_, addCompanyHomeRegion(std::move(*regions)));
  if (auto done = std::exchange(done_, nullptr)) done(true);
}

const ServerRegion* findRegionByCode(const ServerConfig& config,
                                     const std::optional<std::string>& code) {
  if (!code) return nullptr;
  for (const auto& region : config.fields().registry)
    if (region.regionCode == *code) return &region;
  return nullptr;
}

const ServerRegion* findRegionByBaseUrl(const ServerConfig& config, std::string_view address) {
  const auto normal = normalizeServerBaseUrl(address);
  for (const auto& region : config.fields().registry)
    if (region.baseUrl == normal) return &region;
  return nullptr;
}

std::string regionDisplayName(const ServerRegion& region, const common::Locale& locale) {
  const auto& names = region.displayNames;
  for (const auto& key : {common::localeTag(locale), locale.language, std::string("en")}) {
    if (auto it = names.find(key); it != names.end() && !it->second.empty()) return it->second;
  }
  return region.displayName;
}

}  // namespace core
