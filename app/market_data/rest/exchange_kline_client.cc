/*
 * Fetches candles from Binance futures and falls back to OKX and Bybit when Binance is paused,
 * held back by the limiter or failing. A request passes from the composite step, which may ask for
 * a smaller base interval, to the Binance step and from there to the backup chain. Each fetch is
 * owned by the handle given to the caller: callbacks hold it weakly and stop when it is gone. The
 * context and the last used weight sit in a state that running fetches share with the client, so
 * they outlive it if need be.
 */
#include "market_data/rest/exchange_kline_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "market_data/candle_aggregation.h"
#include "market_data/rest/backup_intervals.h"
#include "market_data/rest/exchange_request.h"
#include "market_data/rest/kline_parsers.h"
#include "market_data/symbols.h"
#include "platform/run_later.h"

namespace market_data {

namespace detail {
struct KlineClientState {
  MarketDataContext context;
  // Set by every Binance answer that arrives, so it becomes empty when the latest one carried no
  // weight; backup requests leave it alone.
  std::optional<int> lastUsedWeight;
};
}  // namespace detail

namespace {

using detail::KlineClientState;
using StatePtr = std::shared_ptr<KlineClientState>;

// One fetch that moves from request to request; `current` is the step in flight.
struct Chain {
  FetchHandle current;
};

// Hands over a value already known, but only after the caller has received its handle, so done
// never runs inside the call that started the fetch. The handle alone keeps the token alive;
// dropping it before then cancels the delivery.
template <typename T>
FetchHandle deliverSoon(std::function<void(T)> done, T value) {
  auto token = std::make_shared<Chain>();
  platform::runLater(
      [weak = std::weak_ptr(token), done = std::move(done), value = std::move(value)] {
        if (weak.lock()) done(value);
      });
  return FetchHandle(token);
}

// Intervals go into the address as they are: a few letters and digits only.
bool isRequestInterval(std::string_view interval) {
  // A character such as '&' would change the query, because the interval is not escaped.
  return !interval.empty() && interval.size() <= 4 &&
         std::all_of(interval.begin(), interval.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

// Drops the reason of a parse failure, so an unreadable backup answer looks like a missing one and
// the chain moves on.
std::optional<Candles> candlesOrNone(platform::Result<Candles> parsed) {
  if (!parsed) return std::nullopt;
  return std::move(*parsed);
}

FetchHandle bybitKlines(const StatePtr& state, std::string_view symbol, std::string_view interval,
                        int limit, std::optional<int64_t> endTimeMs, BackupCandlesDone done) {
  const auto mapped = bybitInterval(interval);
  // A timeframe without a Bybit name, such as "8h", ends here without a request.
  if (!mapped || !isRequestSymbol(symbol)) return deliverSoon(done, std::optional<Candles>());
  auto url = fmt::format("{}/v5/market/kline?category=linear&symbol={}&interval={}&limit={}",
                         state->context.endpoints.bybit, symbol, *mapped,
                         std::clamp(limit, 1, ExchangeKlineClient::kBybitMaxLimit));
  if (endTimeMs) url += fmt::format("&end={}", *endTimeMs);
  return state->context.tickerCache->fetchExchangeJson(
      std::move(url), [done = std::move(done)](std::optional<nlohmann::json> answer) {
        done(answer ? candlesOrNone(readBybitKlines(*answer)) : std::nullopt);
      });
}

// Picks between OKX's recent and history endpoints by how far back the wanted candles reach, then
// asks for one page. Without an end time the newest candles are wanted, so the recent endpoint
// serves.
FetchHandle okxKlines(const StatePtr& state, std::string_view coin, std::string_view interval,
                      int limit, std::optional<int64_t> endTimeMs, BackupCandlesDone done) {
  const auto bar = okxBar(interval);
  if (!bar || !isRequestSymbol(coin)) return deliverSoon(done, std::optional<Candles>());
  // The recent endpoint keeps the latest 1440 candles of a bar; older ones are history.
  bool history = false;
  if (endTimeMs) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         state->context.clock->now().time_since_epoch())
                         .count();
    // The length exists here, because okxBar has already found the same table row.
    const auto length = std::chrono::milliseconds(*backupCandleLength(interval)).count();
    // Counts the candles from now back to the oldest one wanted. For "1h" with an end 1400 hours
    // ago and a limit of 100 that is 1500, more than the recent 1440, so history is asked.
    history = (now - *endTimeMs) / length + limit > ExchangeKlineClient::kOkxRecentCandles;
  }
  // The two endpoints have their own page limits, so the limit can be clamped only after the
  // choice.
  const int most =
      history ? ExchangeKlineClient::kOkxHistoryMaxLimit : ExchangeKlineClient::kOkxMaxLimit;
  // The coin "BTC" becomes the instrument "BTC-USDT-SWAP".
  auto url = fmt::format("{}/api/v5/market/{}?instId={}-USDT-SWAP&bar={}&limit={}",
                         state->context.endpoints.okx, history ? "history-candles" : "candles",
                         coin, *bar, std::clamp(limit, 1, most));
  // "after" gives the candles older than it: one past the end keeps the candle opening there.
  if (endTimeMs) url += fmt::format("&after={}", *endTimeMs + 1);
  return state->context.tickerCache->fetchExchangeJson(
      std::move(url), [done = std::move(done)](std::optional<nlohmann::json> answer) {
        done(answer ? candlesOrNone(readOkxKlines(*answer)) : std::nullopt);
      });
}

// The backup sources in their order, the first non-empty answer winning.
struct BackupChain : std::enable_shared_from_this<BackupChain> {
  StatePtr state;
  std::string symbol;
  // The symbol without its last four characters; OKX is asked by coin, Bybit by symbol.
  std::string coin;
  std::string interval;
  std::optional<int64_t> endTimeMs;
  int limit = 0;
  BackupCandlesDone done;
  std::vector<BackupExchange> order;
  // First the ticker fetch, then the candle request of the source being tried.
  FetchHandle current;

  // Loads the backup tickers to choose the order of sources. The chain must already be held by a
  // shared_ptr, since weak_from_this gives an empty pointer otherwise and the callback would do
  // nothing.
  void start() {
    current =
        state->context.tickerCache->fetchTickers([weak = weak_from_this()](BackupTickers tickers) {
          // The strong pointer keeps the chain alive until the callback returns, even if done
          // drops the caller's handle.
          auto self = weak.lock();
          if (!self) return;
          auto it = tickers.find(self->symbol);
          // A symbol whose ticker came from Bybit is asked there only. Every other one, also one
          // without a ticker, tries OKX first.
          if (it != tickers.end() && it->second.source == BackupExchange::bybit)
            self->order = {BackupExchange::bybit};
          else
            self->order = {BackupExchange::okx, BackupExchange::bybit};
          self->tryFrom(0);
        });
  }

  // Asks the source at this index and calls itself with the next one when that gives nothing; past
  // the last source the result is none.
  void tryFrom(size_t index) {
    if (index >= order.size()) return done(std::nullopt);
    const auto source = order[index];
    auto next = [weak = weak_from_this(), index, source](std::optional<Candles> candles) {
      auto self = weak.lock();
      if (!self) return;
      if (!candles || candles->empty()) return self->tryFrom(index + 1);
      const auto& context = self->state->context;
      // An implausible last close ends the whole chain with none; the next source is not tried.
      if (!context.tickerCache->isPlausiblePrice(self->symbol, candles->back().close))
        return self->done(std::nullopt);
      // Noted only for candles that are really delivered, not for each source asked.
      context.limiter->markBackupUsed(source);
      self->done(std::move(candles));
    };
    current = source == BackupExchange::okx
                  ? okxKlines(state, coin, interval, limit, endTimeMs, std::move(next))
                  : bybitKlines(state, symbol, interval, limit, endTimeMs, std::move(next));
  }
};

FetchHandle backupKlines(const StatePtr& state, std::string_view symbol, std::string_view interval,
                         std::optional<int64_t> endTimeMs, int limit, BackupCandlesDone done) {
  auto exchangeSymbol = requestSymbolOf(symbol);
  // At least one character must remain once the four of the quote currency are cut off: "BTCUSDT"
  // leaves "BTC", while "USDT" alone gives none.
  if (!exchangeSymbol || exchangeSymbol->size() <= 4)
    return deliverSoon(done, std::optional<Candles>());
  auto chain = std::make_shared<BackupChain>();
  chain->state = state;
  // Taken before the next line moves the symbol away.
  chain->coin = exchangeSymbol->substr(0, exchangeSymbol->size() - 4);
  chain->symbol = std::move(*exchangeSymbol);
  chain->interval = std::string(interval);
  chain->endTimeMs = endTimeMs;
  chain->limit = limit;
  chain->done = std::move(done);
  chain->start();
  return FetchHandle(chain);
}

// Asks Binance first and the backups when it cannot serve. The caller gets candles, none, or an
// ExchangeBackoffError, the last only when Binance asked for a wait and no backup had candles.
FetchHandle binanceKlines(const StatePtr& state, std::string_view symbol, std::string_view interval,
                          std::optional<int64_t> endTimeMs, int limit, CandlesDone done) {
  auto exchangeSymbol = requestSymbolOf(symbol);
  if (!exchangeSymbol || !isRequestInterval(interval))
    return deliverSoon(done, CandleFetch(std::nullopt));
  const auto& context = state->context;
  // One owner for both steps: the backup fetch takes the place of the Binance request in
  // `current`, so the caller's handle stays valid across the change.
  auto chain = std::make_shared<Chain>();

  // The backups' candles when they have them; else the wait to raise, if any, or none.
  auto fallBack = [state, symbol = *exchangeSymbol, interval = std::string(interval), endTimeMs,
                   limit, weak = std::weak_ptr(chain),
                   done](std::optional<ExchangeBackoffError> raise) {
    auto chain = weak.lock();
    if (!chain) return;
    chain->current = backupKlines(state, symbol, interval, endTimeMs, limit,
                                  [weak, done, raise](std::optional<Candles> candles) {
                                    if (!weak.lock()) return;
                                    // Backup candles win over the wait, so the caller does not
                                    // learn of the pause from this result.
                                    if (candles) return done(CandleFetch(std::move(candles)));
                                    if (raise) return done(std::unexpected(*raise));
                                    done(CandleFetch(std::nullopt));
                                  });
  };

  const auto& base = context.endpoints.binanceFutures;
  // Nothing goes to a host inside its Retry-After, not even the limiter's probe.
  if (context.hostPause->pauseOf(base)) {
    fallBack(ExchangeBackoffError{context.hostPause->remaining(base)});
    return FetchHandle(chain);
  }
  // The limiter's refusal carries no wait, so without backup candles the result is none, not an
  // error.
  if (!context.limiter->mayProbeRest()) {
    fallBack(std::nullopt);
    return FetchHandle(chain);
  }

  auto url = fmt::format("{}/fapi/v1/klines?symbol={}&interval={}&limit={}", base, *exchangeSymbol,
                         interval, std::clamp(limit, 1, kMaxKlinesPerRequest));
  if (endTimeMs) url += fmt::format("&endTime={}", *endTimeMs);
  chain->current = sendExchangeGet(
      context.http, context.hostPause, std::move(url), ExchangeKlineClient::kKlinesTimeout,
      [state, symbol = *exchangeSymbol, weak = std::weak_ptr(chain), done,
       fallBack](platform::Result<platform::HttpResponse> outcome) {
        if (!weak.lock()) return;
        const auto& context = state->context;
        if (!outcome) {
          // The host was paused when the request was to go out. Nothing was learned about the
          // exchange, so the limiter is not told of a failure.
          if (outcome.error().code == kHostPausedCode)
            return fallBack(ExchangeBackoffError{
                context.hostPause->remaining(context.endpoints.binanceFutures)});
          context.limiter->reportRestFailure();
          return fallBack(std::nullopt);
        }
        // Stored before the status is looked at, so error answers count too.
        state->lastUsedWeight = usedWeightOf(*outcome);
        const int status = outcome->status;
        if (status >= 500 || status == 429 || status == 418) {
          context.limiter->reportRestFailure();
          std::optional<ExchangeBackoffError> raise;
          // Only 418 and 429 give a wait; a 503 falls back with nothing to raise.
          if (auto wait = backoffWaitOf(status, outcome->header("retry-after")))
            raise = ExchangeBackoffError{*wait};
          return fallBack(raise);
        }
        // Other statuses, such as a 400, give none without asking the backups, and the limiter
        // hears of neither success nor failure.
        if (status != 200) return done(CandleFetch(std::nullopt));
        auto candles = parseBinanceKlines(outcome->body);
        if (!candles) return done(CandleFetch(std::nullopt));
        // Reported only once the body has been parsed; a 200 with an unreadable body does not
        // count as success.
        context.limiter->reportRestSuccess();
        // An empty list is still a success and is delivered as such, but it has no close to store.
        // The price goes to the same cache the backup chain asks about plausibility.
        if (!candles->empty()) context.tickerCache->storePrice(symbol, candles->back().close);
        done(CandleFetch(std::move(*candles)));
      });
  return FetchHandle(chain);
}

// Builds a timeframe that has a composite from candles of its base interval; any other goes to the
// Binance step unchanged. The backups are then asked for the base interval too, as the aggregation
// comes last.
FetchHandle compositeCandles(const StatePtr& state, std::string_view symbol,
                             std::string_view timeframe, int limit,
                             std::optional<int64_t> endTimeMs, CandlesDone done) {
  const auto composite = compositeOf(timeframe);
  if (!composite) return binanceKlines(state, symbol, timeframe, endTimeMs, limit, std::move(done));
  const int baseCount = compositeBaseCount(limit, composite->factor);
  return binanceKlines(
      state, symbol, composite->base, endTimeMs, baseCount,
      [done = std::move(done), composite = *composite, baseCount, limit](CandleFetch fetched) {
        if (!fetched) return done(std::unexpected(fetched.error()));
        if (!*fetched) return done(CandleFetch(std::nullopt));
        // A full answer may begin in the middle of a composite candle, with older base candles
        // left out, so its incomplete first one is dropped. A shorter answer keeps it.
        const bool dropIncompleteFirst = (*fetched)->size() >= static_cast<size_t>(baseCount);
        done(CandleFetch(aggregateCandles(**fetched, dropIncompleteFirst, limit, composite.factor,
                                          composite.base)));
      });
}

}  // namespace

ExchangeKlineClient::ExchangeKlineClient() : ExchangeKlineClient(MarketDataContext::shared()) {}

ExchangeKlineClient::ExchangeKlineClient(MarketDataContext context)
    : state_(std::make_shared<KlineClientState>()) {
  state_->context = std::move(context);
}

std::optional<int> ExchangeKlineClient::lastUsedWeight() const { return state_->lastUsedWeight; }

const MarketDataContext& ExchangeKlineClient::context() const { return state_->context; }

FetchHandle ExchangeKlineClient::fetchCandles(std::string_view symbol, std::string_view timeframe,
                                              CandlesDone done, CandleQuery query) {
  return compositeCandles(state_, symbol, timeframe, query.limit, query.endTimeMs, std::move(done));
}

FetchHandle ExchangeKlineClient::fetchCandlesComposite(std::string_view symbol,
                                                       std::string_view timeframe, int limit,
                                                       std::optional<int64_t> endTimeMs,
                                                       CandlesDone done) {
  return compositeCandles(state_, symbol, timeframe, limit, endTimeMs, std::move(done));
}

// Takes the interval as Binance names it and never aggregates.
FetchHandle ExchangeKlineClient::fetchBinanceKlines(std::string_view symbol,
                                                    std::string_view interval,
                                                    std::optional<int64_t> endTimeMs, int limit,
                                                    CandlesDone done) {
  return binanceKlines(state_, symbol, interval, endTimeMs, limit, std::move(done));
}

// Goes straight to the backups, whatever the state of Binance's pause or the limiter.
FetchHandle ExchangeKlineClient::fetchBackupKlines(std::string_view symbol,
                                                   std::string_view interval,
                                                   std::optional<int64_t> endTimeMs, int limit,
                                                   BackupCandlesDone done) {
  return backupKlines(state_, symbol, interval, endTimeMs, limit, std::move(done));
}

// Asks Bybit alone, with the symbol already in exchange form. The plausibility check and the note
// to the limiter belong to the backup chain and do not happen here.
FetchHandle ExchangeKlineClient::fetchBybitKlines(std::string_view exchangeSymbol,
                                                  std::string_view interval, int limit,
                                                  std::optional<int64_t> endTimeMs,
                                                  BackupCandlesDone done) {
  return bybitKlines(state_, exchangeSymbol, interval, limit, endTimeMs, std::move(done));
}

// Expects the bare coin, such as "BTC", and like the Bybit call skips the backup chain's checks.
FetchHandle ExchangeKlineClient::fetchOkxKlines(std::string_view coin, std::string_view interval,
                                                int limit, std::optional<int64_t> endTimeMs,
                                                BackupCandlesDone done) {
  return okxKlines(state_, coin, interval, limit, endTimeMs, std::move(done));
}

}  // namespace market_data
