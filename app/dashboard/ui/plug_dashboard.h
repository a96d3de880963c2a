#pragma once
// Connects the home dashboard to the root: the page a signed-in member starts on. It opens the
// settings hub and the chart's screens with what their plugs offer, and lends the charts its
// linked coin.

namespace core::ui {
class AppPlugs;
}

namespace dashboard::ui {

void plugDashboard(core::ui::AppPlugs& plugs);

}  // namespace dashboard::ui
