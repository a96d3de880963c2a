#pragma once
// The candle-aligned market-data series behind the chart's sub-panels, as pure functions over
// open times and answers: timed points placed at candle closes, two sources merged (the fresher
// first), the server's market history (large trades, liquidations, ratios and basis per
// candle, only where its coverage says it recorded) and price derivatives (open interest and
// funding), and the texts and ranges the panels share. A series is one double per candle, NaN
// where the candle has no value; integer counts are held as doubles.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "market_data/rest/futures_statistics.h"

namespace chart::market {

using Series = std::vector<double>;
using market_data::StatPoint;

inline constexpr std::int64_t kRefreshBucketMs = 300'000;  // the clock's 5-minute bucket

bool hasValue(double v);

// Each candle takes the latest point at or before its close (open + step) that is younger than
// `toleranceMs`; none with step <= 0. One merge pass over candles and points.
Series alignToCandles(std::span<const std::int64_t> openTimes, std::int64_t step,
                      std::span<const StatPoint> points, std::int64_t toleranceMs);

// As long as `first`: its value where it has one, else `second`'s at the same index.
Series mergeSeries(std::span<const double> first, std::span<const double> second);

// The server's market history per candle. Flow fields are none outside the coverage spans and
// 0 inside them where nothing happened.
struct MarketHistorySeries {
  Series accountsRatio, basisRate, topAccountsRatio, topPositionsRatio;
  Series largeBuy, largeSell, largeCount;  // sell negative
  std::optional<double> largeThreshold;
  Series liquidationCount, longLiquidations, shortLiquidations;  // long negative
};

// The two top-level lists of the answer, shared with the service's endpoint.
inline constexpr std::string_view kFlowRowsKey = "flows";
inline constexpr std::string_view kRatioRowsKey = "ratios";

// `answer` counts only when it is an object whose "_for" equals `pairKey` and step >= 1;
// otherwise every field is n nones.
MarketHistorySeries marketHistorySeries(const nlohmann::json* answer, std::string_view pairKey,
                                        std::span<const std::int64_t> openTimes, std::int64_t step);

// Open interest at each candle's close (tolerance max(step, 5 min)) and the funding rate in
// percent of the latest settlement within 24 hours.
struct PriceDerivativesSeries {
  Series fundingPercent;
  Series openInterest;
};
PriceDerivativesSeries priceDerivativesSeries(const nlohmann::json* answer,
                                              std::string_view pairKey,
                                              std::span<const std::int64_t> openTimes,
                                              std::int64_t step);

// Binance's statistics first, the market history where they have no value.
struct MarketStatsSeries {
  Series accountsRatio, basisPercent, topAccountsRatio, topPositionsRatio;
};
struct DerivativesData {
  std::string forKey;  // symbol + "|" + timeframe
  std::optional<market_data::LongShortRatios> ratios;
  std::optional<market_data::StatSeries> basis;
};
MarketStatsSeries marketStatsSeries(const DerivativesData* derivatives, std::string_view pairKey,
                                    std::string_view timeframe,
                                    std::span<const std::int64_t> openTimes, std::int64_t step,
                                    const MarketHistorySeries& history);

// Trades per candle from the taker rows of the chart's pair; each candle's count is on the
// buy side (taker buy >= sell) or the sell side.
struct TradeCountSeries {
  Series buyShare;  // buy / (buy + sell)
  Series buySideCount;
  Series count;
  Series sellSideCount;
};
TradeCountSeries tradeCountSeries(const market_data::TakerRows* rows, bool rowsArePair,
                                  std::span<const std::int64_t> openTimes);
// Taker buy and sell volume (sell not negated) per candle from the chart's pair's rows, matched
// by open time; candles without a row have none.
struct TakerVolumeSeries {
  Series buy, sell;
};
TakerVolumeSeries takerVolumeSeries(const market_data::TakerRows* rows, bool rowsArePair,
                                    std::span<const std::int64_t> openTimes);
// Spot and futures rows summed per open time; the trade counts come from the futures.
market_data::TakerRows mergeTakerRows(const market_data::TakerRows& spot,
                                      const market_data::TakerRows& futures);

// (-m, m): the largest visible |value| times 1.16, at least 0.01.
std::pair<double, double> symmetricVisibleRange(std::span<const double> series, int first,
                                                int last);
// The visible (min, max) padded by 8 % of the span (max(1 % of the value, 1) for a flat one);
// (0, 100) without a value.
std::pair<double, double> visibleValueRange(std::span<const std::span<const double>> series,
                                            int first, int last);
// The largest visible |value|, none counting as 0.
double visibleAbsMax(std::span<const double> series, int first, int last);

// "0%" near zero; 2, 3 or 4 decimals by size with trailing zeros cut.
std::string formatPercentAxisLabel(double value);
// "-" without a number; B, M and K with two decimals from 1e3 up; below that the shared
// quantity form.
std::string formatCompactNumber(double value);
// "<1m", "45m", "3h 5m".
std::string formatCountdown(std::chrono::milliseconds duration);
// A fixed number of decimals with the point, whatever the process locale.
std::string fixed(double value, int decimals);
std::string signedFixed(double value, int decimals);  // "+" for values >= 0

// A wall-clock "yyyy-MM-dd HH:mm:ss" (or with "T") read as UTC fields; none when it does not
// parse.
std::optional<std::chrono::sys_seconds> parseWallClockTime(std::optional<std::string_view> text);
// The timestamp plus the duration in the same form; none for a text that does not parse.
std::optional<std::string> candleCloseTimeText(std::optional<std::string_view> timestamp,
                                               std::chrono::milliseconds duration);

// 1, 2, 4 or 8: the one nearest to the median of the last (up to six) gaps between funding
// times, the smaller on a tie; 8 with fewer than two times.
int fundingIntervalHours(std::vector<std::int64_t> fundingTimesMs);
std::vector<std::int64_t> fundingTimesOf(const nlohmann::json* answer);

enum class OiCondition { PriceUpOiUp, PriceDownOiUp, PriceUpOiDown, PriceDownOiDown };
std::optional<OiCondition> priceOiConditionAt(std::span<const double> closes,
                                              std::span<const double> oi, int i);

}  // namespace chart::market
