#pragma once
// The coin tabs of a chart: at most ten, one coin each (a coin may have several, "BTC/USDT~2"),
// each with its own name, timeframe, indicators and sub-panel order. Changes of the setups are
// handed to the tab store one second after the last one. Main-loop thread only.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/model/chart_screen_layout.h"
#include "chart/model/my_chart_state.h"
#include "chart/tabs/chart_tab_setup.h"

namespace chart {

inline constexpr std::chrono::seconds kTabSaveDelay{1};

// Queries.
std::optional<std::string> activeCoinTab(const MyChartState& state);
std::vector<std::string> visibleTabKeys(const MyChartState& state);
std::string tabDisplayName(const TabsState& tabs, std::string_view key);
ChartTabSetup snapshotTabSetup(const MyChartState& state, std::optional<std::string> label);

// The active tab's settings into its setup, and every other setup in line with "td".
void captureActiveTabSetup(MyChartState& state);
// (Re)starts the one-second hand-over of the setups to the tab store.
void scheduleTabSetupsSave(MyChartState& state);
// At teardown: a hand-over still pending is done at once, on the device only.
void flushPendingTabSave(MyChartState& state);

// The tab an added key pushes out of a full row: the leftmost tab without a name (the member
// named the others); when every other tab is named, the leftmost, which is only closed after
// the member says yes. None while there is room.
struct TabOverflow {
  std::string key;
  bool named = false;
};
std::optional<TabOverflow> tabOverflowFor(const TabsState& tabs, std::string_view key);
// Appends the key and drops the tab tabOverflowFor names.
void addCoinTabKey(MyChartState& state, const std::string& key);
// A setup's timeframe, indicators (with the chart's "td") and panels onto the chart.
void applyTabSetup(MyChartState& state, const ChartTabSetup& setup);

// Operations; each ends with one state update, the linked coin, the save and a candle load
// where the coin or the settings change.
void selectCoinTab(MyChartState& state, const std::string& key, bool capture = true);
// False (and the limit notice) when ten tabs are shown already.
bool duplicateCoinTab(MyChartState& state, const std::string& key);
void pickWatchListCoin(MyChartState& state, const std::optional<std::string>& symbol);
void renameCoinTab(MyChartState& state, const std::string& key);
void closeCoinTab(MyChartState& state, const std::string& key);
void leaveSketchMode(MyChartState& state);

}  // namespace chart
