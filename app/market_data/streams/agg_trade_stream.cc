/*
 * Runs two separate paths for one symbol: a websocket that publishes live trades to listeners, and
 * a REST walk that collects past ones. Each connect or stop raises a generation number, and
 * callbacks of an earlier channel or timer compare it and do nothing. A reconnect keeps the number
 * and opens the same symbol again after the back-off delay. The walk asks for the newest trade,
 * then steps back by id until it meets its goal or a page fails. Callbacks hold the stream weakly,
 * so pending work does not keep it alive.
 */
#include "market_data/streams/agg_trade_stream.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "core/build_config.h"
#include "market_data/market_data_context.h"
#include "market_data/rest/exchange_host_pause.h"
#include "market_data/rest/exchange_request.h"
#include "market_data/rest/exchange_timeouts.h"
#include "market_data/streams/stream_endpoints.h"
#include "market_data/symbols.h"
#include "platform/run_later.h"

namespace market_data {

// The state of one backfill, shared by its page callbacks. Trades are keyed by id, so overlapping
// pages leave one entry each.
struct AggTradeStream::Walk {
  std::string symbol;
  std::optional<int64_t> sinceId;
  int64_t end = 0;
  int64_t start = 0;
  std::function<void(Trades)> done;
  std::map<int64_t, AggTrade> collected;
  // The lowest id asked for so far; at first, the id of the newest trade.
  int64_t cursor = 0;
  bool complete = false;

  void collect(const std::vector<AggTrade>& trades) {
    for (const auto& trade : trades) {
      // Both ends of the time window are included; a trade without an id cannot be placed and is
      // skipped.
      if (!trade.id || trade.time < start || trade.time > end) continue;
      if (sinceId && *trade.id <= *sinceId) continue;
      collected.insert_or_assign(*trade.id, trade);
    }
  }
};

std::shared_ptr<AggTradeStream> AggTradeStream::create(Options options) {
  return std::shared_ptr<AggTradeStream>(new AggTradeStream(std::move(options)));
}

// The pacer is kept by reference, so one passed in the options must outlive the stream.
AggTradeStream::AggTradeStream(Options options)
    : options_(withStreamDefaults(std::move(options))),
      clock_(options_.clock),
      backoff_(options_.backoff),
      pacer_(options_.pacer ? *options_.pacer : AggTradeRestPacer::shared()) {
  if (!options_.http) options_.http = MarketDataContext::sharedHttp();
  if (options_.restBase.empty()) options_.restBase = std::string(core::futuresRestBaseUrl());
  if (!options_.hostPause) options_.hostPause = ExchangeHostPause::shared();
}

AggTradeStream::~AggTradeStream() { stopAggTradeStream(); }

void AggTradeStream::connectAggTradeStream(const std::string& symbol) {
  // Raised first, so whatever the old channel or timer still delivers is ignored.
  const uint64_t generation = ++generation_;
  backoff_.resetReconnectBackoff();
  reconnectTimer_.cancel();
  channel_.reset();
  symbol_ = symbol;
  open(symbol, generation);
}

void AggTradeStream::stopAggTradeStream() {
  ++generation_;
  reconnectTimer_.cancel();
  idleWatchdog_.cancel();
  channel_.reset();
  // Waiters get a failure here instead of waiting for a channel that will not open. This also
  // happens on destruction, so a waiter must not count on the stream still existing.
  settleReady(std::unexpected(
      platform::Failure::of(platform::Failure::Kind::Cancelled, "The trade stream was stopped")));
}

void AggTradeStream::dispose() {
  stopAggTradeStream();
  // Makes current() false for every generation, so even a later connect publishes nothing.
  outputClosed_ = true;
  listeners_->clear();
  pages_.clear();
}

common::Subscription AggTradeStream::subscribe(TradeListener onTrade, ErrorListener onError) {
  const uint64_t id = nextListener_++;
  (*listeners_)[id] = {std::move(onTrade), std::move(onError)};
  // The subscription holds the listener map weakly and may outlive the stream.
  return common::Subscription([weak = std::weak_ptr(listeners_), id] {
    if (auto listeners = weak.lock()) listeners->erase(id);
  });
}

void AggTradeStream::whenReady(std::function<void(platform::Result<void>)> done) {
  if (!readyPending_) {
    // Completed already: still answered on a later turn, like every other outcome.
    platform::runLater([weak = weak_from_this(), done = std::move(done)] {
      if (weak.lock()) done({});
    });
    return;
  }
  readyWaiters_.push_back(std::move(done));
}

void AggTradeStream::settleReady(platform::Result<void> outcome) {
  // The flag and the list are cleared before the waiters run, so one that calls whenReady() again
  // does not change the list being walked.
  readyPending_ = false;
  auto waiters = std::exchange(readyWaiters_, {});
  for (auto& waiter : waiters) waiter(outcome);
}

void AggTradeStream::open(const std::string& symbol, uint64_t generation) {
  std::weak_ptr<AggTradeStream> weak = weak_from_this();
  platform::WebSocketHandlers handlers;
  handlers.onOpen = [weak, generation] {
    auto self = weak.lock();
    if (!self || generation != self->generation_) return;
    self->backoff_.markBackoffConnected();
    self->settleReady({});
  };
  handlers.onText = [weak, generation](std::string text) {
    if (auto self = weak.lock()) self->onText(generation, text);
  };
  handlers.onBinary = handlers.onText;
  handlers.onError = [weak, generation](platform::Failure failure) {
    auto self = weak.lock();
    if (!self || !self->current(generation)) return;
    auto listeners = self->listeners_;
    // Walks a copy, since a listener may subscribe or unsubscribe during the call; the check skips
    // those removed since the copy was made.
    for (auto& [id, listener] : std::map(*listeners))
      if (listeners->contains(id) && listener.onError) listener.onError(failure);
  };
  handlers.onClosed = [weak, generation, symbol](int code, std::string) {
    auto self = weak.lock();
    if (!self || !self->current(generation)) return;
    // Closed before it opened: the waiters learn of it now and do not wait for the reconnect.
    if (self->readyPending_)
      self->settleReady(std::unexpected(
          platform::Failure::of(platform::Failure::Kind::Socket,
                                "The trade stream closed with " + std::to_string(code))));
    // Left running, the watchdog could fire during the back-off delay and push the reconnect
    // further away.
    self->idleWatchdog_.cancel();
    self->scheduleReconnect(symbol, generation);
  };
  // Set on reconnects too, so whoever asks while the channel is down waits for the new one.
  readyPending_ = true;
  if (!isRequestSymbol(restSymbol(symbol))) return;  // nothing to open: the ready wait fails
  channel_ = options_.channels(
      streamAddress(options_.webSocketBase, kMarketStreamPath, streamSymbol(symbol) + "@aggTrade"),
      std::move(handlers));
  // Armed before anything arrives, so a channel that never opens is also replaced after 90
  // seconds.
  armWatchdog(symbol, generation);
}

void AggTradeStream::onText(uint64_t generation, const std::string& text) {
  if (!current(generation)) return;
  // Any text counts as a sign of life, even one that does not parse as a trade.
  armWatchdog(symbol_, generation);
  auto trade = parseAggTrade(text, true);
  if (!trade) return;
  auto listeners = listeners_;
  for (auto& [id, listener] : std::map(*listeners))
    if (listeners->contains(id) && listener.onTrade) listener.onTrade(*trade);
}

void AggTradeStream::armWatchdog(const std::string& symbol, uint64_t generation) {
  std::weak_ptr<AggTradeStream> weak = weak_from_this();
  idleWatchdog_ = clock_->after(kIdleLimit, [weak, generation, symbol] {
    auto self = weak.lock();
    if (!self || !self->current(generation)) return;
    // Dropping the channel silences its handlers, so its closing cannot schedule a second
    // reconnect.
    self->channel_.reset();
    self->scheduleReconnect(symbol, generation);
  });
}

void AggTradeStream::scheduleReconnect(const std::string& symbol, uint64_t generation) {
  std::weak_ptr<AggTradeStream> weak = weak_from_this();
  reconnectTimer_ = clock_->after(backoff_.nextReconnectDelay(), [weak, generation, symbol] {
    auto self = weak.lock();
    if (!self || !self->current(generation)) return;
    self->open(symbol, generation);
  });
}

void AggTradeStream::fetchAggTradePage(const std::string& symbol, std::optional<int64_t> fromId,
                                       std::function<void(Trades)> done) {
  auto requestSymbol = requestSymbolOf(restSymbol(symbol));
  // A bad symbol or a refusal by the pacer looks to the caller like a failed page, and is answered
  // on a later turn.
  if (!requestSymbol || !pacer_.mayRequestAggTrades()) {
    platform::runLater([weak = weak_from_this(), done = std::move(done)] {
      if (weak.lock()) done(std::nullopt);
    });
    return;
  }
  // Without an id this asks for the single newest trade; with one, for up to 1000 trades from that
  // id upwards.
  std::string url = options_.restBase + "/fapi/v1/aggTrades?symbol=" + *requestSymbol +
                    "&limit=" + (fromId ? "1000" : "1");
  if (fromId) url += "&fromId=" + std::to_string(*fromId);
  // Handles stay in pages_ while their request runs; finished ones are cleared out when the next
  // page is requested.
  std::erase_if(pages_, [](const auto& page) { return *page.first; });
  auto finished = std::make_shared<bool>(false);
  auto handle = sendExchangeGet(
      options_.http, options_.hostPause, std::move(url), kAggTradePageTimeout,
      [weak = weak_from_this(), finished,
       done = std::move(done)](platform::Result<platform::HttpResponse> answer) {
        *finished = true;
        auto self = weak.lock();
        if (!self) return;
        if (!answer) return done(std::nullopt);
        self->pacer_.recordUsedWeight(answer->header("x-mbx-used-weight-1m"));
        // The pause defaults to 300 seconds for 418 and 60 for 429. A retry-after header replaces
        // it only if it is entirely a whole number from 0 to 86400: "120" gives two minutes, while
        // "1.5" or a date keeps the default.
        if (answer->status == 418 || answer->status == 429) {
          std::chrono::seconds wait(answer->status == 418 ? 300 : 60);
          if (auto header = answer->header("retry-after")) {
            long long seconds = 0;
            auto [end, error] =
                std::from_chars(header->data(), header->data() + header->size(), seconds);
            if (error == std::errc() && end == header->data() + header->size() && seconds >= 0 &&
                seconds <= 86400)
              wait = std::chrono::seconds(seconds);
          }
          self->pacer_.blockAggTradeRequests(wait);
          return done(std::nullopt);
        }
        if (answer->status != 200) return done(std::nullopt);
        auto body = parseExchangeJson(answer->body);
        if (!body || !body->is_array()) return done(std::nullopt);
        std::vector<AggTrade> trades;
        for (const auto& element : *body) {
          if (trades.size() >= static_cast<size_t>(kPageSize)) break;
          if (auto trade = parseAggTradeValue(element, false)) trades.push_back(*trade);
        }
        // The walk relies on this order: it takes the newest id from the back and the oldest time
        // from the front.
        std::ranges::stable_sort(trades, {}, [](const AggTrade& t) { return t.id.value_or(0); });
        done(std::move(trades));
      });
  pages_.emplace_back(std::move(finished), std::move(handle));
}

void AggTradeStream::backfillAggTrades(const std::string& symbol, std::optional<int64_t> sinceId,
                                       int64_t end, int64_t start,
                                       std::function<void(Trades)> done) {
  incompleteFrom_.reset();
  auto walk = std::make_shared<Walk>();
  walk->symbol = symbol;
  walk->sinceId = sinceId;
  walk->end = end;
  walk->start = start;
  walk->done = std::move(done);
  std::weak_ptr<AggTradeStream> weak = weak_from_this();
  fetchAggTradePage(symbol, std::nullopt, [weak, walk](Trades latest) {
    auto self = weak.lock();
    if (!self) return;
    if (!latest) return walk->done(std::nullopt);
    // No trade to start from counts as a finished, empty history and not as a failure.
    if (latest->empty() || !latest->back().id) return walk->done(std::vector<AggTrade>{});
    walk->collect(*latest);
    walk->cursor = *latest->back().id;
    self->step(walk);
  });
}

void AggTradeStream::step(std::shared_ptr<Walk> walk) {
  // Nothing lies between the known trade and the cursor: with sinceId 500 and cursor 501, trade
  // 501 is already collected.
  if (walk->sinceId && *walk->sinceId + 1 >= walk->cursor) {
    walk->complete = true;
    return finish(walk);
  }
  const int64_t floor = walk->sinceId ? *walk->sinceId + 1 : 0;
  // Steps back one page without passing the goal. From newest id 2700 with sinceId 500, the pages
  // begin at 1700, 700 and 501; the last overlaps the one before, which the map absorbs.
  walk->cursor = std::max(walk->cursor - kPageSize, floor);
  std::weak_ptr<AggTradeStream> weak = weak_from_this();
  fetchAggTradePage(walk->symbol, walk->cursor, [weak, walk](Trades page) {
    auto self = weak.lock();
    if (!self) return;
    // A page that fails midway keeps what was collected; complete stays false, so finish() marks
    // where the history begins.
    if (!page) return self->finish(walk);
    walk->collect(*page);
    // Checked after collecting, so the last page still gives its trades inside the window. The
    // walk is done at an empty page, at id 0, at a page reaching back before the start, or next to
    // sinceId.
    if (page->empty() || walk->cursor == 0 || page->front().time < walk->start ||
        (walk->sinceId && *walk->sinceId + 1 >= walk->cursor)) {
      walk->complete = true;
      return self->finish(walk);
    }
    self->step(walk);
  });
}

void AggTradeStream::finish(std::shared_ptr<Walk> walk) {
  std::vector<AggTrade> result;
  result.reserve(walk->collected.size());
  for (auto& [id, trade] : walk->collected) result.push_back(trade);
  std::ranges::stable_sort(result, [](const AggTrade& a, const AggTrade& b) {
    return a.time != b.time ? a.time < b.time : a.id.value_or(0) < b.id.value_or(0);
  });
  // Set before done runs, because the feed reads it inside that callback. With nothing collected
  // the history is missing up to the end of the window.
  if (!walk->complete) incompleteFrom_ = result.empty() ? walk->end : result.front().time;
  walk->done(std::move(result));
}

}  // namespace market_data
