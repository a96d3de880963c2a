#pragma once
// The panel group's part of a chart's state: the panel column's full-screen panel and editing
// switch, the laid-out extents and the panels near the view, the touch pointers, the pointer
// over a sub-panel and the taker panel's divergence chip. Changed by sub_panel_actions.h and
// the panel column.

#include <optional>
#include <set>
#include <vector>

#include "chart/panels/panel_column_layout.h"
#include "common/observable.h"
#include "indicators/indicator_catalogue.h"

namespace chart {

// The pointer over a sub-panel: the panel, the value of its scale at the pointer's height and
// the pointer's y in that panel's chart.
struct SubPanelPointer {
  indicators::ChartIndicatorId id{};
  double value = 0;
  double y = 0;
  friend bool operator==(const SubPanelPointer&, const SubPanelPointer&) = default;
};

struct PanelsState {
  std::optional<indicators::ChartIndicatorId> fullScreenPanelId;
  bool panelEditMode = false;
  std::vector<SubPanelExtent> subPanelExtents;
  std::vector<indicators::ChartIndicatorId> panelsNearView;
  std::set<int> touchPointers;  // touch pointers down on the panel column
  std::optional<indicators::ChartIndicatorId> pointerPanelId;
  common::Observable<std::optional<SubPanelPointer>> subPanelPointer;
  bool showTakerDivergences = false;  // kept with the preferences
};

}  // namespace chart
