/*
 * Derives what the chart's header shows from the chart state: its layout, labels, alert count,
 * panel list, menu entries and shortcut rows. Most functions only read the state and compute their
 * result anew on each call. The exceptions are setChartTimeframe, which also saves and reloads,
 * and setIndicatorShown, which passes the change on to toggleIndicator.
 */
#include "chart/header/chart_header_rules.h"

#include "chart/panels/sub_panel_actions.h"

#include <algorithm>

#include "chart/header/header_texts.h"
#include "chart/header/indicator_orders.h"
#include "chart/header/indicator_presets.h"
#include "chart/header/indicator_texts.h"
#include "chart/model/my_chart_state.h"
#include "chart/tabs/chart_preferences.h"
#include "common/texts/placeholder_format.h"

namespace chart {

using indicators::ChartIndicatorId;

// The widest form is tested first, so a wide window gets the full row in either orientation; the
// compact row also needs the landscape full window.
HeaderForm chartHeaderForm(double width, bool landscapeFullWindow) {
  if (width >= kOneRowHeaderWidth) return HeaderForm::OneRowFull;
  if (width >= kCompactOneRowHeaderWidth && landscapeFullWindow) return HeaderForm::OneRowCompact;
  return HeaderForm::Stacked;
}

// For display only; the state keeps the original value. Other timeframes pass unchanged, so "1m"
// and "1M" stay distinct.
std::string timeframeLabel(std::string_view timeframe) {
  if (timeframe == "1w") return "1W";
  if (timeframe == "3M") return "1Q";
  if (timeframe == "1y") return "1Y";
  return std::string(timeframe);
}

// The separator stays even when the symbol or the timeframe is missing.
std::string headerSummary(const MyChartState& state) {
  return state.candles().chartSymbol.value_or("") + " · " +
         (state.candles().chartTimeframe ? timeframeLabel(*state.candles().chartTimeframe)
                                         : std::string());
}

void setChartTimeframe(MyChartState& state, const std::string& timeframe) {
  // Choosing the current timeframe again neither saves nor reloads.
  if (state.candles().chartTimeframe && *state.candles().chartTimeframe == timeframe) return;
  // Stored before the notification, the save and the load, so that they meet the new choice. If
  // the load fails, restoreShownTimeframe may set the previous one again.
  state.candles().chartTimeframe = timeframe;
  state.notifyChanged();
  saveMyChartPreferences(state);
  state.loadCandles();
}

std::vector<PriceAlertRecord> priceAlertsForCoin(const std::vector<PriceAlertRecord>& alerts,
                                                 std::string_view symbol) {
  // Both sides are normalized, so different spellings of one coin can still match.
  const auto wanted = normalizeAlertSymbol(symbol);
  std::vector<PriceAlertRecord> out;
  for (const auto& alert : alerts) {
    if (normalizeAlertSymbol(alert.symbol) == wanted) out.push_back(alert);
  }
  return out;
}

// The coin of the loaded rows goes before the chosen one: after a coin switch the old rows stay
// until the new answer applies, and the alerts go with the rows on screen. Empty symbols count as
// missing.
std::optional<std::string> priceAlertCoin(const MyChartState& state) {
  if (state.candles().loadedAnswer && state.candles().loadedAnswer->symbol &&
      !state.candles().loadedAnswer->symbol->empty())
    return state.candles().loadedAnswer->symbol;
  if (state.candles().chartSymbol && !state.candles().chartSymbol->empty())
    return state.candles().chartSymbol;
  return std::nullopt;
}

int enabledPriceAlertCount(const MyChartState& state, const std::vector<PriceAlertRecord>& alerts) {
  const auto coin = priceAlertCoin(state);
  if (!coin) return 0;
  const auto mine = priceAlertsForCoin(alerts, *coin);
  return static_cast<int>(
      std::count_if(mine.begin(), mine.end(), [](const auto& a) { return a.enabled; }));
}

std::optional<double> priceAlertReferencePrice(const MyChartState& state) {
  const auto closes = state.model().store().closes();
  // Without rows there is no reference price, and back() on an empty list would be undefined.
  if (closes.empty()) return std::nullopt;
  return closes.back();
}

// The order list sets the sequence and the enabled set only filters it, so an enabled indicator
// missing from the order is not listed. Sketch mode has an order of its own.
std::vector<ChartIndicatorId> visibleSubPanelIds(const MyChartState& state) {
  const auto& enabled = indicatorsInUse(state.indicators());
  const auto& order = state.indicators().sketchMode ? state.indicators().sketchPanelOrder
                                                    : state.indicators().panelOrder;
  std::vector<ChartIndicatorId> out;
  for (auto id : order) {
    if (enabled.contains(id) && !state.isIndicatorLocked(id)) out.push_back(id);
  }
  return out;
}

std::vector<MoreMenuEntry> chartMoreMenuEntries(const MyChartState& state) {
  std::vector<MoreMenuEntry> out;
  // Editing panels is offered only when at least one is visible; sharing is always there.
  if (!visibleSubPanelIds(state).empty())
    out.push_back({"edit-panels", "price-chart-more:edit-panels"});
  out.push_back({"share", "price-chart-more:share"});
  return out;
}

bool indicatorShownOn(const MyChartState& state, ChartIndicatorId id) {
  return indicatorsInUse(state.indicators()).contains(id) && !state.isIndicatorLocked(id);
}

std::string indicatorLockText(const MyChartState& state, ChartIndicatorId id,
                              texts::Language language) {
  // With a session, a prompt to sign in would not explain the lock, so liquidity has its own text.
  if (id == ChartIndicatorId::Liquidity && state.hasSessionToken())
    return std::string(header_texts::kLiquidityLocked.form(language));
  const texts::TextParam params[] = {{"label", indicatorLabel(id, language)}};
  return texts::fillPlaceholders(header_texts::kSignInToUse.form(language), params);
}

void setIndicatorShown(MyChartState& state, ChartIndicatorId id, bool on) {
  toggleIndicator(state, id, on);
}

bool wheelHintVisible(const MyChartState& state) {
  if (state.screen().width < kWideStackedHeaderWidth) return false;
  const auto& enabled = indicatorsInUse(state.indicators());
  // Looks at enabled panels alone, without the lock test that visibleSubPanelIds applies.
  return std::any_of(subPanelIndicatorIds.begin(), subPanelIndicatorIds.end(),
                     [&](auto id) { return enabled.contains(id); });
}

ShortcutRowItems shortcutRowItems(const MyChartState& state) {
  const auto pinned = indicatorShortcuts(state);
  auto isPinned = [&](ChartIndicatorId id) {
    return std::find(pinned.begin(), pinned.end(), id) != pinned.end();
  };
  ShortcutRowItems items;
  // Walking the fixed lists instead of the pins gives the row a stable order, whatever order the
  // indicators were pinned in.
  for (auto id : overlayIndicatorIds)
    if (isPinned(id)) items.overlays.push_back(id);
  for (auto id : subPanelIndicatorIds)
    if (isPinned(id)) items.subPanels.push_back(id);
  return items;
}

}  // namespace chart
