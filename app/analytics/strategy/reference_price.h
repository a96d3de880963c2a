#pragma once
// The exchange's last price of one futures symbol, the reference the new-trade screen shows.
// Only upper-case letters and digits reach the address: a symbol is trimmed, upper-cased and
// stripped of "/", and anything else fails at once with no request. Main-loop thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "market_data/market_data_context.h"
#include "market_data/rest/fetch_handle.h"
#include "platform/failure.h"

namespace strategy {

inline constexpr std::string_view kInvalidFuturesSymbol = "Invalid Binance Futures symbol";
inline constexpr std::string_view kInvalidFuturesPrice = "Invalid Binance Futures price";

// "btc/usdt " reads BTCUSDT; none for an empty result or any character but A-Z and 0-9.
std::optional<std::string> futuresSymbolOf(std::string_view symbol);
// The price of a ticker answer: a finite number above 0, given as a number or a text.
platform::Result<double> readReferencePrice(const nlohmann::json& answer);

// `done` runs on a later main-loop turn, never after the handle is dropped.
[[nodiscard]] market_data::FetchHandle fetchFuturesReferencePrice(
    const market_data::MarketDataContext& context, std::string_view symbol,
    std::function<void(platform::Result<double>)> done);

}  // namespace strategy
