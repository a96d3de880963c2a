#pragma once
// What a chart keeps of the member's choices between runs: symbol, timeframe, indicators and
// panels, display switches, the coin tabs and the pinned shortcuts, each under its key followed
// by the chart's key scope; the load at start (with the tab setups and the shortcuts from the
// server and the linked coin), the save after every change, and the one-time tour check.
// Main-loop thread only; every step checks after a wait that the chart is still mounted.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "chart/model/my_chart_state.h"
#include "indicators/indicator_catalogue.h"
#include "platform/failure.h"
#include "platform/storage/preference_store.h"

namespace chart {

namespace pref_keys {
inline constexpr std::string_view kSymbol = "dashboard_price_candles_symbol";
inline constexpr std::string_view kTimeframe = "dashboard_price_candles_timeframe";
inline constexpr std::string_view kIndicators = "dashboard_price_candles_indicators";
inline constexpr std::string_view kPanelOrder = "dashboard_price_candles_panel_order";
inline constexpr std::string_view kShowReadout = "dashboard_price_candles_show_readout";
inline constexpr std::string_view kTakerDivergences = "dashboard_price_candles_taker_divergences";
inline constexpr std::string_view kTabs = "dashboard_price_candles_tabs";
inline constexpr std::string_view kActiveTab = "dashboard_price_candles_active_tab";
inline constexpr std::string_view kWatchPanel = "dashboard_price_candles_watch_panel";
inline constexpr std::string_view kShortcuts = "dashboard_price_candles_shortcuts";
inline constexpr std::string_view kShortcutsUnsynced = "dashboard_price_candles_shortcuts_unsynced";
inline constexpr std::string_view kTourSeen = "price_chart_tour_seen";  // device-wide
}  // namespace pref_keys

inline constexpr std::string_view kServerShortcutsKey = "price_action.indicator_shortcuts";
inline constexpr std::size_t kMaxShortcuts = 20;

// The key followed by the chart's key scope ("_" and the member's scope, or nothing).
std::string chartPrefKey(std::string_view key, std::string_view keyScope);

// The choices as stored, read and checked.
struct StoredChartChoices {
  bool showReadout = true;
  bool showTakerDivergences = false;
  bool watchPanelShown = true;
  std::optional<std::string> symbol;
  std::optional<std::string> timeframe;
  std::set<indicators::ChartIndicatorId> indicators;
  std::vector<indicators::ChartIndicatorId> panelOrder;
  bool defaultIndicatorsUsed = false;
  std::vector<std::string> coinTabs;
  std::optional<std::string> activeTabKey;
  std::optional<std::vector<indicators::ChartIndicatorId>> shortcutSet;
};
StoredChartChoices readStoredChartChoices(const platform::PreferenceStore& preferences,
                                          std::string_view keyScope);

// Ids of a stored or server list: known ids (with their renames), no repeats, at most `limit`.
std::vector<indicators::ChartIndicatorId> readIndicatorIdList(const nlohmann::json& value,
                                                              std::size_t limit);
// The shortcuts as the server keeps them: overlays, then sub-panels, each in the fixed order.
std::vector<std::string> shortcutServerList(std::span<const indicators::ChartIndicatorId> set);

// The preference load of Services::loadPreferences: the tour check, then
// loadMyChartPreferences.
std::function<void(MyChartState&)> chartPreferenceLoader();

void loadMyChartPreferences(const std::shared_ptr<MyChartState>& state);
void saveMyChartPreferences(MyChartState& state);
void loadChartTabs(const std::shared_ptr<MyChartState>& state);
void syncIndicatorShortcuts(const std::shared_ptr<MyChartState>& state);
// Marks the push pending, sends it, and clears the mark once the server has it; `done` gets
// the outcome (a failure keeps the mark, so the next load pushes again).
void pushIndicatorShortcuts(const std::shared_ptr<MyChartState>& state,
                            std::vector<indicators::ChartIndicatorId> set,
                            std::function<void(platform::Result<void>)> done = {});
void showChartTourOnce(MyChartState& state);

// The linked coin to show instead of `symbol`, recorded in `change`; none to keep the symbol.
std::optional<std::string> linkedCoinOverride(LinkedCoinSwitch& change,
                                              const std::optional<std::string>& symbol,
                                              const LinkedCoinView& linked);

}  // namespace chart
