#pragma once
// The objects every exchange client of the process shares: the clock, the exchange addresses,
// the per-host pause, the futures REST limiter and the ticker cache. Tests make their own on a
// manual clock and the loopback exchange.

#include <memory>

#include "market_data/exchange_endpoints.h"
#include "market_data/rest/exchange_host_pause.h"
#include "market_data/rest/rest_rate_limiter.h"
#include "market_data/rest/ticker_cache.h"
#include "platform/clock.h"

namespace market_data {

struct MarketDataContext {
  std::shared_ptr<platform::Clock> clock;
  ExchangeEndpoints endpoints;
  std::shared_ptr<ExchangeHostPause> hostPause;
  std::shared_ptr<RestRateLimiter> limiter;
  std::shared_ptr<TickerCache> tickerCache;

  // The process-wide objects on the real clock, each made on first use.
  static MarketDataContext shared();
  // New objects of their own (for tests).
  static MarketDataContext make(std::shared_ptr<platform::Clock> clock,
                                ExchangeEndpoints endpoints);
};

}  // namespace market_data
