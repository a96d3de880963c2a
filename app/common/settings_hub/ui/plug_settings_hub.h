#pragma once
// What the settings hub reaches in this run: links through the browser, and the root's sign-in
// page after a sign-out. The screen that opens the hub (the home screen) takes these.

#include "common/settings_hub/ui/settings_hub_screen.h"
#include "core/ui/app_plugs.h"

namespace core::ui {

SettingsHubServices pluggedSettingsHub(const AppPlugs& plugs);

}  // namespace core::ui
