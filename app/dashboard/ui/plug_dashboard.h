#pragma once
// Connects the home dashboard to the root: the page a signed-in member starts on, with the
// settings hub, the in-app search, the My Charts page and the coin picker reached from it.

#include "core/ui/app_plugs.h"

namespace dashboard::ui {

void plugDashboard(core::ui::AppPlugs& plugs);

}  // namespace dashboard::ui
