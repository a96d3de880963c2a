/*
 * Keeps the last known prices and hands out the merged tickers of the two backup exchanges. A
 * caller gets the kept tickers while they are fresh; otherwise it waits on one joint fetch, which
 * sends both requests, merges them once both have ended, keeps a result that is not empty and
 * calls the waiters. The stored prices filter that merge. Returned handles own the waiters while
 * the cache holds them weakly, so a caller that has let go is passed over.
 */
#include "market_data/rest/ticker_cache.h"

#include <cmath>

#include "common/json_fields.h"
#include "market_data/json_readers.h"
#include "market_data/market_data_context.h"
#include "market_data/rest/exchange_request.h"
#include "platform/run_later.h"

namespace market_data {
namespace {

constexpr size_t kMaxTickers = 10'000;

// Owned by the handle given to the caller, so the request inside lives as long as that handle.
struct JsonFetch {
  FetchHandle request;
};

// A missing key and a value that does not parse both give none, which lets each caller choose its
// own default.
std::optional<double> decimalField(const nlohmann::json& map, const char* key) {
  auto it = map.find(key);
  return it == map.end() ? std::nullopt : parseDecimal(jsonText(*it));
}

}  // namespace

// Both backup answers of one fetch; the fetch is over when neither is pending.
struct TickerCache::InFlight {
  FetchHandle okxRequest;
  FetchHandle bybitRequest;
  // The outer optional tells whether the request has ended, the inner one whether it gave a usable
  // answer. A failed request sets the outer with an empty inner and so still counts as ended.
  std::optional<std::optional<nlohmann::json>> okx;
  std::optional<std::optional<nlohmann::json>> bybit;
};

std::shared_ptr<TickerCache> TickerCache::create(std::shared_ptr<platform::Clock> clock,
                                                 ExchangeEndpoints endpoints,
                                                 std::shared_ptr<ExchangeHostPause> pause,
                                                 std::shared_ptr<RestRateLimiter> limiter,
                                                 std::shared_ptr<platform::HttpClient> http) {
  // Has to come before the next statement, which moves the clock away.
  if (!http) http = platform::HttpClient::create(clock);
  // The constructor is private, out of reach of make_shared. A shared owner is required because
  // the fetch callbacks use weak_from_this.
  return std::shared_ptr<TickerCache>(new TickerCache(std::move(clock), std::move(endpoints),
                                                      std::move(pause), std::move(limiter),
                                                      std::move(http)));
}

const std::shared_ptr<TickerCache>& TickerCache::shared() {
  static const auto instance =
      create(platform::glibClock(), ExchangeEndpoints::production(), ExchangeHostPause::shared(),
             RestRateLimiter::shared(), MarketDataContext::sharedHttp());
  return instance;
}

TickerCache::TickerCache(std::shared_ptr<platform::Clock> clock, ExchangeEndpoints endpoints,
                         std::shared_ptr<ExchangeHostPause> pause,
                         std::shared_ptr<RestRateLimiter> limiter,
                         std::shared_ptr<platform::HttpClient> http)
    : clock_(std::move(clock)),
      endpoints_(std::move(endpoints)),
      pause_(std::move(pause)),
      limiter_(std::move(limiter)),
      http_(std::move(http)) {}

double TickerCache::storePrice(const std::string& symbol, double price) {
  prices_[symbol] = price;
  return price;
}

void TickerCache::storePrices(const std::map<std::string, double>& prices) {
  for (const auto& [symbol, price] : prices) prices_[symbol] = price;
}

std::optional<double> TickerCache::knownPrice(std::string_view symbol) const {
  auto it = prices_.find(symbol);
  return it == prices_.end() ? std::nullopt : std::optional(it->second);
}

bool TickerCache::isPlausiblePrice(std::string_view symbol, double price) const {
  const auto known = knownPrice(symbol);
  // Written as a negation so that a stored NaN, like zero or a negative price, counts as nothing
  // to compare with.
  if (!known || !(*known > 0)) return true;
  // With 100 known, 104 deviates by 0.04 and passes, while 106 gives 0.06 and is refused. A NaN or
  // infinite price fails the finite test.
  const double deviation = std::fabs(price - *known) / *known;
  return std::isfinite(deviation) && deviation <= kPlausibleDeviation;
}

FetchHandle TickerCache::fetchTickers(std::function<void(BackupTickers)> done) {
  auto waiter = std::make_shared<Waiter>(Waiter{std::move(done)});
  if (backupTickers_ && clock_->now() - backupTickersTime_ < kTickerReuse) {
    // Delivered later, so the caller holds its handle before the callback runs. The tickers are
    // copied into the task, and the weak reference drops the call if the handle is gone by then.
    platform::runLater([weak = std::weak_ptr(waiter), kept = *backupTickers_] {
      if (auto w = weak.lock()) w->done(kept);
    });
    return FetchHandle(waiter);
  }
  // Joined before a fetch starts, so the fetch cannot finish without this waiter.
  waiters_.push_back(waiter);
  if (!inFlight_) startBackupTickers();
  return FetchHandle(waiter);
}

void TickerCache::startBackupTickers() {
  auto flight = std::make_shared<InFlight>();
  inFlight_ = flight;
  // Weak on both sides: the flight owns the requests whose callbacks hold this function, and a
  // strong reference would keep the flight alive through itself.
  auto arrive = [weakSelf = weak_from_this(), weakFlight = std::weak_ptr(flight)](
                    bool isOkx, std::optional<nlohmann::json> answer) {
    auto self = weakSelf.lock();
    auto flight = weakFlight.lock();
    // An answer counts only for the fetch now in flight.
    if (!self || !flight || self->inFlight_ != flight) return;
    (isOkx ? flight->okx : flight->bybit) = std::move(answer);
    if (!flight->okx || !flight->bybit) return;
    self->finishBackupTickers(self->readBackupTickers(*flight->okx, *flight->bybit));
  };
  flight->okxRequest =
      fetchExchangeJson(endpoints_.okx + "/api/v5/market/tickers?instType=SWAP",
                        [arrive](auto answer) { arrive(true, std::move(answer)); });
  flight->bybitRequest =
      fetchExchangeJson(endpoints_.bybit + "/v5/market/tickers?category=linear",
                        [arrive](auto answer) { arrive(false, std::move(answer)); });
}

void TickerCache::finishBackupTickers(BackupTickers result) {
  auto flight = std::move(inFlight_);  // ends here, before anyone hears of it
  // An empty result goes to the waiters but is not kept, so the next call fetches again instead of
  // repeating it.
  if (!result.empty()) {
    backupTickers_ = result;
    backupTickersTime_ = clock_->now();
  }
  // Taken out first because a callback may call fetchTickers and add a waiter while this loop
  // runs.
  auto waiters = std::move(waiters_);
  waiters_.clear();
  for (const auto& weak : waiters)
    if (auto waiter = weak.lock()) waiter->done(result);
}

BackupTickers TickerCache::readBackupTickers(const std::optional<nlohmann::json>& okx,
                                             const std::optional<nlohmann::json>& bybit) const {
  BackupTickers result;
  auto add = [&](std::string symbol, const nlohmann::json& item, const char* lastKey,
                 const char* openKey, const char* highKey, const char* lowKey, double quoteVolume,
                 BackupExchange source) {
    const auto last = decimalField(item, lastKey);
    const auto open = decimalField(item, openKey);
    // The last and the opening price are required; a missing high or low takes the last price
    // instead, and a missing volume comes in as 0.
    if (!last || !open || !(*last > 0) || !isPlausiblePrice(symbol, *last)) return;
    TickerQuote quote{*last, *open, decimalField(item, highKey).value_or(*last),
                      decimalField(item, lowKey).value_or(*last), quoteVolume};
    if (!isPossiblePrice(quote.last) || !isPossiblePrice(quote.open) ||
        !isPossiblePrice(quote.high) || !isPossiblePrice(quote.low) ||
        !isPossibleQuantity(quote.quoteVolume)) {
      noteImpossibleRow("backup tickers");
      return;
    }
    // Overwrites an entry of the same symbol, so the order of the two passes below decides who
    // wins. An OKX element refused above leaves the Bybit one in place.
    result[std::move(symbol)] = BackupTicker{quote, source};
  };

  if (bybit && bybit->is_object()) {
    auto it = bybit->find("result");
    // A list over the size limit is skipped whole, not cut; the other exchange's tickers still
    // count.
    if (it != bybit->end() && it->is_object() && it->contains("list") && (*it)["list"].is_array() &&
        (*it)["list"].size() <= kMaxTickers) {
      for (const auto& item : (*it)["list"]) {
        if (!item.is_object()) continue;
        auto symbol = jsonText(common::memberOrNull(item, "symbol"));
        if (!symbol.ends_with("USDT")) continue;
        add(std::move(symbol), item, "lastPrice", "prevPrice24h", "highPrice24h", "lowPrice24h",
            decimalField(item, "turnover24h").value_or(0.0), BackupExchange::bybit);
      }
    }
  }
  if (okx && okx->is_object()) {
    auto it = okx->find("data");
    if (it != okx->end() && it->is_array() && it->size() <= kMaxTickers) {
      constexpr std::string_view kSuffix = "-USDT-SWAP";
      for (const auto& item : *it) {
        if (!item.is_object()) continue;
        auto instrument = jsonText(common::memberOrNull(item, "instId"));
        if (!instrument.ends_with(kSuffix)) continue;
        // Brings the name to the form used as key: "BTC-USDT-SWAP" becomes "BTCUSDT".
        auto symbol = instrument.substr(0, instrument.size() - kSuffix.size()) + "USDT";
        // The volume comes in coins, so it is multiplied by the last price: 2000 coins at 50 make
        // 100,000. A missing last price gives 0 here, and the element is then refused anyway.
        const double coins = decimalField(item, "volCcy24h").value_or(0.0);
        const double last = decimalField(item, "last").value_or(0.0);
        add(std::move(symbol), item, "last", "open24h", "high24h", "low24h", coins * last,
            BackupExchange::okx);
      }
    }
  }
  return result;
}

FetchHandle TickerCache::fetchExchangeJson(
    std::string url, std::function<void(std::optional<nlohmann::json>)> done) {
  auto fetch = std::make_shared<JsonFetch>();
  fetch->request =
      sendExchangeGet(http_, pause_, std::move(url), kBackupTimeout,
                      [done = std::move(done)](platform::Result<platform::HttpResponse> outcome) {
                        if (!outcome || outcome->status != 200) return done(std::nullopt);
                        auto answer = parseExchangeJson(outcome->body);
                        // A JSON list is none as well, so callers that get an answer may look up
                        // keys in it directly.
                        if (!answer || !answer->is_object()) return done(std::nullopt);
                        done(std::move(*answer));
                      });
  return FetchHandle(fetch);
}

}  // namespace market_data
