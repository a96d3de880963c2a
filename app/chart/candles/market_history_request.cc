/*
 * Derives the time range that the stored candles cover and requests the service's data for such a
 * range. Both public fetches differ only in their path; the query, status rule and decoding are
 * set once in fetchChartWindow, so a change there affects both.
 */
#include "chart/candles/market_history_request.h"

#include <string>

#include "chart/candles/live_candle_merge.h"

namespace chart {

std::optional<std::pair<std::int64_t, std::int64_t>> marketHistoryRange(const CandleStore& store) {
  if (store.empty()) return std::nullopt;
  const auto times = store.openTimes();
  // Rows at 60000 and 120000 give (60000, 180000), which takes in the last candle's whole span. A
  // single row has step 0, so both ends are its own open time. For calendar timeframes the end is
  // an estimate, as the step is the previous period's length.
  return std::pair{times.front(), times.back() + candleStep(store)};
}

namespace {

// The symbol and timeframe are copied into the request, so the caller's views need to last only
// until this returns.
core::ApiCall fetchChartWindow(const core::SessionApi& api, std::string path,
                               std::string_view symbol, std::string_view timeframe,
                               std::int64_t fromMs, std::int64_t toMs,
                               std::function<void(platform::Result<nlohmann::json>)> done) {
  core::ApiRequest request;
  request.path = std::move(path);
  // In this order, as the service documents them.
  request.repeatedQuery = {{"symbol", std::string(symbol)},
                           {"timeframe", std::string(timeframe)},
                           {"from_ms", std::to_string(fromMs)},
                           {"to_ms", std::to_string(toMs)}};
  request.statusRule = core::StatusRule::Only200;
  request.decodeOffMainThread = true;
  return api.call(std::move(request), std::move(done));
}

}  // namespace

core::ApiCall fetchMarketHistory(const core::SessionApi& api, std::string_view symbol,
                                 std::string_view timeframe, std::int64_t fromMs, std::int64_t toMs,
                                 std::function<void(platform::Result<nlohmann::json>)> done) {
  return fetchChartWindow(api, "/dashboard/market-history", symbol, timeframe, fromMs, toMs,
                          std::move(done));
}

core::ApiCall fetchPriceDerivatives(const core::SessionApi& api, std::string_view symbol,
                                    std::string_view timeframe, std::int64_t fromMs,
                                    std::int64_t toMs,
                                    std::function<void(platform::Result<nlohmann::json>)> done) {
  return fetchChartWindow(api, "/dashboard/price-derivatives", symbol, timeframe, fromMs, toMs,
                          std::move(done));
}

}  // namespace chart
