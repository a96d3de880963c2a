#include "dashboard/ui/plug_dashboard.h"

#include "account/ui/plug_account_area.h"
#include "chart/export/export_texts.h"
#include "chart/ui/my_charts_screen.h"
#include "common/settings_hub/ui/plug_settings_hub.h"
#include "core/startup/app_runtime.h"
#include "dashboard/ui/home_host.h"
#include "dashboard/ui/widget_guide_button.h"
#include "platform/storage/file_saving.h"

namespace dashboard::ui {

void plugDashboard(core::ui::AppPlugs& plugs) {
  auto run = std::make_shared<DashboardRun>();
  run->hub = core::ui::pluggedSettingsHub(plugs);
  account::ui::plugAccountAreaPages(plugs, run->hub);
  // The charts follow the run's linked coin. A weak hold: the run owns these factories.
  chart::ui::ChartDashboardLinks links;
  std::weak_ptr<DashboardRun> weak = run;
  links.linkedCoin = [weak] {
    chart::LinkedCoinView view;
    auto held = weak.lock();
    if (!held || !held->linkedCoin) return view;
    held->linkedCoin->ensureLinkedCoinLoaded();
    view.following = held->linkedCoin->linkingOn();
    view.linkedCoin = held->linkedCoin->linkedCoin();
    return view;
  };
  links.observeLinkedCoin = [weak](std::function<void()> listener) {
    auto held = weak.lock();
    return held && held->linkedCoin ? held->linkedCoin->observe(std::move(listener))
                                    : common::Subscription{};
  };
  links.selectLinkedCoin = [weak](const std::string& symbol) {
    if (auto held = weak.lock(); held && held->linkedCoin)
      held->linkedCoin->selectLinkedCoin(symbol);
  };
  // Chart images go through the run's save dialog.
  chart::ui::SaveFile saveFile = [platform = plugs.platform()](platform::SaveFileRequest request,
                                                               platform::Callback<bool> done) {
    platform::saveFileWithDialog(platform->fileDialogs(), std::move(request), std::move(done));
  };
  auto page = chart::ui::myChartsScreenFactory(links, saveFile);
  // The dashboard's full-screen host for the card is the My Charts page over it.
  run->charts = {
      page, chart::ui::myChartCardFactory(links, saveFile, [page](common::ui::AppScope& scope) {
        chart::ui::MyChartCardActions actions;
        actions.guideButton = [&scope]() -> Gtk::Widget* {
          const auto language = common::ui::localizationsOf(scope).language();
          return Gtk::make_managed<WidgetGuideButton>(
              scope, "my-chart", std::string(chart::export_texts::kMyChart.form(language)));
        };
        actions.openFullScreen = [&scope, page] { scope.navigator.push(page(scope)); };
        return actions;
      })};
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
