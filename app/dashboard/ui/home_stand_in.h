#pragma once
// The home screen's place until the dashboard lands: a page named "home-dashboard" with the
// member's name and workspace, the way to the settings hub and sign-out and, where the chart
// is plugged in, the way to the My Charts page and a My Chart card under the bar.

#include "common/settings_hub/ui/settings_hub_screen.h"
#include "common/ui/screen_factory.h"

namespace core::ui {

struct HomeCharts {
  common::ui::ScreenFactory page;  // pushed; pops itself
  common::ui::ScreenFactory card;
};

common::ui::ScreenFactory homeStandIn(SettingsHubServices hubServices, HomeCharts charts = {});

}  // namespace core::ui
