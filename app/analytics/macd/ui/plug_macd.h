#pragma once
// Offers the MACD Signal Insights card to the home dashboard.

#include "core/ui/app_plugs.h"

namespace macd::ui {

void plugMacd(core::ui::AppPlugs& plugs);

}  // namespace macd::ui
