#pragma once
// The chart's candle load: the service's candles of the chart's symbol and timeframe, or
// Binance's for the timeframes the service does not offer, applied only while the load is the
// newest one and the chart is still mounted; only the newest load ends the loading flag.

#include <memory>
#include <optional>
#include <string>

#include "chart/model/my_chart_state.h"

namespace chart {

inline constexpr int kServerCandleLimit = 300;
inline constexpr int kServerProbeLimit = 20;  // only to learn the service's timeframes
inline constexpr int kExchangeCandleLimit = 300;

void loadPriceCandlesCard(const std::shared_ptr<MyChartState>& state);

}  // namespace chart
