#pragma once
// The objects every exchange client of the process shares: the clock, the exchange addresses,
// the HTTP session, the per-host pause, the futures REST limiter and the ticker cache. Tests make
// their own on a manual clock and the loopback exchange.

#include <memory>

#include "market_data/exchange_endpoints.h"
#include "market_data/rest/exchange_host_pause.h"
#include "market_data/rest/rest_rate_limiter.h"
#include "market_data/rest/ticker_cache.h"
#include "platform/clock.h"
#include "platform/net/http_client.h"

namespace market_data {

struct MarketDataContext {
  std::shared_ptr<platform::Clock> clock;
  ExchangeEndpoints endpoints;
  // One session for every exchange request: it keeps its connections per host, so each exchange
  // host is asked over a few kept-alive connections however many clients there are.
  std::shared_ptr<platform::HttpClient> http;
  std::shared_ptr<ExchangeHostPause> hostPause;
  std::shared_ptr<RestRateLimiter> limiter;
  std::shared_ptr<TickerCache> tickerCache;

  // The process-wide objects on the real clock, each made on first use.
  static MarketDataContext shared();
  // The process-wide HTTP session on the real clock (also what the streams' REST pages and depth
  // snapshots use when their options name none).
  static const std::shared_ptr<platform::HttpClient>& sharedHttp();
  // New objects of their own (for tests).
  static MarketDataContext make(std::shared_ptr<platform::Clock> clock,
                                ExchangeEndpoints endpoints);
};

}  // namespace market_data
