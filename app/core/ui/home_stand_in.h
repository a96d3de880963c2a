#pragma once
// The home screen's place until the dashboard lands: a page named "home-dashboard" with the
// member's name and workspace, the way to the settings hub and sign-out.

#include "core/ui/root_screens.h"
#include "core/ui/settings_hub_screen.h"

namespace core::ui {

RootScreens::Factory homeStandIn(SettingsHubServices hubServices);

}  // namespace core::ui
