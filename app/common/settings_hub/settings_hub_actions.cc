/*
 * Turns the session, locale and site information into the plain inputs of the hub's rows, sends
 * the locale request and finds the support address.
 */
#include "common/settings_hub/settings_hub_actions.h"

#include <utility>

namespace common::settings_hub {

common::settings_hub::SettingsHubInputs settingsHubInputsOf(
    const core::SessionState& session, const common::LocaleState& locale,
    const core::SiteInfoState& siteInfo, common::settings_hub::SettingsWidthClass width) {
  const auto& f = session.fields();
  // A key counts as present when siteInfoValue holds a value; its content is not checked here, so
  // a row can be listed for an address that openableServerLink later refuses.
  auto has = [&](std::string_view key) { return siteInfo.siteInfoValue(key).has_value(); };
  return {.isPlatformAdmin = f.isAdmin,
          .isPlatformSubadmin = f.isSubadmin,
          .tenantType = f.tenantType,
          .tenantRole = f.tenantRole,
          .hasLanguageChoice = locale.hasLanguageChoice(),
          .width = width,
          .hasTelegramUrl = has("telegram_url"),
          .hasSiteUrl = has("site_url"),
          .hasPrivacyUrl = has("privacy_url"),
          .hasTermsUrl = has("terms_url"),
          .hasAccountDeletionUrl = has("account_deletion_url")};
}

// The caller has to keep the returned ApiCall: dropping it cancels the request.
core::ApiCall putProfileLocale(const core::SessionApi& api, const std::string& code,
                               core::ApiClient::JsonDone done) {
  return api.put("/profile/locale", nlohmann::json{{"locale", code}}, std::move(done));
}

std::optional<std::string> companySupportEmail(const core::SiteInfoState& siteInfo,
                                               const std::optional<std::string>&) {
  return siteInfo.siteInfoValue("support_email");
}

}  // namespace common::settings_hub
