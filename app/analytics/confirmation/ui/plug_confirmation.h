#pragma once
// Connects the market confirmation cards (Market Confirmation, Market Pulse, Source Agreement,
// Market Brief) to the home dashboard.

#include "core/ui/app_plugs.h"

namespace confirmation::ui {

void plugConfirmation(core::ui::AppPlugs& plugs);

}  // namespace confirmation::ui
