#pragma once
// The chart's one-time tour: its three steps in the member's language, the step counter and
// the close that records the tour as seen on this device.

#include <string>
#include <vector>

#include "chart/model/my_chart_state.h"
#include "common/texts/language.h"

namespace chart {

enum class TourIcon { Mouse, Bell, Panels };

struct TourStep {
  TourIcon icon;
  std::string title;
  std::string body;
};

std::vector<TourStep> chartTourSteps(texts::Language language);
// "2 of 3", "2 daripada 3", "第 2 步，共 3 步"; the step counts from 1.
std::string tourStepCounter(int step, int count, texts::Language language);
// Hides the card at once, then stores the seen mark; a failed write is ignored (the tour
// comes back on the next start).
void closeChartTour(MyChartState& state);

}  // namespace chart
