#pragma once
// The settings hub's work that needs the session, the site information or the REST server: the
// inputs of the hub's rows, the locale request and the support address of the contact row.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/settings_hub/settings_hub_rows.h"
#include "common/states/locale_state.h"
#include "core/server/site_info_state.h"
#include "core/session/session_api.h"
#include "core/session/session_state.h"

namespace common::settings_hub {

// What the rows depend on, as the session, the locale and the site information stand.
common::settings_hub::SettingsHubInputs settingsHubInputsOf(
    const core::SessionState& session, const common::LocaleState& locale,
    const core::SiteInfoState& siteInfo, common::settings_hub::SettingsWidthClass width);

// PUT /profile/locale {"locale": code} on the session.
[[nodiscard]] core::ApiCall putProfileLocale(const core::SessionApi& api, const std::string& code,
                                             core::ApiClient::JsonDone done);

// The contact address: the site's support e-mail. The session's own is taken but not used: the
// site's (or the company's) address is the one members should write to.
std::optional<std::string> companySupportEmail(const core::SiteInfoState& siteInfo,
                                               const std::optional<std::string>& sessionEmail);

}  // namespace common::settings_hub
