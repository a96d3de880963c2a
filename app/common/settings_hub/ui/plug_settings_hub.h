#pragma once
// Connects the settings hub to the running program: links through the browser, the root's
// sign-in page after a sign-out and the build's version. It offers the hub's services
// (`plugs.offer<SettingsHubServices>()`), to which other subsystems add the pages of their rows
// and which the screen that opens the hub (the home screen) takes.

#include "common/settings_hub/ui/settings_hub_screen.h"

namespace core::ui {
class AppPlugs;
}

namespace common::settings_hub::ui {

void plugSettingsHub(core::ui::AppPlugs& plugs);

}  // namespace common::settings_hub::ui
