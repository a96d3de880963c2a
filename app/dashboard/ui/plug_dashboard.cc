#include "dashboard/ui/plug_dashboard.h"

#include "cards/ui/widget_guide_button.h"
#include "chart/export/export_texts.h"
#include "chart/ui/plug_chart.h"
#include "common/settings_hub/ui/settings_hub_screen.h"
#include "core/startup/app_runtime.h"
#include "core/ui/app_plugs.h"
#include "dashboard/ui/dashboard_cards.h"
#include "dashboard/ui/frame/card_visibility_screen.h"
#include "dashboard/ui/home_host.h"

namespace dashboard::ui {
namespace {

// The charts follow the run's linked coin. A weak hold: the run owns the charts' factories.
chart::ui::ChartDashboardLinks linksOf(const std::shared_ptr<DashboardRun>& run) {
  chart::ui::ChartDashboardLinks links;
  std::weak_ptr<DashboardRun> weak = run;
  links.linkedCoin = [weak] {
    chart::LinkedCoinView view;
    auto held = weak.lock();
    if (!held || !held->linkedCoin) return view;
    held->linkedCoin->restoreLinkedCoin();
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
  links.priceAlertsScreen = [weak](common::ui::AppScope& scope, const std::string& symbol,
                                   std::optional<double> price,
                                   std::function<void()> back) -> std::unique_ptr<Gtk::Widget> {
    auto held = weak.lock();
    if (!held || !held->alerts.priceAlerts) return nullptr;
    return held->alerts.priceAlerts(scope, symbol, price, std::move(back));
  };
  // The bell counts the run's monitor's alerts.
  chart::ui::lendPriceAlerts(links, [weak]() -> alerts::PriceAlertMonitor* {
    auto held = weak.lock();
    return held ? held->priceMonitor() : nullptr;
  });
  return links;
}

// The chart's page and card as the home screen opens them; the dashboard's full-screen host for
// the card is the My Charts page over it.
HomeCharts homeCharts(const chart::ui::ChartScreens& screens,
                      const chart::ui::ChartDashboardLinks& links) {
  if (!screens.myChartsPage || !screens.myChartCard) return {};
  auto page = screens.myChartsPage(links);
  return {page, screens.myChartCard(links, [page](common::ui::AppScope& scope) {
            chart::ui::MyChartCardActions actions;
            actions.guideButton = [&scope]() -> Gtk::Widget* {
              const auto language = common::ui::localizationsOf(scope).language();
              return Gtk::make_managed<cards::ui::WidgetGuideButton>(
                  scope, "my-chart", std::string(chart::export_texts::kMyChart.form(language)));
            };
            actions.openFullScreen = [&scope, page] { scope.navigator.push(page(scope)); };
            return actions;
          })};
}

}  // namespace

void plugDashboard(core::ui::AppPlugs& plugs) {
  auto run = std::make_shared<DashboardRun>();
  // Before the subsystems' plugs: a card of theirs with the same id replaces the stand-in.
  addDashboardCards(plugs.offer<cards::ui::CardCatalogue>(), run);
  plugs.whenPlugged([&plugs, run] {
    run->hub = plugs.offer<common::settings_hub::ui::SettingsHubServices>();
    run->charts = homeCharts(plugs.offer<chart::ui::ChartScreens>(), linksOf(run));
    run->catalogue = plugs.offer<cards::ui::CardCatalogue>();
    run->marketBrief = plugs.offer<MarketBriefCards>();
    run->alerts = plugs.offer<AlertScreens>();
    run->serverTables = plugs.offer<ServerTableScreens>();
    run->smcTradeBook = plugs.offer<SmcTradeBookCards>();
    run->strategyTrades = plugs.offer<StrategyTradeScreens>();
    run->myCoins = plugs.offer<MyCoinsScreens>();
  });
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
  // "Dashboard widgets", for the hub's row and the search's entry alike. Set as the plug runs: the
  // dashboard copies the hub's services in its later step.
  plugs.offer<common::settings_hub::ui::SettingsHubServices>()
      .pages[common::settings_hub::SettingsHubRow::DashboardWidgets] =
      [weak = std::weak_ptr<DashboardRun>(run), preferences](common::ui::AppScope& scope,
                                                             std::function<void()> onBack) {
        auto held = weak.lock();
        const auto offering = held ? held->offering.value() : OfferingValue{};
        return std::unique_ptr<Gtk::Widget>(std::make_unique<CardVisibilityScreen>(
            scope, preferences(), offering, std::move(onBack)));
      };
  plugs.options().screens.homeDashboard = homeHostScreen(std::move(run), std::move(preferences));
}

}  // namespace dashboard::ui
