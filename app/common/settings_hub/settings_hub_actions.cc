#include "common/settings_hub/settings_hub_actions.h"

#include <utility>

namespace core {

common::SettingsHubInputs settingsHubInputsOf(const SessionState& session,
                                              const common::LocaleState& locale,
                                              const SiteInfoState& siteInfo,
                                              common::SettingsWidthClass width) {
  const auto& f = session.fields();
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

ApiCall putProfileLocale(const core::SessionApi& api, const std::string& code,
                         ApiClient::JsonDone done) {
  return api.put("/profile/locale", nlohmann::json{{"locale", code}}, std::move(done));
}

std::optional<std::string> companySupportEmail(const SiteInfoState& siteInfo,
                                               const std::optional<std::string>&) {
  return siteInfo.siteInfoValue("support_email");
}

}  // namespace core
