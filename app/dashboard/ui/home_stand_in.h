#pragma once
// The home screen's place until the dashboard lands: a page named "home-dashboard" with a
// control that opens the settings hub and, where the chart is plugged in, one that opens the
// My Charts page and a My Chart card under the bar.

#include "common/settings_hub/ui/settings_hub_screen.h"
#include "common/ui/screen_factory.h"

namespace core::ui {

struct HomeCharts {
  common::ui::ScreenFactory page;  // pushed; pops itself
  common::ui::ScreenFactory card;
};

common::ui::ScreenFactory homeStandIn(SettingsHubServices hubServices, HomeCharts charts = {});

}  // namespace core::ui
