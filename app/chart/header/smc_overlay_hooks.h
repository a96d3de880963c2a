#pragma once
// What the smart-money subsystem lends the chart, which stays below it: the load of the overlay
// of the chart's candle window. Installed by that subsystem's plug; none: nothing is loaded.

#include <functional>

namespace chart {

class MyChartState;

struct SmcOverlayHooks {
  // May schedule a load after the frame (once per window and clock minute unless forced).
  std::function<void(MyChartState&, bool force)> load;

  static SmcOverlayHooks& installed();
};

}  // namespace chart
