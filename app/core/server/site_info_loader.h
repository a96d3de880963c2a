#pragma once
// Where the site information comes from: the preference cache "company_site_info_v4" (eleven
// texts in key order, awaited at start) and /app-site-info (refreshed at every start, not
// awaited), whose answer also names the site's languages for the locale state.
// Main-loop thread only.

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/states/locale_state.h"
#include "core/rest/api_client.h"
#include "core/server/site_info_state.h"
#include "platform/failure.h"
#include "platform/storage/preference_store.h"

namespace core {

inline constexpr std::string_view kSiteInfoCacheKey = "company_site_info_v4";

// The cache into the state when it holds exactly eleven texts; otherwise nothing.
void loadCachedSiteInfo(SiteInfoState& state, const platform::PreferenceStore& preferences);
// The answer becomes the site information and the cache, then the listeners are told.
void saveSiteInfo(SiteInfoState& state, platform::PreferenceStore& preferences,
                  const nlohmann::json& map);
// GET /app-site-info?site=<build site>, no token; the JSON object or the failure.
[[nodiscard]] ApiCall fetchSiteInfo(const ApiClient& client,
                                    std::function<void(platform::Result<nlohmann::json>)> done);
// The site's languages and default from the answer (none when it names no languages); a
// "languages" that is not a list is a failure.
struct SiteLanguages {
  std::vector<std::string> languages;
  std::string defaultLanguage;
};
platform::Result<std::optional<SiteLanguages>> siteLanguagesOf(const nlohmann::json& answer);

// Fetch, save, hand the languages on. Never fails: a failure is logged as "Unable to load the
// company site info: " and the cached information stays. `done` (optional) runs at the end,
// only while the state lives.
void loadSiteInfoAtStart(const ApiClient& client, SiteInfoState& state,
                         platform::PreferenceStore& preferences, common::LocaleState& locale,
                         std::function<void()> done = {});

}  // namespace core
