#pragma once
// Offers the alerts' screens to the home dashboard.

#include "dashboard/ui/market_brief_hosting.h"

namespace core::ui {
class AppPlugs;
}

namespace alerts::ui {

// What the plug offers; also for tests that host the dashboard without the plugs.
dashboard::ui::AlertScreens alertScreens();

void plugAlerts(core::ui::AppPlugs& plugs);

}  // namespace alerts::ui
