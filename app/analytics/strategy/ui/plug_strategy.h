#pragma once
// Lends the simulated trades' screens to the home dashboard's open-trades card.

#include "dashboard/ui/dashboard_screens.h"

namespace core::ui {
class AppPlugs;
}

namespace strategy::ui {

// What the plug offers; also for tests that host the dashboard without the plugs.
dashboard::ui::StrategyTradeScreens strategyTradeScreens();

void plugStrategy(core::ui::AppPlugs& plugs);

}  // namespace strategy::ui
