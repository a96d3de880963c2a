#pragma once
// Offers the Trend Tracker card and the server tables (with a row's details) to the home
// dashboard.

#include "core/ui/app_plugs.h"

namespace trend::ui {

void plugTrend(core::ui::AppPlugs& plugs);

}  // namespace trend::ui
