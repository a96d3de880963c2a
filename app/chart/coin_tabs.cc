/*
 * Decides which coin tab is active and keeps each tab's setup (timeframe, indicators, panel order)
 * in step with the chart. captureActiveTabSetup compares a snapshot with the stored setup and, if
 * anything differs, schedules a delayed save; flushPendingTabSave hands over a waiting save at
 * once. Both ways end in handOverTabSetups, which clears the pending flag and drops the setups of
 * tabs no longer visible.
 */
#include "chart/coin_tabs.h"

#include <algorithm>
#include <charconv>

#include "chart/chart_preferences.h"
#include "chart/chart_tab_store.h"
#include "chart/indicator_orders.h"

namespace chart {

namespace {

using indicators::ChartIndicatorId;
using indicators::indicatorKey;

constexpr std::string_view kTdKey = "td";

bool contains(const std::vector<std::string>& list, std::string_view key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

// A setup's indicators with the chart's own "td" state, which belongs to every tab at once.
std::vector<std::string> withChartTd(std::vector<std::string> ids, bool tdOn) {
  // Removing the key before adding it leaves at most one, and sorting lets the caller compare the
  // result with the stored list directly.
  std::erase(ids, kTdKey);
  if (tdOn) ids.emplace_back(kTdKey);
  std::sort(ids.begin(), ids.end());
  return ids;
}

void handOverTabSetups(MyChartState& state, bool withToken) {
  state.tabSavePending = false;
  const auto visible = visibleTabKeys(state);
  std::erase_if(state.tabSetups,
                [&](const auto& entry) { return !contains(visible, entry.first); });
  if (!state.chartTabStore) return;
  std::optional<std::string> token;
  if (withToken && state.hasSessionToken()) token = *state.services().session->token();
  state.chartTabStore->saveChartTabs(state.tabSetups, token);
}

}  // namespace

// The remembered key wins only while it is of the chart's coin and still in the list. Next comes
// the first tab of that coin, and last the bare symbol, which may have no tab in coinTabs;
// visibleTabKeys then appends it.
std::optional<std::string> activeCoinTab(const MyChartState& state) {
  if (!state.chartSymbol) return std::nullopt;
  const auto& symbol = *state.chartSymbol;
  if (state.activeTabKey && tabCoin(*state.activeTabKey) == symbol &&
      contains(state.coinTabs, *state.activeTabKey))
    return state.activeTabKey;
  for (const auto& key : state.coinTabs)
    if (tabCoin(key) == symbol) return key;
  return symbol;
}

std::vector<std::string> visibleTabKeys(const MyChartState& state) {
  auto keys = state.coinTabs;
  if (auto active = activeCoinTab(state); active && !contains(keys, *active))
    keys.push_back(*active);
  return keys;
}

std::optional<int> tabDuplicateNumber(std::string_view key) {
  const auto tilde = key.find('~');
  if (tilde == std::string_view::npos) return std::nullopt;
  int n = 0;
  const auto digits = key.substr(tilde + 1);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The whole rest after the tilde must be a number of at least 2: "BTC/USDT~2" gives 2, while
  // "~1", "~2x", a bare "~" and a number too large for int give none.
  if (ec != std::errc() || end != digits.data() + digits.size() || n < 2) return std::nullopt;
  return n;
}

std::string tabDisplayName(const MyChartState& state, std::string_view key) {
  if (const auto* setup = findTabSetup(state.tabSetups, key); setup && setup->label)
    return *setup->label;
  if (auto n = tabDuplicateNumber(key)) return tabCoin(key) + " (" + std::to_string(*n) + ")";
  return std::string(key);
}

ChartTabSetup snapshotTabSetup(const MyChartState& state, std::optional<std::string> label) {
  ChartTabSetup setup;
  setup.label = std::move(label);
  setup.timeframe = state.chartTimeframe;
  for (auto id : state.enabledIndicators) setup.indicators.emplace_back(indicatorKey(id));
  // Sorted so that equal sets of indicators compare equal; the panel order below keeps its
  // sequence because there it carries meaning.
  std::sort(setup.indicators.begin(), setup.indicators.end());
  for (auto id : state.panelOrder)
    if (state.enabledIndicators.contains(id)) setup.panelOrder.emplace_back(indicatorKey(id));
  return setup;
}

void captureActiveTabSetup(MyChartState& state) {
  // Before the preferences are loaded, a snapshot would overwrite the stored setup with the
  // chart's initial state.
  if (!state.preferencesLoaded) return;
  const auto active = activeCoinTab(state);
  if (!active) return;
  bool replaced = false;
  const auto* stored = findTabSetup(state.tabSetups, *active);
  // The label is not part of the chart's state, so it is carried over from the stored setup. It is
  // read before putTabSetup, which may change the list that `stored` points into.
  auto snapshot = snapshotTabSetup(state, stored ? stored->label : std::nullopt);
  if (!stored || tabSetupToJson(*stored) != tabSetupToJson(snapshot)) {
    putTabSetup(state.tabSetups, *active, std::move(snapshot));
    replaced = true;
  }
  const bool tdOn = state.enabledIndicators.contains(ChartIndicatorId::Td);
  // Switching "td" on one tab rewrites the others' lists as well; only the lists that differ are
  // replaced and count as a reason to save.
  for (auto& [key, setup] : state.tabSetups) {
    if (key == *active) continue;
    auto ids = withChartTd(setup.indicators, tdOn);
    if (ids != setup.indicators) {
      setup = copyTabSetup(setup, false, std::nullopt, std::move(ids));
      replaced = true;
    }
  }
  if (replaced) scheduleTabSetupsSave(state);
}

void scheduleTabSetupsSave(MyChartState& state) {
  state.tabSavePending = true;
  state.tabSaveTimer =
      state.services().clock->after(kTabSaveDelay, [weak = state.weak_from_this()] {
        // The weak pointer keeps a waiting timer from prolonging the chart's life, and a chart no
        // longer mounted writes nothing here.
        if (auto self = weak.lock(); self && self->mounted()) handOverTabSetups(*self, true);
      });
}

void flushPendingTabSave(MyChartState& state) {
  if (!state.tabSavePending) return;
  state.tabSaveTimer.cancel();
  // Hands the setups over without the session token, unlike the timer's save.
  handOverTabSetups(state, false);
}

}  // namespace chart
