#pragma once
// Connects the drawings to the running program: the sketch button and bar are offered to the
// chart (`plugs.offer<chart::ui::ChartAddOns>()`), for its header and its price panel.

namespace core::ui {
class AppPlugs;
}

namespace chart::ui {
struct ChartAddOns;
}

namespace drawings::ui {

// What the drawings add to the chart: the sketch control and bar, the tools in both forms, the
// placement hint, the selection's actions and the layer's pointer handling.
void addDrawingsToChart(chart::ui::ChartAddOns& addOns);
void plugDrawings(core::ui::AppPlugs& plugs);

}  // namespace drawings::ui
