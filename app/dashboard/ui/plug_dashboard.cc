#include "dashboard/ui/plug_dashboard.h"

#include "account/ui/plug_account_area.h"
#include "chart/ui/my_charts_screen.h"
#include "common/settings_hub/ui/plug_settings_hub.h"
#include "core/startup/app_runtime.h"
#include "dashboard/ui/home_host.h"

namespace dashboard::ui {

void plugDashboard(core::ui::AppPlugs& plugs) {
  auto run = std::make_shared<DashboardRun>();
  run->hub = core::ui::pluggedSettingsHub(plugs);
  account::ui::plugAccountAreaPages(plugs, run->hub);
  run->charts = {chart::ui::myChartsScreenFactory(), chart::ui::myChartCardFactory()};
  // The run's preference store, known once the start-up has made it (before any screen). A weak
  // hold: the factory may outlive the run.
  auto runtime = std::make_shared<std::weak_ptr<core::AppRuntime>>();
  auto& seams = plugs.options().seams;
  auto bindings = std::move(seams.initEngineBindings);
  seams.initEngineBindings = [runtime, bindings](core::AppRuntime& made,
                                                 core::AppSeams::Done done) {
    *runtime = made.weak_from_this();
    if (bindings)
      bindings(made, std::move(done));
    else
      done({});
  };
  auto preferences = [runtime]() -> platform::PreferenceStore* {
    auto made = runtime->lock();
    return made ? made->preferences.get() : nullptr;
  };
  // The home screen asks for the user agreement and the first-login tips at each start.
  plugs.options().screens.homeDashboard =
      account::ui::withFirstLogin(plugs, homeHostScreen(std::move(run), std::move(preferences)));
}

}  // namespace dashboard::ui
