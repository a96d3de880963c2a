/*
 * Bundles the objects exchange clients share, either the process-wide instances or a fresh set on
 * a given clock.
 */
#include "market_data/market_data_context.h"

namespace market_data {

const std::shared_ptr<platform::HttpClient>& MarketDataContext::sharedHttp() {
  static const auto http = platform::HttpClient::create(platform::glibClock());
  return http;
}

MarketDataContext MarketDataContext::shared() {
  // The addresses come from the shared ticker cache, so the context and its cache name the same
  // hosts.
  return MarketDataContext{
      platform::glibClock(),       TickerCache::shared()->endpoints(), sharedHttp(),
      ExchangeHostPause::shared(), RestRateLimiter::shared(),          TickerCache::shared()};
}

MarketDataContext MarketDataContext::make(std::shared_ptr<platform::Clock> clock,
                                          ExchangeEndpoints endpoints) {
  auto http = platform::HttpClient::create(clock);
  auto pause = std::make_shared<ExchangeHostPause>(clock);
  auto limiter = std::make_shared<RestRateLimiter>(clock);
  // The cache gets the very pause, limiter and session the context hands out; the locals are moved
  // only afterwards because this call still needs them.
  auto cache = TickerCache::create(clock, endpoints, pause, limiter, http);
  return MarketDataContext{std::move(clock), std::move(endpoints), std::move(http),
                           std::move(pause), std::move(limiter),   std::move(cache)};
}

}  // namespace market_data
