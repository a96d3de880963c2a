#pragma once
// The service's market history for the chart's loaded range (GET /dashboard/market-history),
// and its price derivatives, which feed the market-data sub-panels: the range from the first row's
// open time to the last row's plus one step, and the request itself, decoded off the main loop.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "chart/model/candle_store.h"
#include "core/session/session_api.h"
#include "platform/failure.h"

namespace chart {

// (first open time, last open time + step); none without rows.
std::optional<std::pair<std::int64_t, std::int64_t>> marketHistoryRange(const CandleStore& store);

// Any status but 200 is the server's error. Dropping the call silences `done`.
[[nodiscard]] core::ApiCall fetchMarketHistory(
    const core::SessionApi& api, std::string_view symbol, std::string_view timeframe,
    std::int64_t fromMs, std::int64_t toMs,
    std::function<void(platform::Result<nlohmann::json>)> done);

// The service's open interest and funding settlements (GET /dashboard/price-derivatives), by the
// same rules.
[[nodiscard]] core::ApiCall fetchPriceDerivatives(
    const core::SessionApi& api, std::string_view symbol, std::string_view timeframe,
    std::int64_t fromMs, std::int64_t toMs,
    std::function<void(platform::Result<nlohmann::json>)> done);

}  // namespace chart
