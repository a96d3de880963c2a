#include "dashboard/ui/plug_dashboard.h"

#include "account/ui/plug_account_area.h"
#include "chart/ui/my_charts_screen.h"
#include "common/settings_hub/ui/plug_settings_hub.h"
#include "dashboard/ui/home_stand_in.h"

namespace dashboard::ui {

void plugDashboard(core::ui::AppPlugs& plugs) {
  auto hub = core::ui::pluggedSettingsHub(plugs);
  account::ui::plugAccountAreaPages(plugs, hub);
  // The home screen asks for the user agreement and the first-login tips at each start.
  plugs.options().screens.homeDashboard = account::ui::withFirstLogin(
      plugs, core::ui::homeStandIn(std::move(hub), {chart::ui::myChartsScreenFactory(),
                                                    chart::ui::myChartCardFactory()}));
}

}  // namespace dashboard::ui
