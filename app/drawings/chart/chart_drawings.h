#pragma once
// A chart's drawings through its life: the stored controller follows the chart's coin and
// timeframe (one document per coin, reloaded when either changes), every change is sent to the
// server 600 ms after the last one and every 60 s while the chart is active, and the sketch
// controller stands in for it while sketch mode is on. Main-loop thread only; every step after a
// wait checks that the chart is still shown.

#include <memory>
#include <string>

#include "chart/model/my_chart_state.h"
#include "drawings/drawing_controller.h"

namespace drawings {

inline constexpr std::chrono::milliseconds kDrawingSyncDebounce{600};
inline constexpr std::chrono::milliseconds kDrawingSyncPeriod{60000};

// The chart's coin as the documents name it.
std::string chartCoin(const chart::MyChartState& state);
// The sketch controller while sketch mode is on, else the stored one.
DrawingController& activeDrawingController(chart::MyChartState& state);

// Listens to both controllers (a change redraws the chart and restarts the debounce) and starts
// the periodic sync; once per chart, after it started.
void startChartDrawings(const std::shared_ptr<chart::MyChartState>& state);
// Run by the price panel every time it builds: cheap when neither coin nor timeframe changed.
void scheduleDrawingLoad(const std::shared_ptr<chart::MyChartState>& state);
// Compares the synced coin's drawings with the server's; failures go to the debug log.
void syncDrawingsToServer(const std::shared_ptr<chart::MyChartState>& state);
// Whether the stored controller's drawings are those of the chart's coin and timeframe now.
bool drawingsMatchChart(const chart::MyChartState& state);

}  // namespace drawings
