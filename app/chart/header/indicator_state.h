#pragma once
// The indicator group's part of a chart's state: the enabled indicators and the sub-panel order,
// the pinned shortcuts with their sync steps, and a saved sketch's own set and order while one
// is open. Changed by indicator_presets.h, sub_panel_actions.h, the header's rules and the
// preference load.

#include <optional>
#include <set>
#include <vector>

#include "core/rest/api_client.h"
#include "indicators/indicator_catalogue.h"

namespace chart {

// The indicators a chart in its reduced form goes without.
bool missingInReducedMode(indicators::ChartIndicatorId id);

struct IndicatorState {
  std::set<indicators::ChartIndicatorId> enabledIndicators;
  std::vector<indicators::ChartIndicatorId> panelOrder;
  bool defaultIndicatorsUsed = false;
  // The pinned shortcuts, in pin order; none until the member or a store gives them.
  std::optional<std::vector<indicators::ChartIndicatorId>> shortcutSet;
  int shortcutRevision = 0;
  // A saved sketch open on the chart has its own indicators and panels.
  bool sketchMode = false;
  std::set<indicators::ChartIndicatorId> sketchIndicators;
  std::vector<indicators::ChartIndicatorId> sketchPanelOrder;
  // Set when a sketch's indicators or panels change (the sketch banner reads it as changed).
  bool sketchChanged = false;
  // The shortcut steps in flight; dropped at teardown.
  core::ApiCall shortcutSyncCall;
  core::ApiCall shortcutPushCall;

  // Takes the reduced form's missing indicators out of the sets and panel orders (the chart's
  // and the sketch's).
  void dropMissingInReducedMode();
};

}  // namespace chart
