#pragma once
// Offers the Market Pulse card to the home dashboard.

#include "core/ui/app_plugs.h"

namespace confirmation::ui {

void plugMarketPulse(core::ui::AppPlugs& plugs);

}  // namespace confirmation::ui
