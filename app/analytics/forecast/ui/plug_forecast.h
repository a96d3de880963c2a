#pragma once
// Connects the Market Forecast card to the home dashboard, and the forecast registry to the
// administrators' Systems menu.

#include "admin/ui/systems_menu_screen.h"
#include "core/ui/app_plugs.h"

namespace forecast::ui {

// The forecast registry's entry in the administrators' Systems menu.
admin::ui::SystemsMenuEntry forecastRegistryMenuEntry();

void plugForecast(core::ui::AppPlugs& plugs);

}  // namespace forecast::ui
