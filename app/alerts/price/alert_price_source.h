#pragma once
// The last traded price of every futures symbol in one request, for the price-alert monitor.
// It asks the futures exchange for all symbols at once when the shared limiter allows, and the
// backup exchanges' all-symbol tickers (through the shared TickerCache) when it does not or the
// exchange fails. A ban or rate limit (418/429) that the backups cannot cover becomes a back-off
// the monitor obeys. Main-loop thread only.

#include <cstddef>
#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "market_data/market_data_context.h"
#include "market_data/rest/exchange_backoff_error.h"
#include "market_data/rest/fetch_handle.h"

namespace alerts {

// More symbols than the exchange lists; the rest of a longer answer is left out.
inline constexpr std::size_t kMaxTickerPrices = 5000;

using TickerPrices = std::map<std::string, double, std::less<>>;  // by exchange symbol
// None: no prices this time.
using TickerPriceFetch =
    std::expected<std::optional<TickerPrices>, market_data::ExchangeBackoffError>;

// The prices of a 200 answer's list; none when the body is no JSON list. Elements without a
// text symbol or a readable price are skipped.
std::optional<TickerPrices> readTickerPrices(std::string_view body);

class AlertPriceSource {
 public:
  explicit AlertPriceSource(market_data::MarketDataContext context);

  market_data::FetchHandle fetchTickerPrices(std::function<void(TickerPriceFetch)> done);
  market_data::FetchHandle fetchFallbackTickerPrices(
      std::function<void(std::optional<TickerPrices>)> done);

 private:
  market_data::MarketDataContext context_;
};

}  // namespace alerts
