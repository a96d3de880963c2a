#pragma once
// The home screen's place until the dashboard lands: a page named "home-dashboard" with the
// member's name and workspace, the way to the settings hub and sign-out.

#include "common/settings_hub/ui/settings_hub_screen.h"
#include "common/ui/screen_factory.h"

namespace core::ui {

common::ui::ScreenFactory homeStandIn(SettingsHubServices hubServices);

}  // namespace core::ui
