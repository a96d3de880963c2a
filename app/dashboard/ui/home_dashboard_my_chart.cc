// The home dashboard's side of the My Chart hand-off: its registration with the run's bridge,
// the receiver that shows a coin in the My Chart section, and My Chart full screen on a narrow
// window.

#include "common/my_chart/my_chart_bridge.h"
#include "common/settings_hub/settings_hub_full_screen_flag.h"
#include "common/ui/shell/post_frame.h"
#include "dashboard/ui/home_dashboard_screen.h"
#include "dashboard/workspaces/my_chart_hand_off.h"

namespace dashboard::ui {

void HomeDashboardScreen::registerMyChartBridge() {
  auto& bridge = common::MyChartBridge::instance();
  if (bridge.stepFor(this, isSectionAvailable(state_.context(), kMyChartSection)) ==
      common::MyChartBridge::Step::Nothing)
    return;
  // Never inside a build: the buttons the bridge shows rebuild with it.
  common::ui::runAfterFrame(*this, [this, alive = lifetime_.watch()] {
    // A dashboard taken off the page stack (replaced, not yet deleted) never takes the bridge
    // from the one that replaced it.
    if (alive.expired() || !is_ancestor(scope_.navigator)) return;
    auto& bridge = common::MyChartBridge::instance();
    switch (bridge.stepFor(this, isSectionAvailable(state_.context(), kMyChartSection))) {
      case common::MyChartBridge::Step::Register:
        bridge.registerReceiver(
            this,
            [this, alive](const std::string& symbol, const std::optional<std::string>& timeframe) {
              if (!alive.expired()) showInMyChart(symbol, timeframe);
            },
            [this, alive] {
              if (!alive.expired()) bringDashboardToFront();
            });
        break;
      case common::MyChartBridge::Step::Unregister:
        bridge.unregister(this);
        break;
      case common::MyChartBridge::Step::Nothing:
        break;
    }
  });
}

void HomeDashboardScreen::bringDashboardToFront() {
  while (scope_.modals.openCount() > 0) scope_.modals.close();
  scope_.navigator.popTo(*this);
}

void HomeDashboardScreen::showInMyChart(const std::string& symbol,
                                        const std::optional<std::string>& timeframe) {
  auto* linked = run_.linkedCoin.get();
  const bool opened = state_.setPriceCandlesSymbol(symbol, timeframe, [linked](const auto& coin) {
    if (linked) linked->selectLinkedCoin(coin);
  });
  // As a tap on My Chart: a phone-width window also shows it full screen.
  if (opened) myChartFullScreenOnPhone();
}

void HomeDashboardScreen::openSectionByTap(const std::string& id) {
  if (state_.openDashboardSection(id) && id == kMyChartSection) myChartFullScreenOnPhone();
}

void HomeDashboardScreen::myChartFullScreenOnPhone() {
  if (!narrow_) return;
  auto& flag = common::settings_hub::MyChartFullScreenFlag::instance();
  if (run_.preferences) flag.load(*run_.preferences);
  if (flag.value()) openMyCharts();
}

}  // namespace dashboard::ui
