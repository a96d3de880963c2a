#pragma once
// Connects the Market Forecast card to the home dashboard.

#include "core/ui/app_plugs.h"

namespace forecast::ui {

void plugForecast(core::ui::AppPlugs& plugs);

}  // namespace forecast::ui
