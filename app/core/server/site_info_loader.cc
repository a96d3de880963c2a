/*
 * Fills the site information from the preference cache and from the server. A server answer goes
 * through saveSiteInfo, which parses it once and gives the same values to the cache and the state,
 * then through siteLanguagesOf for the locale. The cache holds positions instead of keys, so
 * writing and reading both depend on the order of kSiteInfoKeys.
 */
#include "core/server/site_info_loader.h"

#include "common/debug_log.h"
#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "common/texts/api_error_info.h"
#include "core/build_config.h"

namespace core {
namespace {

std::string trimmed(std::string_view text) { return std::string(common::trimAscii(text)); }

}  // namespace

void loadCachedSiteInfo(SiteInfoState& state, const platform::PreferenceStore& preferences) {
  const auto stored = preferences.get(kSiteInfoCacheKey);
  // In a list of another length the positions could not be matched to keys, so the state keeps
  // what it holds.
  if (!stored || !stored->is_array() || stored->size() != kSiteInfoKeys.size()) return;
  SiteInfoMap info;
  for (size_t i = 0; i < info.size(); ++i) {
    const auto& entry = (*stored)[i];
    if (!entry.is_string()) return;  // a list of texts, or nothing
    auto text = trimmed(entry.get_ref<const std::string&>());
    // A cache written before texts were bounded may hold one too long to show.
    if (!text.empty()) info[i] = boundSiteText(i, std::move(text));
  }
  state.replaceSiteInfo(std::move(info));
}

void saveSiteInfo(SiteInfoState& state, platform::PreferenceStore& preferences,
                  const nlohmann::json& map) {
  auto info = parseSiteInfo(map);
  nlohmann::json cache = nlohmann::json::array();
  // Each key gets an entry, even one without a value, so that positions match kSiteInfoKeys and
  // the length check in loadCachedSiteInfo passes.
  for (const auto& value : info) cache.push_back(value.value_or(""));
  preferences.set(std::string(kSiteInfoCacheKey), std::move(cache));
  state.replaceSiteInfo(std::move(info));
}

ApiCall fetchSiteInfo(const ApiClient& client,
                      std::function<void(platform::Result<nlohmann::json>)> done) {
  return client.get("/app-site-info", {}, {{"site", std::string(buildSiteAddress())}},
                    std::move(done));
}

platform::Result<std::optional<SiteLanguages>> siteLanguagesOf(const nlohmann::json& answer) {
  const auto languages = answer.find("languages");
  // A success that holds none, unlike the failure below: the caller then leaves the locale alone
  // and logs nothing.
  if (languages == answer.end()) return std::optional<SiteLanguages>();
  if (!languages->is_array())
    return std::unexpected(platform::Failure::plain("languages is not a list"));
  SiteLanguages out;
  for (const auto& entry : *languages) out.languages.push_back(common::textOrJson(entry));
  // The default applies whenever a list is present: {"languages": []} gives an empty list with
  // "en", not none.
  out.defaultLanguage = common::memberText(answer, "default_language").value_or("en");
  return std::optional(std::move(out));
}

void loadSiteInfoAtStart(const ApiClient& client, SiteInfoState& state,
                         platform::PreferenceStore& preferences, common::LocaleState& locale,
                         std::function<void()> done) {
  // The state dies before the locale and the preferences, so its lifetime guards all three.
  auto call =
      fetchSiteInfo(client, [&state, &preferences, &locale, alive = state.lifetime(),
                             done = std::move(done)](platform::Result<nlohmann::json> answer) {
        if (alive.expired()) return;
        auto fail = [&](const platform::Failure& failure) {
          common::logDebug("Unable to load the company site info: " + texts::errorText(failure));
        };
        if (!answer) {
          fail(answer.error());
        } else {
          // Saved before the languages are read, so a malformed "languages" is logged without
          // costing the site its texts.
          saveSiteInfo(state, preferences, *answer);
          auto languages = siteLanguagesOf(*answer);
          if (!languages)
            fail(languages.error());
          else if (*languages)
            locale.applyCompanyLanguages((*languages)->languages, (*languages)->defaultLanguage);
        }
        // Reached after a failure as well, so the caller can't tell from this call whether the
        // information was refreshed.
        if (done) done();
      });
  call.detach();  // started and not awaited; the guard above drops a late answer
}

}  // namespace core
