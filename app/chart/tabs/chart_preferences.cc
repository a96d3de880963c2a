/*
 * Loads a chart's stored choices into MyChartState, writes them back on a save, and reconciles the
 * pinned shortcuts and tab setups with the server. The load goes in order: stored choices,
 * shortcut sync, tab setups, then the linked coin, whose answer starts the candle load even when
 * reading the store failed. Server answers arrive in callbacks that hold the state weakly and
 * return if the chart is gone or unmounted. Shortcuts go one way per load: a pending mark sends
 * the local list up, otherwise the server's list, if there is one, replaces it.
 */
#include "chart/tabs/chart_preferences.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "chart/header/indicator_orders.h"
#include "chart/tabs/chart_tab_store.h"
#include "chart/tabs/coin_tabs.h"
#include "common/debug_log.h"
#include "common/markets/dashboard_symbols.h"
#include "common/preference_sync/ui_preference_client.h"
#include "common/text_utilities.h"

namespace chart {

namespace {

using indicators::ChartIndicatorId;
using indicators::indicatorKey;

std::optional<nlohmann::json> stored(const platform::PreferenceStore& preferences,
                                     std::string_view key, std::string_view scope) {
  return preferences.get(chartPrefKey(key, scope));
}

// Anything but a JSON boolean gives the fallback, so a stored 1 or "true" does not count as set.
bool storedFlag(const platform::PreferenceStore& preferences, std::string_view key,
                std::string_view scope, bool fallback) {
  const auto value = stored(preferences, key, scope);
  return value && value->is_boolean() ? value->get<bool>() : fallback;
}

// Blank text counts as absent. Text that passes is returned untrimmed, so " BTC " keeps its
// spaces.
std::optional<std::string> storedText(const platform::PreferenceStore& preferences,
                                      std::string_view key, std::string_view scope) {
  const auto value = stored(preferences, key, scope);
  if (!value || !value->is_string()) return std::nullopt;
  const auto& text = value->get_ref<const std::string&>();
  if (common::trimText(text).empty()) return std::nullopt;
  return text;
}

// Sorting by key text makes the stored list independent of the order in which the ids were passed.
std::vector<std::string> sortedKeys(std::span<const ChartIndicatorId> ids) {
  std::vector<std::string> keys;
  for (auto id : ids) keys.emplace_back(indicatorKey(id));
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The server has no monthly or yearly candles for the chart; the week is the nearest it draws.
std::string chartTimeframeOf(std::string timeframe) {
  // The mapped value goes into the state, so a stored "3M" is written back as "1w" by the next
  // save unless the timeframe has changed by then.
  if (timeframe == "1M" || timeframe == "3M" || timeframe == "1y") return "1w";
  return timeframe;
}

// The chart's session-bound client while signed in; else none.
std::optional<core::SessionApi> signedInApi(const MyChartState& state) {
  if (!state.hasSessionToken()) return std::nullopt;
  return state.services().sessionApi();
}

// Used only when neither a shortcut list nor an indicator list is stored as an array.
constexpr std::string_view kSimplePresetShortcuts[] = {"ma",     "ema",  "boll",
                                                       "volume", "macd", "rsi"};

}  // namespace

// Adds no separator of its own: "a" with the scope "_7" gives "a_7".
std::string chartPrefKey(std::string_view key, std::string_view keyScope) {
  return std::string(key) + std::string(keyScope);
}

// A value that is not an array gives no ids, and items that are not strings are skipped. The cut
// comes last, so dropped entries use up no places: 22 strings with 3 unknown ids leave 19, which
// all fit a limit of 20.
std::vector<ChartIndicatorId> readIndicatorIdList(const nlohmann::json& value, std::size_t limit) {
  std::vector<std::string> texts;
  if (value.is_array())
    for (const auto& item : value)
      if (item.is_string()) texts.push_back(item.get<std::string>());
  auto ids = indicators::readStoredIndicatorIds(texts);
  if (ids.size() > limit) ids.resize(limit);
  return ids;
}

// Walks the two fixed lists rather than `set`, so the order of the pins has no effect on the
// result and an id in neither list is left out.
std::vector<std::string> shortcutServerList(std::span<const ChartIndicatorId> set) {
  std::vector<std::string> out;
  auto keep = [&](ChartIndicatorId id) {
    if (std::find(set.begin(), set.end(), id) != set.end()) out.emplace_back(indicatorKey(id));
  };
  for (auto id : overlayIndicatorIds) keep(id);
  for (auto id : subPanelIndicatorIds) keep(id);
  return out;
}

// A missing or malformed preference falls back on its own without spoiling the others. The
// shortcuts are the exception: their fallback depends on defaultIndicatorsUsed, so the indicators
// must be read before them.
StoredChartChoices readStoredChartChoices(const platform::PreferenceStore& preferences,
                                          std::string_view scope) {
  using namespace pref_keys;
  StoredChartChoices c;
  c.showReadout = storedFlag(preferences, kShowReadout, scope, true);
  c.showTakerDivergences = storedFlag(preferences, kTakerDivergences, scope, false);
  c.watchPanelShown = storedFlag(preferences, kWatchPanel, scope, true);
  c.symbol = storedText(preferences, kSymbol, scope);
  if (auto tf = storedText(preferences, kTimeframe, scope)) c.timeframe = chartTimeframeOf(*tf);

  const auto indicatorList = stored(preferences, kIndicators, scope);
  // An empty array is still a stored choice and does not bring back the defaults.
  if (indicatorList && indicatorList->is_array()) {
    const auto ids = readIndicatorIdList(*indicatorList, indicators::kMaxStoredIndicatorIds);
    c.indicators = {ids.begin(), ids.end()};
    std::vector<ChartIndicatorId> panels;
    if (auto order = stored(preferences, kPanelOrder, scope); order && order->is_array()) {
      for (auto id : readIndicatorIdList(*order, indicators::kMaxStoredIndicatorIds))
        if (isSubPanelIndicator(id) && c.indicators.contains(id)) panels.push_back(id);
    }
    // Enabled sub-panels missing from the stored order go to the end, so none is enabled without a
    // place. With A, B and C enabled, the fixed order A, B, C and only C stored, the result is C,
    // A, B.
    for (auto id : subPanelIndicatorIds)
      if (c.indicators.contains(id) && std::ranges::find(panels, id) == panels.end())
        panels.push_back(id);
    c.panelOrder = std::move(panels);
  } else {
    c.indicators = {indicators::kDefaultIndicatorIds.begin(),
                    indicators::kDefaultIndicatorIds.end()};
    // A stored panel order is not read on this path; the panels stand in the order of the default
    // list.
    for (auto id : indicators::kDefaultIndicatorIds)
      if (isSubPanelIndicator(id)) c.panelOrder.push_back(id);
    c.defaultIndicatorsUsed = true;
  }

  if (auto tabs = stored(preferences, kTabs, scope); tabs && tabs->is_array()) {
    for (const auto& item : *tabs) {
      // Counts the accepted tabs, so invalid entries use up no places. Repeated keys are not
      // removed here.
      if (c.coinTabs.size() == kMaxCoinTabs) break;
      if (item.is_string() && isValidTabKey(item.get_ref<const std::string&>()))
        c.coinTabs.push_back(item.get<std::string>());
    }
  }
  // Not compared with coinTabs: a key that names none of them is passed on as it is.
  c.activeTabKey = storedText(preferences, kActiveTab, scope);

  // A stored array, even an empty one, is the member's own set. Otherwise the preset applies when
  // the default indicators are in use, and in the remaining case shortcutSet stays unset, which
  // makes the save skip the key and the sync push nothing.
  if (auto shortcuts = stored(preferences, kShortcuts, scope); shortcuts && shortcuts->is_array()) {
    c.shortcutSet = readIndicatorIdList(*shortcuts, kMaxShortcuts);
  } else if (c.defaultIndicatorsUsed) {
    std::vector<std::string> simple(std::begin(kSimplePresetShortcuts),
                                    std::end(kSimplePresetShortcuts));
    c.shortcutSet = indicators::readStoredIndicatorIds(simple);
  }
  return c;
}

// The state must be owned by a shared_ptr, or shared_from_this throws.
std::function<void(MyChartState&)> chartPreferenceLoader() {
  return [](MyChartState& state) {
    showChartTourOnce(state);
    loadMyChartPreferences(state.shared_from_this());
  };
}

void loadMyChartPreferences(const std::shared_ptr<MyChartState>& state) {
  auto* preferences = state->services().preferences;
  // Created at most once per state, so a repeated load keeps the existing store. loadChartTabs
  // does nothing without it.
  if (preferences && !state->tabs().chartTabStore) {
    state->tabs().chartTabStore = std::make_unique<ChartTabStore>(
        *preferences, state->keyScope, state->services().sessionApi(), state->services().clock);
  }
  try {
    // Thrown to share the catch below: a chart without a store still counts as loaded, with the
    // values its state already has.
    if (!preferences) throw std::runtime_error("no preference store");
    auto c = readStoredChartChoices(*preferences, state->keyScope);
    if (state->mounted()) {
      state->viewport().showReadout = c.showReadout;
      state->panels().showTakerDivergences = c.showTakerDivergences;
      state->watch().watchPanelShown = c.watchPanelShown;
      state->candles().chartSymbol = std::move(c.symbol);
      state->candles().chartTimeframe = std::move(c.timeframe);
      state->indicators().enabledIndicators = std::move(c.indicators);
      state->indicators().panelOrder = std::move(c.panelOrder);
      // Placed after the stored indicators and panels are set, since those assignments would
      // overwrite any change it made to them.
      state->dropReducedModeIndicators();
      state->indicators().defaultIndicatorsUsed = c.defaultIndicatorsUsed;
      state->tabs().coinTabs = std::move(c.coinTabs);
      state->tabs().activeTabKey = std::move(c.activeTabKey);
      state->indicators().shortcutSet = std::move(c.shortcutSet);
      state->preferencesLoaded = true;
      state->notifyChanged();
    }
    // Needs the stored shortcut set in the state already, because a pending push sends that set.
    syncIndicatorShortcuts(state);
    loadChartTabs(state);
  } catch (const std::exception& e) {
    // An exception thrown directly by the sync or the tab load also ends here; the choices already
    // put into the state then stay.
    common::logDebug(std::string("Error loading My Charts preferences: ") + e.what());
    if (state->mounted()) {
      state->preferencesLoaded = true;
      state->notifyChanged();
    }
  }
  // The candle load waits for the linked coin, so the candles are not first requested for a symbol
  // that is about to be replaced. The weak pointer keeps a late answer from holding the chart
  // alive.
  auto finish = [weak = std::weak_ptr<MyChartState>(state)](LinkedCoinView linked) {
    auto self = weak.lock();
    if (!self || !self->mounted()) return;
    if (auto coin = linkedCoinOverride(self->tabs().linkedCoinSwitch, self->candles().chartSymbol,
                                       linked)) {
      self->candles().chartSymbol = std::move(coin);
      self->notifyChanged();
    }
    self->loadCandles();
  };
  // Without a linked-coin service the same path runs at once, since it is what starts the candles.
  if (state->services().linkedCoin)
    state->services().linkedCoin(std::move(finish));
  else
    finish(LinkedCoinView{});
}

void saveMyChartPreferences(MyChartState& state) {
  auto* preferences = state.services().preferences;
  if (!preferences) return;
  // The chart's own pair, also while a sketch is open.
  std::vector<ChartIndicatorId> enabled(state.indicators().enabledIndicators.begin(),
                                        state.indicators().enabledIndicators.end());
  std::vector<std::string> panels;
  // Only enabled panels are written: with the order A, B, C and B switched off, A, C is stored.
  for (auto id : state.indicators().panelOrder)
    if (state.indicators().enabledIndicators.contains(id)) panels.emplace_back(indicatorKey(id));
  std::optional<std::vector<std::string>> shortcuts;
  if (state.indicators().shortcutSet) shortcuts = sortedKeys(*state.indicators().shortcutSet);
  const auto symbol = state.candles().chartSymbol;
  const auto timeframe = state.candles().chartTimeframe;
  const auto tabs = state.tabs().coinTabs;
  const auto active = activeCoinTab(state);
  captureActiveTabSetup(state);

  // The store takes writes in memory in call order, so the writes of one chart never cross.
  using namespace pref_keys;
  const auto& scope = state.keyScope;
  auto set = [&](std::string_view key, nlohmann::json value) {
    preferences->set(chartPrefKey(key, scope), std::move(value));
  };
  try {
    set(kShowReadout, state.viewport().showReadout);
    set(kTakerDivergences, state.panels().showTakerDivergences);
    set(kTabs, tabs);
    // An unset value skips its write, here and for the shortcuts, symbol and timeframe below, so
    // what was stored earlier stays and comes back at the next load.
    if (active) set(kActiveTab, *active);
    set(kWatchPanel, state.watch().watchPanelShown);
    set(kIndicators, sortedKeys(enabled));
    set(kPanelOrder, panels);
    if (shortcuts) set(kShortcuts, *shortcuts);
    if (symbol) set(kSymbol, *symbol);
    if (timeframe) set(kTimeframe, *timeframe);
  } catch (const std::exception& e) {
    // The keys set before the failure stay set and the later ones keep their old values; the
    // caller is not told.
    common::logDebug(std::string("Error saving My Charts preferences: ") + e.what());
  }
}

void loadChartTabs(const std::shared_ptr<MyChartState>& state) {
  if (!state->tabs().chartTabStore) return;
  auto local = state->tabs().chartTabStore->readLocalChartTabs();
  if (!state->mounted()) return;
  // A tab changed since start wins over the stored copy.
  for (const auto& [key, setup] : state->tabs().tabSetups) putTabSetup(local, key, setup);
  state->tabs().tabSetups = std::move(local);
  if (!signedInApi(*state)) return;
  // The local setups are already in use at this point. They stay until the answer comes, and for
  // good if it holds no value.
  state->tabs().chartTabStore->syncChartTabs(
      [weak = std::weak_ptr<MyChartState>(state)](std::optional<TabSetups> server) {
        auto self = weak.lock();
        if (!server || !self || !self->mounted()) return;
        // The server wins for every tab but the one on screen, which keeps its settings.
        const auto active = activeCoinTab(*self);
        // A copy, because tabSetups is replaced below and a pointer into it would dangle.
        std::optional<ChartTabSetup> previous;
        if (active)
          if (const auto* s = findTabSetup(self->tabs().tabSetups, *active)) previous = *s;
        std::optional<std::string> serverLabel;
        bool serverHasActive = false;
        if (active)
          if (const auto* s = findTabSetup(*server, *active)) {
            serverHasActive = true;
            serverLabel = s->label;
          }
        self->tabs().tabSetups = std::move(*server);
        if (active && previous) {
          auto kept = *previous;
          // The label follows the server even when the server has none. Local label "A" with 1h
          // against no label with 4h gives no label with 1h.
          if (serverHasActive) kept.label = serverLabel;
          putTabSetup(self->tabs().tabSetups, *active, std::move(kept));
        }
        self->notifyChanged();
      });
}

void pushIndicatorShortcuts(const std::shared_ptr<MyChartState>& state,
                            std::vector<ChartIndicatorId> set,
                            std::function<void(platform::Result<void>)> done) {
  auto* preferences = state->services().preferences;
  const auto pendingKey = chartPrefKey(pref_keys::kShortcutsUnsynced, state->keyScope);
  // Set before the session check, so a change made while signed out is marked too and goes up at a
  // later signed-in load.
  if (preferences) preferences->set(pendingKey, true);
  const auto api = state->services().sessionApi();
  if (!api) {
    // Here `done` runs before this function returns; after a request it runs from the answer.
    if (done) done(std::unexpected(core::signedOutFailure()));
    return;
  }
  state->indicators().shortcutPushCall = common::preference_sync::putUiPreference(
      *api, kServerShortcutsKey, shortcutServerList(set),
      [preferences, pendingKey, done = std::move(done)](platform::Result<void> result) {
        // Works from the captured store and key rather than the chart state, so clearing the mark
        // does not ask whether the chart is mounted.
        if (result && preferences) preferences->remove(pendingKey);
        if (done) done(std::move(result));
      });
}

void syncIndicatorShortcuts(const std::shared_ptr<MyChartState>& state) {
  if (!state->mounted()) return;
  const auto api = signedInApi(*state);
  if (!api) return;
  auto logFailure = [](const platform::Result<void>& result) {
    if (!result) common::logDebug("My Charts shortcuts sync failed: " + result.error().message);
  };
  auto* preferences = state->services().preferences;
  const auto pending =
      preferences ? preferences->get(chartPrefKey(pref_keys::kShortcutsUnsynced, state->keyScope))
                  : std::nullopt;
  // The local list is newer than the server's while the mark stands, so it is sent without reading
  // the server, whose copy would overwrite it. A mark without a shortcut set falls through to the
  // read.
  if (pending && pending->is_boolean() && pending->get<bool>() && state->indicators().shortcutSet) {
    pushIndicatorShortcuts(state, *state->indicators().shortcutSet, logFailure);
    return;
  }
  // Compared again when the answer arrives: if the revision went from 4 to 5 meanwhile, the answer
  // is dropped so that it cannot undo the newer pins.
  const int revision = state->indicators().shortcutRevision;
  state->indicators().shortcutSyncCall = common::preference_sync::getUiPreference(
      *api, kServerShortcutsKey,
      [weak = std::weak_ptr<MyChartState>(state), revision,
       logFailure](platform::Result<std::optional<nlohmann::json>> result) {
        auto self = weak.lock();
        if (!self || !self->mounted() || self->indicators().shortcutRevision != revision) return;
        if (!result) {
          common::logDebug("My Charts shortcuts sync failed: " + result.error().message);
          return;
        }
        if (*result && (*result)->is_array()) {
          auto ids = readIndicatorIdList(**result, kMaxShortcuts);
          // Stored at once, so the next start has the server's list without waiting for a save.
          if (auto* preferences = self->services().preferences)
            preferences->set(chartPrefKey(pref_keys::kShortcuts, self->keyScope), sortedKeys(ids));
          self->indicators().shortcutSet = std::move(ids);
          self->notifyChanged();
        } else if (self->indicators().shortcutSet) {
          // The server holds no usable list, so the local set, even an empty one, is sent to it.
          pushIndicatorShortcuts(self, *self->indicators().shortcutSet, logFailure);
        }
      });
}

// The seen flag is read under its bare key without the scope, so charts sharing a store share it.
// It is not set here: each load asks for the tour until something else sets it.
void showChartTourOnce(MyChartState& state) {
  if (!state.hasSessionToken() || !state.services().preferences) return;
  const auto seen = state.services().preferences->get(pref_keys::kTourSeen);
  if (seen && seen->is_boolean() && seen->get<bool>()) return;
  if (!state.mounted()) return;
  state.header().tourRequested = true;
  state.notifyChanged();
}

// `change` is written only when a coin is returned; on the early returns it keeps its earlier
// record.
std::optional<std::string> linkedCoinOverride(LinkedCoinSwitch& change,
                                              const std::optional<std::string>& symbol,
                                              const LinkedCoinView& linked) {
  if (!linked.following || linked.holdActive || !linked.linkedCoin) return std::nullopt;
  // The comparison uses the filtered form of the symbol. If the filter yields nothing, the linked
  // coin counts as different and is taken.
  const auto shown =
      common::symbolFilterOrNull(symbol ? std::optional<std::string_view>(*symbol) : std::nullopt);
  if (shown && *shown == *linked.linkedCoin) return std::nullopt;
  change.linkedSymbol = linked.linkedCoin;
  // Records the member's own text, trimmed, and not the filtered form used for the comparison.
  change.replacedSymbol =
      symbol ? std::optional<std::string>(common::trimText(*symbol)) : std::nullopt;
  return linked.linkedCoin;
}

}  // namespace chart
