#pragma once
// Offers the MACD Signal Insights card to the home dashboard, MACD Profile Settings to the
// Profiles page and MACD Settings to the administrators' Systems menu.

#include "admin/ui/systems_menu_screen.h"
#include "core/ui/app_plugs.h"

namespace macd::ui {

// The Systems menu's "MACD Settings", for administrators only.
admin::ui::SystemsMenuEntry macdSettingsMenuEntry();

void plugMacd(core::ui::AppPlugs& plugs);

}  // namespace macd::ui
