#pragma once
// What the chart state does when the member works its sub-panels: the touch pointers on the
// panel column (a second finger starts the pinch handling, the last one lifted ends it), the
// pointer readout of a sub-panel (the pointed candle every panel shares, the value tag of the
// panel under the pointer), moving a panel within the panel order, full screen, and turning an
// indicator on or off with the notice for locked ones. The sketch's own indicators and panels
// take every change while a sketch is open.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "chart/candles/candle_history.h"
#include "chart/header/chart_header_rules.h"  // visibleSubPanelIds
#include "chart/header/indicator_state.h"
#include "chart/header/indicator_texts.h"  // indicatorLabel
#include "common/texts/language.h"
#include "indicators/indicator_catalogue.h"

namespace chart {

class MyChartState;
using indicators::ChartIndicatorId;

// The indicator set and panel order in use (the sketch's while one is open).
std::set<ChartIndicatorId>& activeIndicators(IndicatorState& indicators);
const std::set<ChartIndicatorId>& activeIndicators(const IndicatorState& indicators);
std::vector<ChartIndicatorId>& activePanelOrder(IndicatorState& indicators);
const std::vector<ChartIndicatorId>& activePanelOrder(const IndicatorState& indicators);

// The pinch hooks: the pan and the held range are dropped and the pointed candle cleared; at
// the end (no touch left) the left edge is disarmed and the range released 180 ms later.
void onChartPinchStart(MyChartState& state);
void onChartPinchEnd(MyChartState& state);
// Pointer down and up (or cancel) on the panel column; only touch pointers count.
void onChartPointerDown(MyChartState& state, PointerKind kind, int pointerId);
void onChartPointerUp(MyChartState& state, int pointerId);

enum class TouchPhase { Down, Move, Hover, LongPress, Up, Cancel, Exit };
constexpr bool continuesInteraction(TouchPhase phase) {
  return phase == TouchPhase::Down || phase == TouchPhase::Move || phase == TouchPhase::Hover ||
         phase == TouchPhase::LongPress;
}
// A touch on a sub-panel chart: the x of the first touched point, the position in the chart's
// data units and the pixel x (in the plot, which lines up with the price panel's) and y.
struct SubPanelTouch {
  std::optional<double> touchedX;
  std::optional<double> dataX;
  std::optional<double> dataY;
  std::optional<double> pixelY;
  std::optional<double> pixelX = std::nullopt;
};
void onSubPanelTouch(MyChartState& state, ChartIndicatorId id, TouchPhase phase,
                     const SubPanelTouch& touch);
void recordSubPanelTouch(MyChartState& state, ChartIndicatorId id, TouchPhase phase,
                         const SubPanelTouch& touch);

// Moves shown panel `from` to position `to` (clamped); false when nothing changed.
bool moveSubPanel(MyChartState& state, int from, int to);
// Turns an indicator on or off; a locked one stays as it was and its notice is shown
// (indicatorLockText). False when nothing changed.
bool toggleIndicator(MyChartState& state, ChartIndicatorId id, bool on);
// Full screen of `id`, or back to all panels; true when entering.
bool toggleFullScreenPanel(MyChartState& state, ChartIndicatorId id);

}  // namespace chart
