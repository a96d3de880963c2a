#include "dashboard/ui/plug_dashboard.h"

#include "chart/ui/my_charts_screen.h"
#include "common/settings_hub/ui/plug_settings_hub.h"
#include "dashboard/ui/home_stand_in.h"

namespace dashboard::ui {

void plugDashboard(core::ui::AppPlugs& plugs) {
  plugs.options().screens.homeDashboard =
      core::ui::homeStandIn(core::ui::pluggedSettingsHub(plugs),
                            {chart::ui::myChartsScreenFactory(), chart::ui::myChartCardFactory()});
}

}  // namespace dashboard::ui
