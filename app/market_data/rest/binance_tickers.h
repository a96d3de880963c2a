#pragma once
// The futures exchange's 24-hour tickers of every symbol, by exchange symbol. The shared limiter
// is neither asked nor told; the host's pause is obeyed like every exchange request.

#include <functional>
#include <map>
#include <string>

#include "market_data/market_data_context.h"
#include "market_data/rest/fetch_handle.h"
#include "market_data/ticker_quote.h"
#include "platform/failure.h"

namespace market_data {

using TickerQuotes = std::map<std::string, TickerQuote>;

// GET <futures base>/fapi/v1/ticker/24hr with a 15 s limit on the context's HTTP session. A status
// other than 200 fails with "Binance 24hr <status>" (a paused host with the status that paused it),
// a body that is not a list with "Binance 24hr".
FetchHandle fetch24hTickers(const MarketDataContext& context,
                            std::function<void(platform::Result<TickerQuotes>)> done);

}  // namespace market_data
