/*
 * Fetches the futures prices in one request and turns the outcome into prices, none, or a
 * back-off. The limiter chooses between the exchange and the backup tickers, and a failed exchange
 * request falls through to the backups from inside its own answer. Exchange results are reported
 * to the limiter, and good prices are also stored in the shared cache.
 */
#include "alerts/price/alert_price_source.h"

#include <memory>
#include <utility>

#include "market_data/json_readers.h"
#include "market_data/rest/exchange_request.h"
#include "market_data/rest/exchange_timeouts.h"

namespace alerts {

using market_data::ExchangeBackoffError;
using market_data::FetchHandle;

std::optional<TickerPrices> readTickerPrices(std::string_view body) {
  auto parsed = market_data::parseExchangeJson(body);
  if (!parsed || !parsed->is_array()) return std::nullopt;
  TickerPrices prices;
  for (const auto& element : *parsed) {
    if (prices.size() >= kMaxTickerPrices) break;
    if (!element.is_object()) continue;
    const auto symbol = element.find("symbol");
    const auto price = element.find("price");
    // A bad element costs only itself; the rest of the list is still read.
    if (symbol == element.end() || !symbol->is_string() || price == element.end()) continue;
    // A symbol listed twice keeps its last readable price.
    if (const auto value = market_data::decimalOf(*price))
      prices.insert_or_assign(symbol->get<std::string>(), *value);
  }
  // An empty list gives an empty map, not none, so the caller counts it as a good answer.
  return prices;
}

AlertPriceSource::AlertPriceSource(market_data::MarketDataContext context)
    : context_(std::move(context)) {}

FetchHandle AlertPriceSource::fetchFallbackTickerPrices(
    std::function<void(std::optional<TickerPrices>)> done) {
  auto limiter = context_.limiter;
  return context_.tickerCache->fetchTickers(
      [limiter, done = std::move(done)](market_data::BackupTickers tickers) {
        TickerPrices prices;
        for (const auto& [symbol, ticker] : tickers) {
          if (prices.size() >= kMaxTickerPrices) break;
          prices.insert_or_assign(symbol, ticker.quote.last);
          if (limiter) limiter->markBackupUsed(ticker.source);
        }
        // An empty backup answer becomes none, which lets fetchTickerPrices go on to its back-off.
        if (prices.empty()) return done(std::nullopt);
        done(std::move(prices));
      });
}

FetchHandle AlertPriceSource::fetchTickerPrices(std::function<void(TickerPriceFetch)> done) {
  // Holds the fallback fetch started from inside the answer, so dropping the handle calls
  // both off.
  auto inner = std::make_shared<FetchHandle>();
  auto finish = std::make_shared<std::function<void(TickerPriceFetch)>>(std::move(done));
  // Captures this, so the source must outlive the request or the handle must be dropped first. An
  // empty "without" means: report none.
  auto fallbackOr = [this, inner, finish](std::function<void()> without) {
    *inner = fetchFallbackTickerPrices(
        [finish, without = std::move(without)](std::optional<TickerPrices> prices) {
          if (prices) return (*finish)(std::move(prices));
          if (without) return without();
          (*finish)(std::optional<TickerPrices>());
        });
  };
  // With no limiter the exchange is always asked.
  if (context_.limiter && !context_.limiter->mayProbeRest()) {
    fallbackOr({});
    return FetchHandle(inner);
  }
  auto limiter = context_.limiter;
  auto cache = context_.tickerCache;
  auto outer = sendExchangeGet(
      context_.http, context_.hostPause,
      context_.endpoints.binanceFutures + "/fapi/v1/ticker/price", market_data::kLastPricesTimeout,
      [limiter, cache, finish, fallbackOr](platform::Result<platform::HttpResponse> answer) {
        if (!answer) {
          // Nothing was sent while the host's pause lasts: no failure of the exchange's own.
          if (limiter && answer.error().code != market_data::kHostPausedCode)
            limiter->reportRestFailure();
          return fallbackOr({});
        }
        const int status = answer->status;
        if (status == 200) {
          const auto text = answer->text();
          auto prices = text ? readTickerPrices(*text) : std::nullopt;
          // An unreadable 200 answer ends as none, with no report to the limiter and no backup
          // request.
          if (!prices) return (*finish)(std::optional<TickerPrices>());
          if (limiter) limiter->reportRestSuccess();
          if (cache) cache->storePrices({prices->begin(), prices->end()});
          return (*finish)(std::move(prices));
        }
        // Other statuses, such as 404, skip this branch and give none at once.
        if (status > 499 || status == 429 || status == 418) {
          if (limiter) limiter->reportRestFailure();
          std::function<void()> without;
          // A 429 with a known wait reports the back-off only if the backups have no prices;
          // otherwise the prices win and the wait is not passed on.
          if (const auto wait = market_data::backoffWaitOf(status, answer->header("retry-after")))
            without = [finish, wait = *wait] {
              (*finish)(std::unexpected(ExchangeBackoffError{wait}));
            };
          return fallbackOr(std::move(without));
        }
        (*finish)(std::optional<TickerPrices>());
      });
  // One owner for both handles, so the returned handle covers whichever request is running.
  auto both = std::make_shared<std::pair<FetchHandle, std::shared_ptr<FetchHandle>>>(
      std::move(outer), inner);
  return FetchHandle(both);
}

}  // namespace alerts
