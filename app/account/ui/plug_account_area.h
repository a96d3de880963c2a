#pragma once
// Connects the signed-in account area to the running program: the settings hub's Profiles,
// Authenticator and Companies rows, and the home screen's first-login check.

#include "common/settings_hub/ui/settings_hub_screen.h"
#include "common/ui/shell/screen_factory.h"
#include "core/ui/app_plugs.h"

namespace account::ui {

// The hub's pages of the account area.
void plugAccountAreaPages(const core::ui::AppPlugs& plugs, core::ui::SettingsHubServices& hub);

// `home` with the agreement check and the first-login dialog at each start.
common::ui::ScreenFactory withFirstLogin(const core::ui::AppPlugs& plugs,
                                         common::ui::ScreenFactory home);

}  // namespace account::ui
