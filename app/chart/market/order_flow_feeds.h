#pragma once
// The chart's live order-flow feeds, reconciled with its symbol, indicator set and activity on
// every change of the chart: the large-trade feed (the symbol's shared AggTradeFeed, pruned
// every second and repainted only when its statistics changed) and the liquidation stream
// (events into the store, repainted at most once per 500 ms). Both drop the memo key of their
// panel. The series memoised for the panels are here too.

#include "chart/market/order_flow.h"

namespace chart {
class MyChartState;
}

namespace chart::market {

void fetchLargeTrades(MyChartState& state);
void startLiquidationFeed(MyChartState& state);

const LargeTradesSeries& largeTradesSeriesOf(MyChartState& state);
const LiquidationsSeries& liquidationsSeriesOf(MyChartState& state);

}  // namespace chart::market
