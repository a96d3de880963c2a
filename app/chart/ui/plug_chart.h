#pragma once
// Connects the price chart to the running program: its screens, with chart images saved through
// the run's save dialog, offered (`plugs.offer<ChartScreens>()`) to the dashboard that shows them
// with its linked coin and its card's actions.

#include <functional>

#include "chart/ui/my_charts_screen.h"

namespace core::ui {
class AppPlugs;
}

namespace chart::ui {

// Empty members: the chart is not plugged in.
struct ChartScreens {
  using CardActions = std::function<MyChartCardActions(common::ui::AppScope&)>;
  // The My Charts page, pushed over the current one.
  std::function<common::ui::ScreenFactory(ChartDashboardLinks)> myChartsPage;
  // The My Chart card.
  std::function<common::ui::ScreenFactory(ChartDashboardLinks, CardActions)> myChartCard;
};

void plugChart(core::ui::AppPlugs& plugs);

}  // namespace chart::ui
