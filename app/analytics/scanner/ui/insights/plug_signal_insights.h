#pragma once
// Offers the Scanner Signal Insights card to the home dashboard.

#include "core/ui/app_plugs.h"

namespace scanner::ui {

void plugSignalInsights(core::ui::AppPlugs& plugs);

}  // namespace scanner::ui
