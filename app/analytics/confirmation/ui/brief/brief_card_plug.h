#pragma once
// Offers the Market Brief card to the home dashboard's overview.

#include "core/ui/app_plugs.h"

namespace confirmation::ui {

void plugMarketBrief(core::ui::AppPlugs& plugs);

}  // namespace confirmation::ui
