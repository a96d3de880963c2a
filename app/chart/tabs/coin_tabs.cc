/*
 * Switches a chart between coin tabs by moving settings between the live chart state and the setup
 * stored for each tab. captureActiveTabSetup copies the live settings into the active tab's setup
 * before another tab takes over; applyTabSetup puts a stored setup back on the chart. Which tab is
 * active is worked out from chartSymbol, activeTabKey and coinTabs together, so code that changes
 * one of them has to keep the others in step. Changed setups reach the tab store through a
 * restarting timer, and dialog answers and the timer hold the state weakly because the chart may
 * be gone by then.
 */
#include "chart/tabs/coin_tabs.h"

#include <algorithm>
#include <charconv>

#include "chart/header/indicator_orders.h"
#include "chart/tabs/chart_preferences.h"
#include "chart/tabs/chart_tab_store.h"
#include "chart/tabs/coin_tab_texts.h"
#include "common/texts/placeholder_format.h"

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
  // Erasing first avoids a second "td", and sorting lets callers compare lists directly: "x", "td"
  // with td on becomes "td", "x".
  std::erase(ids, kTdKey);
  if (tdOn) ids.emplace_back(kTdKey);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Clears the pending flag, so a later flush does nothing, and drops setups whose tab is no longer
// visible, such as one pushed out of a full row. withToken decides whether the server copy is sent
// as well.
void handOverTabSetups(MyChartState& state, bool withToken) {
  state.tabs().tabSavePending = false;
  const auto visible = visibleTabKeys(state);
  std::erase_if(state.tabs().tabSetups,
                [&](const auto& entry) { return !contains(visible, entry.first); });
  if (!state.tabs().chartTabStore) return;
  state.tabs().chartTabStore->saveChartTabs(state.tabs().tabSetups, withToken);
}

texts::Language languageOf(const MyChartState& state) {
  return state.services().language ? state.services().language() : texts::Language::English;
}

std::string text(const MyChartState& state, const texts::TextRow& row) {
  return std::string(row.form(languageOf(state)));
}

bool isNamed(const TabsState& tabs, std::string_view key) {
  const auto* setup = findTabSetup(tabs.tabSetups, key);
  return setup && setup->label;
}

// The setup a tab operation starts from: the stored one, the chart's own for the active tab,
// else the empty one.
ChartTabSetup baseSetupOf(const MyChartState& state, const std::string& key) {
  if (const auto* setup = findTabSetup(state.tabs().tabSetups, key)) return *setup;
  if (activeCoinTab(state) == key) return snapshotTabSetup(state, std::nullopt);
  return {};
}

// The new symbol and tab key must already be in the state: the save and the candle load are given
// nothing else to go by.
void afterCoinChange(MyChartState& state, const std::string& coin) {
  if (state.services().selectLinkedCoin) state.services().selectLinkedCoin(coin);
  saveMyChartPreferences(state);
  state.loadCandles();
}

// A question whose answer is applied only while the chart is still open.
void askToClose(MyChartState& state, const std::string& label, std::function<void()> onYes) {
  // Without a confirm service the answer counts as no, and the named tab stays.
  if (!state.services().confirm) return;
  ConfirmRequest request;
  const texts::TextParam params[] = {{"label", label}};
  request.title = texts::fillPlaceholders(tab_texts::kCloseTitle.form(languageOf(state)), params);
  request.text = text(state, tab_texts::kCloseText);
  request.cancelLabel = text(state, tab_texts::kCancel);
  request.confirmLabel = text(state, tab_texts::kClose);
  request.confirmKey = "chart-tab-close-confirm";
  state.services().confirm(std::move(request),
                           [weak = state.weak_from_this(), onYes = std::move(onYes)](bool yes) {
                             auto self = weak.lock();
                             if (yes && self && self->mounted()) onYes();
                           });
}

}  // namespace

// activeTabKey counts only while it is in the row and belongs to the charted coin; otherwise the
// coin's first tab is active, or the bare symbol when the row has none. With BTC/USDT charted,
// activeTabKey "ETH/USDT" and a row of "ETH/USDT" and "BTC/USDT~2", the result is "BTC/USDT~2".
std::optional<std::string> activeCoinTab(const MyChartState& state) {
  if (!state.candles().chartSymbol) return std::nullopt;
  const auto& symbol = *state.candles().chartSymbol;
  if (state.tabs().activeTabKey && tabCoin(*state.tabs().activeTabKey) == symbol &&
      contains(state.tabs().coinTabs, *state.tabs().activeTabKey))
    return state.tabs().activeTabKey;
  for (const auto& key : state.tabs().coinTabs)
    if (tabCoin(key) == symbol) return key;
  return symbol;
}

// The charted coin is shown even when the row lacks it, so the result can be one longer than
// coinTabs.
std::vector<std::string> visibleTabKeys(const MyChartState& state) {
  auto keys = state.tabs().coinTabs;
  if (auto active = activeCoinTab(state); active && !contains(keys, *active))
    keys.push_back(*active);
  return keys;
}

std::string tabDisplayName(const TabsState& tabs, std::string_view key) {
  if (const auto* setup = findTabSetup(tabs.tabSetups, key); setup && setup->label)
    return *setup->label;
  if (auto n = tabDuplicateNumber(key)) return tabCoin(key) + " (" + std::to_string(*n) + ")";
  return std::string(key);
}

// Indicators are sorted so that equal settings give equal JSON in captureActiveTabSetup. The panel
// order is kept as the chart has it, less the panels whose indicator is off.
ChartTabSetup snapshotTabSetup(const MyChartState& state, std::optional<std::string> label) {
  ChartTabSetup setup;
  setup.label = std::move(label);
  setup.timeframe = state.candles().chartTimeframe;
  for (auto id : state.indicators().enabledIndicators)
    setup.indicators.emplace_back(indicatorKey(id));
  std::sort(setup.indicators.begin(), setup.indicators.end());
  for (auto id : state.indicators().panelOrder)
    if (state.indicators().enabledIndicators.contains(id))
      setup.panelOrder.emplace_back(indicatorKey(id));
  return setup;
}

void captureActiveTabSetup(MyChartState& state) {
  // Before the preferences are loaded, a capture would write settings that are not the member's
  // own over a stored setup.
  if (!state.preferencesLoaded) return;
  const auto active = activeCoinTab(state);
  if (!active) return;
  bool replaced = false;
  const auto* stored = findTabSetup(state.tabs().tabSetups, *active);
  // The live chart knows no tab name, so the stored label is carried over. stored points into
  // tabSetups and must not be used after putTabSetup, which may move the entries.
  auto snapshot = snapshotTabSetup(state, stored ? stored->label : std::nullopt);
  if (!stored || tabSetupToJson(*stored) != tabSetupToJson(snapshot)) {
    putTabSetup(state.tabs().tabSetups, *active, std::move(snapshot));
    replaced = true;
  }
  const bool tdOn = state.indicators().enabledIndicators.contains(ChartIndicatorId::Td);
  for (auto& [key, setup] : state.tabs().tabSetups) {
    if (key == *active) continue;
    auto ids = withChartTd(setup.indicators, tdOn);
    if (ids != setup.indicators) {
      setup = copyTabSetup(setup, false, std::nullopt, std::move(ids));
      replaced = true;
    }
  }
  // An unchanged capture does not restart the timer.
  if (replaced) scheduleTabSetupsSave(state);
}

void scheduleTabSetupsSave(MyChartState& state) {
  state.tabs().tabSavePending = true;
  state.tabs().tabSaveTimer =
      state.services().clock->after(kTabSaveDelay, [weak = state.weak_from_this()] {
        if (auto self = weak.lock(); self && self->mounted()) handOverTabSetups(*self, true);
      });
}

void flushPendingTabSave(MyChartState& state) {
  if (!state.tabs().tabSavePending) return;
  // Cancelled first, so the same hand-over cannot run a second time.
  state.tabs().tabSaveTimer.cancel();
  handOverTabSetups(state, false);
}

// In a row of ten whose first two tabs are named and whose third is not, the third is returned
// with named false; with all ten named it is the first, with named true.
std::optional<TabOverflow> tabOverflowFor(const TabsState& tabs, std::string_view key) {
  if (contains(tabs.coinTabs, key) || tabs.coinTabs.size() < kMaxCoinTabs) return std::nullopt;
  std::optional<TabOverflow> leftmost;
  for (const auto& k : tabs.coinTabs) {
    if (k == key) continue;
    if (!isNamed(tabs, k)) return TabOverflow{k, false};
    if (!leftmost) leftmost = TabOverflow{k, true};
  }
  return leftmost;
}

// Loops because the row may hold more than ten keys; it shrinks to nine before the new key goes
// in. Nothing is asked here even if the dropped tab is named, so a caller that wants the member's
// consent gets it beforehand, as pickWatchListCoin does. The dropped tab's setup stays until the
// next hand-over.
void addCoinTabKey(MyChartState& state, const std::string& key) {
  if (contains(state.tabs().coinTabs, key)) return;
  while (state.tabs().coinTabs.size() >= kMaxCoinTabs) {
    auto drop = tabOverflowFor(state.tabs(), key);
    if (!drop) break;
    std::erase(state.tabs().coinTabs, drop->key);
  }
  state.tabs().coinTabs.push_back(key);
}

void applyTabSetup(MyChartState& state, const ChartTabSetup& setup) {
  if (setup.timeframe) state.candles().chartTimeframe = setup.timeframe;
  const bool tdOn = state.indicators().enabledIndicators.contains(ChartIndicatorId::Td);
  std::set<ChartIndicatorId> enabled;
  for (const auto& text : withChartTd(setup.indicators, tdOn))
    if (auto id = indicators::indicatorFromKey(text)) enabled.insert(*id);
  std::vector<ChartIndicatorId> panels;
  std::vector<ChartIndicatorId> stored;
  for (const auto& text : setup.panelOrder)
    if (auto id = indicators::indicatorFromKey(text)) stored.push_back(*id);
  // The stored order comes first, without repeats or panels that are off; enabled sub-panels it
  // does not mention follow in their standard order. Stored B, A, B with A, B and C enabled gives
  // B, A, C.
  for (auto id : stored)
    if (isSubPanelIndicator(id) && enabled.contains(id) &&
        std::ranges::find(panels, id) == panels.end())
      panels.push_back(id);
  for (auto id : subPanelIndicatorIds)
    if (enabled.contains(id) && std::ranges::find(stored, id) == stored.end()) panels.push_back(id);
  state.indicators().enabledIndicators = std::move(enabled);
  state.indicators().panelOrder = std::move(panels);
  // Works on the state, so it has to follow both assignments; the memo is cleared last because its
  // results belong to the former settings.
  state.dropReducedModeIndicators();
  state.model().memo().clear();
}

// closeCoinTab passes capture as false because the closed tab has already left the row.
// activeCoinTab may then name another tab of the same coin: a capture would overwrite that tab's
// setup with the closed tab's settings, and the early return would leave its own setup unapplied.
void selectCoinTab(MyChartState& state, const std::string& key, bool capture) {
  const auto coin = tabCoin(key);
  if (capture && activeCoinTab(state) == key && state.candles().chartSymbol == coin) return;
  if (state.indicators().sketchMode) leaveSketchMode(state);
  if (capture) captureActiveTabSetup(state);
  // Looked up after the capture, which may add an entry and move the others.
  const auto* found = findTabSetup(state.tabs().tabSetups, key);
  const std::optional<ChartTabSetup> setup = found ? std::optional(*found) : std::nullopt;
  state.tabs().activeTabKey = key;
  state.candles().chartSymbol = coin;
  if (!contains(state.tabs().coinTabs, key)) addCoinTabKey(state, key);
  // A tab without a setup goes on with the settings the chart has now.
  if (setup) applyTabSetup(state, *setup);
  state.notifyChanged();
  afterCoinChange(state, coin);
}

bool duplicateCoinTab(MyChartState& state, const std::string& key) {
  auto tabs = visibleTabKeys(state);
  if (tabs.size() >= kMaxCoinTabs) {
    if (state.services().showNotice) state.services().showNotice(text(state, tab_texts::kTabLimit));
    return false;
  }
  // Done before the source is read, so a copy of the active tab has its latest settings.
  captureActiveTabSetup(state);
  const auto source = baseSetupOf(state, key);
  const auto coin = tabCoin(key);
  std::string newKey;
  // Takes the lowest free number: beside "BTC/USDT" and "BTC/USDT~3" the copy becomes
  // "BTC/USDT~2". With fewer than ten tabs a free one is soon found.
  for (int n = 2;; ++n) {
    newKey = coin + "~" + std::to_string(n);
    if (!contains(tabs, newKey)) break;
  }
  auto at = std::find(tabs.begin(), tabs.end(), key);
  tabs.insert(at == tabs.end() ? tabs.begin() : at + 1, newKey);
  state.tabs().coinTabs = std::move(tabs);
  // Replaces a setup that an earlier tab of this key may have left behind; the copy starts without
  // the source's name.
  putTabSetup(state.tabs().tabSetups, newKey, copyTabSetup(source, true));
  state.notifyChanged();
  selectCoinTab(state, newKey);
  return true;
}

void pickWatchListCoin(MyChartState& state, const std::optional<std::string>& symbol) {
  if (!symbol || symbol == state.candles().chartSymbol) return;
  for (const auto& key : state.tabs().coinTabs) {
    if (tabCoin(key) == *symbol) {
      selectCoinTab(state, std::string(key));
      return;
    }
  }
  // The capture must run while the old coin is still charted, or its settings would land in the
  // new coin's setup. No setup is applied, so the new tab starts with the chart's current
  // settings.
  auto show = [&state, coin = *symbol] {
    captureActiveTabSetup(state);
    state.candles().chartSymbol = coin;
    state.tabs().activeTabKey = coin;
    addCoinTabKey(state, coin);
    state.notifyChanged();
    afterCoinChange(state, coin);
  };
  // A full row of named tabs: a name is the member's, so closing one is asked first.
  if (auto drop = tabOverflowFor(state.tabs(), *symbol); drop && drop->named) {
    const auto* setup = findTabSetup(state.tabs().tabSetups, drop->key);
    // show refers to the state directly, so it runs only while the lock keeps the state alive. The
    // label exists because drop->named is true.
    askToClose(state, *setup->label, [weak = state.weak_from_this(), show] {
      if (auto self = weak.lock()) show();
    });
    return;
  }
  show();
}

void renameCoinTab(MyChartState& state, const std::string& key) {
  if (!state.services().askText) return;
  TextInputRequest request;
  request.title = text(state, tab_texts::kRenameTitle);
  request.fieldLabel = text(state, tab_texts::kRenameField);
  if (const auto* setup = findTabSetup(state.tabs().tabSetups, key); setup && setup->label)
    request.initialText = *setup->label;
  request.maxLength = kMaxTabLabelChars;
  request.hint = tabDisplayName(state.tabs(), key);
  request.fieldKey = "chart-tab-name";
  request.saveKey = "chart-tab-name-save";
  state.services().askText(
      std::move(request), [weak = state.weak_from_this(), key](std::optional<std::string> typed) {
        auto self = weak.lock();
        // None means the dialog was cancelled; an empty text goes on and removes the name.
        if (!typed || !self || !self->mounted()) return;
        auto& s = *self;
        const auto name = tabLabelFromInput(*typed);
        captureActiveTabSetup(s);
        const auto base = baseSetupOf(s, key);
        putTabSetup(s.tabs().tabSetups, key,
                    name ? copyTabSetup(base, false, *name) : copyTabSetup(base, true));
        // A charted coin outside the row gets a place in it, since its setup and name would
        // otherwise be dropped once another coin is shown.
        if (!contains(s.tabs().coinTabs, key)) s.tabs().coinTabs = visibleTabKeys(s);
        s.notifyChanged();
        scheduleTabSetupsSave(s);
        saveMyChartPreferences(s);
      });
}

void closeCoinTab(MyChartState& state, const std::string& key) {
  const auto tabs = visibleTabKeys(state);
  if (!contains(tabs, key) || tabs.size() < 2) return;
  // The answer may come much later, so the row, the position and the active tab are all worked out
  // afresh.
  auto close = [weak = state.weak_from_this(), key] {
    auto self = weak.lock();
    if (!self || !self->mounted()) return;
    auto& s = *self;
    auto rest = visibleTabKeys(s);
    const auto at = std::find(rest.begin(), rest.end(), key);
    if (at == rest.end() || rest.size() < 2) return;
    const auto i = static_cast<std::size_t>(at - rest.begin());
    // Read before the row changes, as activeCoinTab would then settle on another tab.
    const bool wasActive = activeCoinTab(s) == key;
    rest.erase(at);
    s.tabs().coinTabs = rest;
    s.notifyChanged();
    // The left neighbour takes over: closing index 2 of four selects index 1, and closing index 0
    // selects the tab that moves into its place.
    if (wasActive) selectCoinTab(s, rest[i == 0 ? 0 : i - 1], false);
    eraseTabSetup(s.tabs().tabSetups, key);
    scheduleTabSetupsSave(s);
    saveMyChartPreferences(s);
  };
  if (const auto* setup = findTabSetup(state.tabs().tabSetups, key); setup && setup->label) {
    askToClose(state, *setup->label, std::move(close));
    return;
  }
  close();
}

// Clears only the sketch's own state; enabledIndicators and panelOrder are untouched, so the chart
// returns to the tab's settings. The memo is emptied before the notification so that the redraw
// does not reuse sketch results.
void leaveSketchMode(MyChartState& state) {
  if (!state.indicators().sketchMode) return;
  state.drawings().sketch.resetDrawingSession(state.activeTimeframe());
  state.drawings().currentSketch.reset();
  state.drawings().sketchSymbol.reset();
  state.indicators().sketchChanged = false;
  state.indicators().sketchMode = false;
  state.indicators().sketchIndicators.clear();
  state.indicators().sketchPanelOrder.clear();
  state.model().memo().clear();
  state.notifyChanged();
}

}  // namespace chart
