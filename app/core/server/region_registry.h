#pragma once
// The region registry: reading and writing ServerRegion records by the reader's rules, the
// registry order, the company home entry, the loads from the server (/app-regions, 4 s per
// address, tried at every known address in turn) and from the preference cache, and lookups.
// A load replaces the registry and the trusted server addresses together. Main-loop thread.

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/states/locale.h"
#include "core/server/server_config.h"
#include "core/server/server_region.h"
#include "platform/failure.h"
#include "platform/net/http_client.h"
#include "platform/storage/preference_store.h"

namespace core {

inline constexpr std::string_view kRegionRegistryKey = "server_region_registry_v1";
inline constexpr std::chrono::milliseconds kRegistryTimeLimit{4000};
inline constexpr std::size_t kRegistryBodyLimit = 512 * 1024;
// The most regions kept: each is probed at start, all at once, so the choice stays within one
// probe's time limit whatever the list holds. The first by sort order are kept.
inline constexpr std::size_t kMaxRegions = 32;
inline constexpr std::string_view kCompanyHomeCode = "company_home";

// None when the map breaks a rule (the entry is dropped); a failure only for a `sort_order`
// that is neither a number nor missing or null, which makes the whole list unreadable.
platform::Result<std::optional<ServerRegion>> readServerRegion(const nlohmann::json& map);
// The keys in their fixed order; `company_list` only when set.
nlohmann::ordered_json serverRegionJson(const ServerRegion& region);

// Ascending sort order; equal ones by display name in code-unit order. Stable.
void sortRegions(std::vector<ServerRegion>& regions);
// Every element read (a non-object element or a bad sort order fails the list), broken ones
// dropped, in the given order.
platform::Result<std::vector<ServerRegion>> readRegionList(const nlohmann::json& list);
// The first kMaxRegions by the registry order of a JSON list read as a stream, so no more are
// held however long it is; `listed` counts every usable region seen. A text that ends early or
// goes wrong after some elements (a body cut at its size limit) keeps the regions read before,
// and is not `complete`. Fails as readRegionList does, and when the text starts no list.
struct RegionListStart {
  std::vector<ServerRegion> regions;
  std::size_t listed = 0;
  bool complete = true;
};
platform::Result<RegionListStart> readFirstRegions(std::string_view text);
// The company home entry in front, unless a region is of a company's own list or already is
// the build's server.
std::vector<ServerRegion> addCompanyHomeRegion(std::vector<ServerRegion> regions);

// The cache into the registry (with the home entry as the rules ask); false when it is missing
// or unusable. Never writes the cache.
bool loadCachedRegionRegistry(ServerConfig& config, const platform::PreferenceStore& preferences);

// Asks every candidate address in turn (the current server, the default one, then every
// registry address), one at a time; on the first usable answer replaces the registry and the
// trusted set, rewrites the cache and reports true; false when every address failed. `done`
// does not run once the returned handle is gone.
class RegionRegistryLoad {
 public:
  RegionRegistryLoad(ServerConfig& config, platform::PreferenceStore& preferences,
                     platform::HttpClient& http, std::function<void(bool loaded)> done);
  RegionRegistryLoad(const RegionRegistryLoad&) = delete;
  RegionRegistryLoad& operator=(const RegionRegistryLoad&) = delete;
  // Some address refused for its TLS certificate.
  bool certificateRefused() const { return certificateRefused_; }

 private:
  void tryNext();
  void answered(const std::string& address, platform::Result<platform::HttpResponse> response);

  ServerConfig& config_;
  platform::PreferenceStore& preferences_;
  platform::HttpClient& http_;
  std::function<void(bool)> done_;
  std::vector<std::string> candidates_;
  size_t next_ = 0;
  bool certificateRefused_ = false;
  platform::RequestHandle request_;
};

const ServerRegion* findRegionByCode(const ServerConfig& config,
                                     const std::optional<std::string>& code);
const ServerRegion* findRegionByBaseUrl(const ServerConfig& config, std::string_view address);
inline bool hasRegions(const ServerConfig& config) { return !config.fields().registry.empty(); }
// The name for the user's language: by tag, then language, then "en", then display_name.
std::string regionDisplayName(const ServerRegion& region, const common::Locale& locale);

}  // namespace core
