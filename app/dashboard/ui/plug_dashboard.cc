#include "dashboard/ui/plug_dashboard.h"

#include "common/settings_hub/ui/plug_settings_hub.h"
#include "dashboard/ui/home_stand_in.h"

namespace dashboard::ui {

void plugDashboard(core::ui::AppPlugs& plugs) {
  plugs.options().screens.homeDashboard =
      core::ui::homeStandIn(core::ui::pluggedSettingsHub(plugs));
}

}  // namespace dashboard::ui
