#pragma once
// When the chart asks for its market data, and what the answers leave in its state. Each
// trigger runs during a build: it never blocks, records its key and in-flight flag, and hands
// the network work to a step after the frame. The answers are tagged with their pair, the
// memo keys that read them are dropped, and the chart is told once.
//
// The series the panels (and the indicator panels) read are memoised per candle list:
// `marketHistorySeriesOf`, `marketStatsSeriesOf` (exchange ratios and basis over the market
// history) and `priceDerivativesSeriesOf` (open interest and funding).

#include <optional>
#include <string>

#include "chart/market/market_series.h"

namespace chart {
class MyChartState;
}

namespace chart::market {

// Memo keys of the market-data series.
inline constexpr std::string_view kMemoMarketHistory = "market-history";
inline constexpr std::string_view kMemoMarketStats = "market-stats";
inline constexpr std::string_view kMemoDerivatives = "derivatives";
inline constexpr std::string_view kMemoLargeTrades = "large-trades";
inline constexpr std::string_view kMemoLiquidations = "liquidations";
inline constexpr std::string_view kMemoTakerFlow = "taker-flow";
inline constexpr std::string_view kMemoTakerDivergences = "taker-divergences";
inline constexpr std::string_view kMemoTradeCount = "trade-count";

// symbol + "|" + timeframe of the loaded candles; none while either is missing.
std::optional<std::string> pairKeyOf(const MyChartState& state);
std::int64_t candleStepOf(const MyChartState& state);
std::int64_t nowMsOf(const MyChartState& state);

// The service's market history of the loaded window, at most once per 5-minute bucket.
void requestMarketHistory(MyChartState& state);
// The exchange's ratios ("lsr" shown) and basis ("basis" shown), paused after a 418 or 429.
void requestChartDerivatives(MyChartState& state);
// The service's open interest and funding ("oi" or "fr" shown), over at most 1,400 steps.
void requestPriceDerivatives(MyChartState& state);
// The next funding time and rate, at most once a minute per symbol.
void requestPremiumIndex(MyChartState& state);

// The taker volumes of the last (up to) 1000 candles ("takerFlow" or "tradeCount" shown and
// not locked); a new candle, more candles or another pair load again.
void takerFlowSeries(MyChartState& state);

// Retries the statistics load (`derivatives`) or the taker load after the shared back-off
// (15 s doubling to 120 s); a pending timer is not restarted, so a burst waits for one timer.
void scheduleMarketDataRetry(MyChartState& state, bool derivatives);

const MarketHistorySeries& marketHistorySeriesOf(MyChartState& state);
const MarketStatsSeries& marketStatsSeriesOf(MyChartState& state);
const PriceDerivativesSeries& priceDerivativesSeriesOf(MyChartState& state);
const TradeCountSeries& tradeCountSeriesOf(MyChartState& state);
// Not memoised: the taker-flow panel keeps what it derives from it.
TakerVolumeSeries takerVolumesOf(const MyChartState& state);

}  // namespace chart::market
