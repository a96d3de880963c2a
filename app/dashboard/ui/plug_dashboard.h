#pragma once
// Connects the home screen to the root: the page a signed-in member starts on, which opens the
// settings hub.

#include "core/ui/app_plugs.h"

namespace dashboard::ui {

void plugDashboard(core::ui::AppPlugs& plugs);

}  // namespace dashboard::ui
