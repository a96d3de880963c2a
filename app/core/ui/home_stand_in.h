#pragma once
// The home screen's place until the dashboard lands: a page named "home-dashboard" whose one
// control opens the settings hub.

#include "core/ui/root_screens.h"
#include "core/ui/settings_hub_screen.h"

namespace core::ui {

RootScreens::Factory homeStandIn(SettingsHubServices hubServices);

}  // namespace core::ui
