/*
 * Merges the symbol sets of all subscribers into one sorted list and keeps a quote per symbol from
 * three sources: a REST seed, the stream and, while REST is blocked, the backup poll. A changed
 * list goes through refreshLiveStreams, which stops everything and connects again under a new
 * generation; callbacks carrying an older generation are dropped. A lost connection and a silent
 * stream are both reported to the limiter, whose changes come back through updateBackupPolling to
 * start or end the backup polls. Observers are notified after quotes or backup sources change.
 */
#include "market_data/streams/live_price_stream_hub.h"

#include <algorithm>

#include "common/text_utilities.h"
#include "market_data/rest/binance_tickers.h"
#include "market_data/rest/exchange_request.h"
#include "market_data/streams/stream_endpoints.h"
#include "market_data/symbols.h"

namespace market_data {

const std::shared_ptr<LivePriceStreamHub>& LivePriceStreamHub::shared() {
  static const auto hub = create(Options{});
  return hub;
}

std::shared_ptr<LivePriceStreamHub> LivePriceStreamHub::create(Options options) {
  return std::shared_ptr<LivePriceStreamHub>(new LivePriceStreamHub(std::move(options)));
}

LivePriceStreamHub::LivePriceStreamHub(Options options)
    : options_([&] {
        // The context is replaced as a whole when it has no clock, so a caller with its own
        // context must set one. This comes first because the back-off clock below is taken from
        // whichever context was settled on.
        if (!options.context.clock) options.context = MarketDataContext::shared();
        if (options.webSocketBase.empty())
          options.webSocketBase = std::string(kFuturesWebSocketBase);
        if (!options.channels) options.channels = defaultChannelFactory();
        if (!options.lifecycle) options.lifecycle = &AppLifecycleEvents::shared();
        if (!options.backoff.clock) options.backoff.clock = options.context.clock;
        return std::move(options);
      }()),
      backoff_(options_.backoff) {}

LivePriceStreamHub::~LivePriceStreamHub() { stopLiveStreams(); }

std::string LivePriceStreamHub::hubSymbol(std::string_view symbol) {
  std::string out;
  out.reserve(symbol.size());
  for (size_t i = 0; i < symbol.size(); ++i) {
    if (symbol[i] == '/') continue;
    // Matched before upper-casing, so a lower-case ":usdt" stays in the text. The skip is 4
    // because the loop's own step passes the fifth character.
    if (symbol.substr(i, 5) == ":USDT") {
      i += 4;
      continue;
    }
    out.push_back(symbol[i]);
  }
  return common::asciiUpper(out);
}

void LivePriceStreamHub::updateSymbolSubscription(SubscriberKey subscriber,
                                                  const std::vector<std::string>& symbols) {
  // Observing starts with the first registration. The callbacks may hold a bare this because both
  // handles are members and go with the hub.
  if (!limiterSubscription_) {
    limiterSubscription_ = options_.context.limiter->observe([this] { updateBackupPolling(); });
    lifecycleSubscription_ =
        options_.lifecycle->observe([this](AppLifecycleEvent event) { onLifecycle(event); });
  }
  std::set<std::string> normalised;
  for (const auto& symbol : symbols) {
    // Only symbols that can go into an address; anything else never reaches the stream.
    auto form = hubSymbol(symbol);
    if (isRequestSymbol(form)) normalised.insert(std::move(form));
  }
  // Replaces the subscriber's earlier set rather than adding to it.
  subscribers_[subscriber] = std::move(normalised);
  refreshLiveStreams();
}

void LivePriceStreamHub::removeSymbolSubscriber(SubscriberKey subscriber) {
  if (subscribers_.erase(subscriber)) refreshLiveStreams();
}

bool LivePriceStreamHub::isSymbolUnavailable(const std::string& symbol) const {
  // Until a backup poll has answered, a missing source only means that nobody has asked yet, hence
  // the backupPolled_ test.
  return options_.context.limiter->blocked() && backupPolled_ && !backupSources_.contains(symbol);
}

bool LivePriceStreamHub::isQuoteLive(const std::string& symbol) const {
  auto it = quoteTimes_.find(symbol);
  return it != quoteTimes_.end() && options_.context.clock->now() - it->second < kSilenceLimit;
}

bool LivePriceStreamHub::noSourceReachable() const {
  const auto now = options_.context.clock->now();
  // A stream that has not delivered anything yet counts as silent. The limit itself is already too
  // old here, as in isQuoteLive: 59 s passes, 60 s does not.
  const bool streamSilent = !lastStreamMessage_ || now - *lastStreamMessage_ >= kSilenceLimit;
  return options_.context.limiter->blocked() && backupPolled_ && lastPollServed_ == 0 &&
         streamSilent;
}

void LivePriceStreamHub::refreshLiveStreams() {
  std::vector<std::string> desired;
  // While paused the wanted list stays empty, but subscribers_ is kept and still updated, so
  // resuming picks up the latest sets. The set removes duplicates: {BTCUSDT, ETHUSDT} and
  // {BTCUSDT} make two symbols.
  if (!paused_) {
    std::set<std::string> all;
    for (const auto& [key, symbols] : subscribers_) all.insert(symbols.begin(), symbols.end());
    desired.assign(all.begin(), all.end());
  }
  // An unchanged list is left alone while connections are open or a reconnect is pending. Without
  // the timer test, a view registering during the wait would reset the back-off and connect at
  // once.
  if (desired == currentSymbols_ && (desired.empty() || !channels_.empty() || reconnectTimer_))
    return;
  // Must come before the assignment below, as stopping clears currentSymbols_.
  stopLiveStreams();
  currentSymbols_ = std::move(desired);
  if (currentSymbols_.empty()) return;
  backoff_.resetReconnectBackoff();
  connectLiveStream(++generation_);
}

// Drops connections, timers and requests but keeps quotes_, so the last known values remain
// readable. Raising the generation first makes callbacks already under way stale.
void LivePriceStreamHub::stopLiveStreams() {
  ++generation_;
  backupPollTimer_.cancel();
  silenceTimer_.cancel();
  reconnectTimer_.cancel();
  channels_.clear();
  seedRequest_.cancel();
  backupRequest_.cancel();
  probeRequest_.cancel();
  currentSymbols_.clear();
}

// Serves both a fresh start and a reconnect; either way channels_ has been emptied before.
void LivePriceStreamHub::connectLiveStream(uint64_t generation) {
  if (!seeded_) seedFrom24hTickers(generation);
  std::weak_ptr<LivePriceStreamHub> weak = weak_from_this();
  for (auto& address : MiniTickerStream::addresses(options_.webSocketBase, currentSymbols_,
                                                   options_.streamsPerConnection)) {
    platform::WebSocketHandlers handlers;
    handlers.onText = [weak, generation](std::string text) {
      if (auto self = weak.lock()) self->onMiniTickerMessage(generation, text);
    };
    // A failure ends in onClosed as well: one reconnect for either.
    handlers.onClosed = [weak, generation](int, std::string) {
      if (auto self = weak.lock()) self->onStreamEnded(generation);
    };
    channels_.push_back(options_.channels(std::move(address), std::move(handlers)));
  }
  // Armed before any message arrives, so connections that open but never deliver are noticed too.
  armSilenceWatchdog(generation);
  updateBackupPolling();
}

void LivePriceStreamHub::onMiniTickerMessage(uint64_t generation, const std::string& text) {
  if (generation != generation_) return;
  auto read = MiniTickerStream::read(text);
  // Unreadable messages stop here and so do not put off the silence watchdog.
  if (!read) return;
  auto& [symbol, quote] = *read;
  backoff_.markBackoffConnected();
  armSilenceWatchdog(generation);
  // A stream message says nothing of the REST host: only a REST answer unblocks it (the probe).
  backupSources_.erase(symbol);
  options_.context.tickerCache->storePrice(symbol, quote.last);
  quotes_[symbol] = quote;
  lastStreamMessage_ = quoteTimes_[symbol] = options_.context.clock->now();
  notifier_.notify();
}

void LivePriceStreamHub::onStreamEnded(uint64_t generation) {
  if (generation != generation_) return;
  options_.context.limiter->reportRestFailure();
  // Every connection of the set goes down and comes back together, on one back-off.
  channels_.clear();
  std::weak_ptr<LivePriceStreamHub> weak = weak_from_this();
  reconnectTimer_ =
      options_.context.clock->after(backoff_.nextReconnectDelay(), [weak, generation] {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before connecting, because refreshLiveStreams takes a set timer as a reconnect
        // still to come.
        self->reconnectTimer_ = {};
        if (generation == self->generation_) self->connectLiveStream(generation);
      });
}

void LivePriceStreamHub::armSilenceWatchdog(uint64_t generation) {
  std::weak_ptr<LivePriceStreamHub> weak = weak_from_this();
  // Assigning replaces the running timer, so each accepted message moves the deadline to 60 s from
  // now. When it fires it leaves the connections open and arms itself again, giving one failure
  // report per further 60 s of silence.
  silenceTimer_ = options_.context.clock->after(kSilenceLimit, [weak, generation] {
    auto self = weak.lock();
    if (!self || generation != self->generation_) return;
    self->options_.context.limiter->reportRestFailure();
    self->armSilenceWatchdog(generation);
  });
}

void LivePriceStreamHub::updateBackupPolling() {
  const bool blocked = options_.context.limiter->blocked();
  if (blocked && !currentSymbols_.empty()) {
    // Called on limiter changes as well as on connecting, so a running poll timer is left to keep
    // its rhythm. The timer is set before the first poll, which makes a call arriving during that
    // poll return here.
    if (backupPollTimer_) return;
    std::weak_ptr<LivePriceStreamHub> weak = weak_from_this();
    backupPollTimer_ = options_.context.clock->every(kBackupPollPeriod, [weak] {
      if (auto self = weak.lock()) self->pollBackupTickers();
    });
    pollBackupTickers();
    return;
  }
  backupPollTimer_.cancel();
  // Backup labels go only when REST is usable again, not when polling stops for want of symbols.
  if (!blocked && !backupSources_.empty()) {
    backupSources_.clear();
    notifier_.notify();
  }
}

void LivePriceStreamHub::probeRest() {
  auto& context = options_.context;
  // The limiter is asked for permission last, only when a probe would really be sent.
  if (probeRequest_ || !context.limiter->blocked() || !context.limiter->mayProbeRest()) return;
  std::weak_ptr<LivePriceStreamHub> weak = weak_from_this();
  probeRequest_ = sendExchangeGet(
      context.http, context.hostPause, context.endpoints.binanceFutures + "/fapi/v1/ping",
      kProbeTimeout, [weak](platform::Result<platform::HttpResponse> outcome) {
        auto self = weak.lock();
        if (!self) return;
        // Frees the slot; while it is held no further probe starts.
        self->probeRequest_ = {};
        auto& limiter = *self->options_.context.limiter;
        if (outcome && outcome->status == 200) return limiter.reportRestSuccess();
        // Other answers, such as a 404, count neither as success nor as failure and leave the
        // block as it is.
        if (!outcome || outcome->status >= 500 || outcome->status == 429 || outcome->status == 418)
          limiter.reportRestFailure();
      });
}

void LivePriceStreamHub::pollBackupTickers() {
  probeRest();
  const uint64_t generation = generation_;
  std::weak_ptr<LivePriceStreamHub> weak = weak_from_this();
  backupRequest_ =
      options_.context.tickerCache->fetchTickers([weak, generation](BackupTickers tickers) {
        auto self = weak.lock();
        // An answer is dropped if the symbol list changed or REST came back while it was under
        // way.
        if (!self || generation != self->generation_ || !self->options_.context.limiter->blocked())
          return;
        self->backupPolled_ = true;
        // Counted afresh per poll: with three watched symbols and two of them in the answer it
        // ends at 2. At 0, noSourceReachable may become true.
        self->lastPollServed_ = 0;
        const auto now = self->options_.context.clock->now();
        for (const auto& symbol : self->currentSymbols_) {
          auto ticker = tickers.find(symbol);
          if (ticker == tickers.end()) continue;
          ++self->lastPollServed_;
          self->quoteTimes_[symbol] = now;
          self->quotes_[symbol] = ticker->second.quote;
          self->backupSources_[symbol] = ticker->second.source;
          self->options_.context.limiter->markBackupUsed(ticker->second.source);
        }
        self->notifier_.notify();
      });
}

void LivePriceStreamHub::seedFrom24hTickers(uint64_t generation) {
  std::weak_ptr<LivePriceStreamHub> weak = weak_from_this();
  seedRequest_ =
      fetch24hTickers(options_.context, [weak, generation](platform::Result<TickerQuotes> answer) {
        auto self = weak.lock();
        // A failed answer leaves seeded_ false, so the next connect asks again.
        if (!self || !answer || generation != self->generation_) return;
        self->seeded_ = true;
        // A live quote is never overwritten by the seed.
        const auto now = self->options_.context.clock->now();
        for (auto& [symbol, quote] : *answer)
          if (self->quotes_.try_emplace(symbol, quote).second) self->quoteTimes_[symbol] = now;
        self->notifier_.notify();
      });
}

// Hidden, paused and detached all mean background, and a second one in a row is ignored; inactive
// changes nothing. Stopping empties currentSymbols_, which is why the refresh on resume sees a
// difference and connects. Clearing seeded_ makes that connect fetch the tickers again.
void LivePriceStreamHub::onLifecycle(AppLifecycleEvent event) {
  if (event == AppLifecycleEvent::resumed) {
    if (!paused_) return;
    paused_ = false;
    seeded_ = false;
    refreshLiveStreams();
  } else if (event != AppLifecycleEvent::inactive) {
    if (paused_) return;
    paused_ = true;
    stopLiveStreams();
  }
}

}  // namespace market_data
