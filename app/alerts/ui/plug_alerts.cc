#include "alerts/ui/plug_alerts.h"

#include "alerts/ui/recent_alerts_screen.h"
#include "common/ui/shell/app_scope.h"
#include "core/ui/app_plugs.h"

namespace alerts::ui {

dashboard::ui::AlertScreens alertScreens() {
  dashboard::ui::AlertScreens screens;
  screens.recentAlerts = [](common::ui::AppScope& scope, int minutes, std::function<void()> back) {
    return std::make_unique<RecentAlertsScreen>(common::ui::localizationsOf(scope), minutes,
                                                std::move(back));
  };
  return screens;
}

void plugAlerts(core::ui::AppPlugs& plugs) {
  plugs.offer<dashboard::ui::AlertScreens>() = alertScreens();
}

}  // namespace alerts::ui
