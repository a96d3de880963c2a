/*
 * Decides which indicators a reduced chart goes without and removes them from the chart's and the
 * sketch's sets and orders.
 */
#include "chart/header/indicator_state.h"

#include <vector>

namespace chart {

bool missingInReducedMode(indicators::ChartIndicatorId id) {
  using indicators::ChartIndicatorId;
  switch (id) {
    case ChartIndicatorId::Ichimoku:
    case ChartIndicatorId::Oi:
    case ChartIndicatorId::Bbi:
    case ChartIndicatorId::StochRsi:
    case ChartIndicatorId::Dmi:
    case ChartIndicatorId::Obv:
    case ChartIndicatorId::LargeTrades:
    case ChartIndicatorId::TakerFlow:
    case ChartIndicatorId::TradeCount:
    case ChartIndicatorId::Liquidations:
    case ChartIndicatorId::Ao:
    case ChartIndicatorId::Brar:
    case ChartIndicatorId::Wvf:
    case ChartIndicatorId::Liquidity:
      return true;
    // A new id stays available in the reduced form until it is listed above.
    default:
      return false;
  }
}

// Pinned shortcuts are left as they are and nobody is notified here; the remaining panels keep
// their order.
void IndicatorState::dropMissingInReducedMode() {
  for (auto* set : {&enabledIndicators, &sketchIndicators})
    std::erase_if(*set, missingInReducedMode);
  for (auto* order : {&panelOrder, &sketchPanelOrder}) std::erase_if(*order, missingInReducedMode);
}

}  // namespace chart
