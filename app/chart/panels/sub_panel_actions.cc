/*
 * Applies the member's gestures on the panel column to the chart state and announces changes
 * through notifyChanged. Two touch pointers begin a pinch, and until the last finger lifts
 * onSubPanelTouch ignores sub-panel touches; otherwise a touch first updates the value tag's panel
 * and then the pointed candle. Reordering and toggling edit whichever indicator set and panel
 * order is in use, notify, and then either mark the sketch changed or save the preferences.
 */
#include "chart/panels/sub_panel_actions.h"

#include <algorithm>
#include <cmath>

#include "chart/header/indicator_orders.h"
#include "chart/header/indicator_presets.h"
#include "chart/model/my_chart_state.h"
#include "chart/tabs/chart_preferences.h"

namespace chart {

std::set<ChartIndicatorId>& activeIndicators(IndicatorState& indicators) {
  return indicators.sketchMode ? indicators.sketchIndicators : indicators.enabledIndicators;
}
const std::set<ChartIndicatorId>& activeIndicators(const IndicatorState& indicators) {
  return indicatorsInUse(indicators);
}
std::vector<ChartIndicatorId>& activePanelOrder(IndicatorState& indicators) {
  return indicators.sketchMode ? indicators.sketchPanelOrder : indicators.panelOrder;
}
const std::vector<ChartIndicatorId>& activePanelOrder(const IndicatorState& indicators) {
  return indicators.sketchMode ? indicators.sketchPanelOrder : indicators.panelOrder;
}

namespace {

// The sketch is marked changed while one is open; the chart's preferences are saved otherwise.
void saveChoices(MyChartState& state) {
  if (state.indicators().sketchMode) {
    state.indicators().sketchChanged = true;
  } else {
    saveMyChartPreferences(state);
  }
}

texts::Language languageOf(const MyChartState& state) {
  return state.services().language ? state.services().language() : texts::Language::English;
}

}  // namespace

void onChartPinchStart(MyChartState& state) {
  state.viewport().isPinching = true;
  state.viewport().panPointer.reset();
  state.viewport().panDistance = 0;
  state.releaseHeldPriceRange();
  state.viewport().pointerX.reset();
  if (state.viewport().pointedCandleIndex) {
    state.viewport().pointedCandleIndex.reset();
    state.notifyChanged();
  }
}

void onChartPinchEnd(MyChartState& state) {
  if (!state.panels().touchPointers.empty()) return;
  state.viewport().isPinching = false;
  state.viewport().leftEdgeArmed = false;
  state.restartRangeHoldTimer();
}

void onChartPointerDown(MyChartState& state, PointerKind kind, int pointerId) {
  if (kind != PointerKind::Touch) return;
  state.panels().touchPointers.insert(pointerId);
  // A third finger runs the start again, which drops the same state once more and notifies only if
  // a candle was still pointed at.
  if (state.panels().touchPointers.size() >= 2) onChartPinchStart(state);
}

void onChartPointerUp(MyChartState& state, int pointerId) {
  state.panels().touchPointers.erase(pointerId);
  // The isPinching test keeps a plain one-finger tap from restarting the range hold timer.
  if (state.panels().touchPointers.empty() && state.viewport().isPinching) onChartPinchEnd(state);
}

void recordSubPanelTouch(MyChartState& state, ChartIndicatorId id, TouchPhase phase,
                         const SubPanelTouch& touch) {
  // A continuing touch that lacks a pixel y or a finite data y falls through to the clearing
  // below, as if it had ended.
  if (continuesInteraction(phase) && touch.pixelY && touch.dataY && std::isfinite(*touch.dataY)) {
    state.panels().subPanelPointer.set(SubPanelPointer{id, *touch.dataY, *touch.pixelY});
    if (state.panels().pointerPanelId != id) {
      state.panels().pointerPanelId = id;
      state.notifyChanged();
    }
    return;
  }
  // Only the panel that owns the pointer may clear it: a late Exit from one panel leaves the tag
  // of the panel that has since taken over.
  if (state.panels().subPanelPointer.value() && state.panels().subPanelPointer.value()->id == id) {
    state.panels().subPanelPointer.set(std::nullopt);
  }
  if (state.panels().pointerPanelId == id) {
    state.panels().pointerPanelId.reset();
    state.notifyChanged();
  }
}

void onSubPanelTouch(MyChartState& state, ChartIndicatorId id, TouchPhase phase,
                     const SubPanelTouch& touch) {
  if (state.viewport().isPinching) return;
  recordSubPanelTouch(state, id, phase, touch);
  // Stays empty when the touch ends, when there are no candles or when no x is known, and an empty
  // index clears the pointed candle below.
  std::optional<int> index;
  const int n = state.candleCount();
  if (continuesInteraction(phase) && n > 0) {
    std::optional<double> x = touch.touchedX;
    // The touched point's x wins and the plain data x is the fallback. With 50 candles a dataX of
    // 49.7 rounds to 50 and is clamped to 49.
    if (!x && touch.dataX && std::isfinite(*touch.dataX)) x = touch.dataX;
    if (x) index = std::clamp(static_cast<int>(std::lround(*x)), 0, n - 1);
  }
  state.viewport().pointerX = index && !touch.touchedX ? touch.pixelX : std::nullopt;
  if (state.mounted() && index != state.viewport().pointedCandleIndex) {
    state.viewport().pointedCandleIndex = index;
    state.notifyChanged();
  }
}

bool moveSubPanel(MyChartState& state, int from, int to) {
  const auto shown = visibleSubPanelIds(state);
  const int count = static_cast<int>(shown.size());
  if (from < 0 || from >= count) return false;
  const int t = std::clamp(to, 0, count - 1);
  if (t == from) return false;
  std::vector<ChartIndicatorId> entries;
  const auto& enabled = activeIndicators(state.indicators());
  for (const auto id : activePanelOrder(state.indicators()))
    if (enabled.contains(id)) entries.push_back(id);
  // `from` and `to` count shown panels, while positions in the order may differ, so both are
  // looked up by id. This relies on each shown id being enabled and present in the order.
  const auto a =
      std::ranges::find(entries, shown[static_cast<std::size_t>(from)]) - entries.begin();
  const auto b = std::ranges::find(entries, shown[static_cast<std::size_t>(t)]) - entries.begin();
  const auto moved = entries[static_cast<std::size_t>(a)];
  entries.erase(entries.begin() + a);
  // b was taken before the erase, so the panel lands in the target's old slot in both directions:
  // in A B C, moving A onto C gives B C A, and moving C onto A gives C A B.
  entries.insert(entries.begin() + b, moved);
  activePanelOrder(state.indicators()) = std::move(entries);
  state.notifyChanged();
  saveChoices(state);
  return true;
}

bool toggleIndicator(MyChartState& state, ChartIndicatorId id, bool on) {
  // Tested before anything else and whatever `on` is, so a locked indicator can't be turned off
  // either.
  if (state.isIndicatorLocked(id)) {
    if (state.services().showNotice)
      state.services().showNotice(indicatorLockText(state, id, languageOf(state)));
    return false;
  }
  // The reduced form has no such indicator to turn on.
  if (on && state.reducedMode() && missingInReducedMode(id)) return false;
  auto& enabled = activeIndicators(state.indicators());
  auto& order = activePanelOrder(state.indicators());
  if (on) {
    enabled.insert(id);
    // Turning on an indicator that is already in the order keeps its place; a new one goes to the
    // end. Turning off erases the place, so it returns last.
    if (isSubPanelIndicator(id) && std::ranges::find(order, id) == order.end()) {
      order.push_back(id);
    }
  } else {
    enabled.erase(id);
    std::erase(order, id);
  }
  state.notifyChanged();
  saveChoices(state);
  return true;
}

bool toggleFullScreenPanel(MyChartState& state, ChartIndicatorId id) {
  // Asking for `id` while another panel is full screen switches straight to `id` and counts as
  // entering.
  const bool entering = state.panels().fullScreenPanelId != id;
  state.panels().fullScreenPanelId = entering ? std::optional(id) : std::nullopt;
  state.notifyChanged();
  return entering;
}

}  // namespace chart
