#pragma once
// The price range the price panel draws: the window's automatic range, then room above and
// below for the TD count labels when they show and the plot is tall enough, then the held ends
// of a gesture. Pure arithmetic, so the panel and its tests compute the same numbers.

#include <optional>

#include "chart/model/chunked_min_max.h"
#include "chart/viewport/price_scale.h"

namespace chart {

struct PricePanelRangeInputs {
  Extremes candles;  // the window's lowest low and highest high
  Extremes lines;    // the range-widening overlay values in the window; empty for none
  double panelHeight = 0;
  double timeAxisHeight = 28;
  double axisFontSize = 11;
  bool tdCountsShown = false;  // the TD overlay is on and has counts
  std::optional<double> heldMin;
  std::optional<double> heldMax;
};

// None without candles in the window.
std::optional<PriceRange> pricePanelRange(const PricePanelRangeInputs& in);

// The share of the plot height kept for TD labels: min((1.5 f + 24) / h, 0.3) for a plot
// h = H - 74 - time axis of at least 120 px, else 0.
double tdLabelRoom(const PricePanelRangeInputs& in);

}  // namespace chart
