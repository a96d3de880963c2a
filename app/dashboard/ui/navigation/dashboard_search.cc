// The dashboard's search: its sections as the sidebar shows them, the six settings
// destinations and the member's coins. The coins load with the search page (its call, on the
// session-bound client), so an answer counts only while that page stands and the session that
// asked is still the one signed in.

#include "common/my_chart/my_chart_bridge.h"
#include "common/search/ui/app_search_screen.h"
#include "dashboard/navigation/dashboard_search_entries.h"
#include "dashboard/ui/home_dashboard_screen.h"

namespace dashboard::ui {

void HomeDashboardScreen::openSearch() {
  using common::settings_hub::SettingsHubRow;
  const auto language = common::ui::localizationsOf(scope_).language();
  // Every choice runs after the search page has closed, on the dashboard below it.
  auto whileHere = [alive = lifetime_.watch()](std::function<void()> action) {
    return [alive, action = std::move(action)] {
      if (!alive.expired()) action();
    };
  };
  DashboardSearchActions actions;
  actions.openSection = [this, alive = lifetime_.watch()](const HomeSectionId& id) {
    if (!alive.expired()) state_.openDashboardSection(id);
  };
  actions.settings.openSettings = whileHere([this] { openSettings(); });
  actions.settings.openColourPreferences =
      whileHere([this] { openHubPage(SettingsHubRow::ColourPreferences); });
  // The card settings change the list only: it is applied without reloading the cards.
  actions.settings.openWidgetSettings = whileHere([this] {
    openHubPage(SettingsHubRow::DashboardWidgets, [this] {
      state_.migrateDashboardLayout(narrow_);
      followOffering();
    });
  });
  actions.settings.openMyCoins = whileHere([this] { openMyCoinsAndReload(); });
  actions.settings.openPriceAlertsPage = whileHere([this] { openPriceAlerts(); });
  actions.settings.openProfile = whileHere([this] { openHubPage(SettingsHubRow::Profiles); });
  // The coin goes the way every hand-off goes.
  actions.openInMyChart = [](const std::string& symbol) {
    common::MyChartBridge::instance().openSymbolInMyChart(symbol, std::nullopt);
  };
  actions.openPriceAlerts = [this, alive = lifetime_.watch()](const std::string& symbol) {
    if (!alive.expired()) openCoinPriceAlerts(symbol);
  };
  actions.openMyCoins = whileHere([this] { openMyCoinsAndReload(); });
  common::search::ui::openAppSearch(
      scope_, dashboardSearchOptions(state_.context(), language, std::move(actions)));
}

}  // namespace dashboard::ui
