#pragma once
// The table from a sub-panel id to its panel builder; the chart's own (StochRSI), the
// indicator panels (`study_panels.h`, `taker_flow.h`) and the market-data panels
// (`market/market_panels.h`) stand in it from the start.
// A subsystem whose panels stand under the price panel (the indicators, the market-data
// statistics) registers one builder per id at start; the panel column asks the table for every
// shown id near the view and draws what comes back with the generic sub-panel. An id without a
// builder gets an empty box of no size.

#include <functional>
#include <optional>

#include "chart/panels/sub_panel_model.h"
#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace chart {

class MyChartState;

// What a builder reads: the chart (its candles, memo and pointer) and how the member sees it.
struct SubPanelContext {
  MyChartState& state;
  const common::ColorSet& colors;
  texts::Language language = texts::Language::English;
  bool wideWindow = true;
};

// None: nothing to draw yet (no candles, or the data of the panel has not come).
using SubPanelBuilder = std::function<std::optional<SubPanel>(SubPanelContext&)>;

// Main-loop thread only. A second registration for an id replaces the first.
void registerSubPanelBuilder(indicators::ChartIndicatorId id, SubPanelBuilder builder);
// Null for an id without a builder.
const SubPanelBuilder* subPanelBuilderFor(indicators::ChartIndicatorId id);

// K and D of the memo's "stochrsi" series on a 0..100 scale with levels 20 and 80.
std::optional<SubPanel> buildStochRsiPanel(SubPanelContext& context);

}  // namespace chart
