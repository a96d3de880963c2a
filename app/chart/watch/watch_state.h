#pragma once
// The watch group's part of a chart's state: whether the watch panel stands beside the chart
// (kept with the chart preferences).

namespace chart {

struct WatchState {
  bool watchPanelShown = true;
};

}  // namespace chart
