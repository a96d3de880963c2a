#pragma once
// The tab group's part of a chart's state: the coin tab row, the member's active tab, the
// setups of every tab with their store and the pending save, and the coin the dashboard's linked
// coin put on the chart. Changed by coin_tabs.h and chart_preferences.h.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/tabs/chart_tab_setup.h"
#include "chart/tabs/linked_coin_switch.h"
#include "platform/clock.h"

namespace chart {

class ChartTabStore;

struct TabsState {
  std::vector<std::string> coinTabs;
  std::optional<std::string> activeTabKey;
  TabSetups tabSetups;
  std::unique_ptr<ChartTabStore> chartTabStore;  // made by the preference load
  platform::Timer tabSaveTimer;
  bool tabSavePending = false;
  LinkedCoinSwitch linkedCoinSwitch;
};

}  // namespace chart
