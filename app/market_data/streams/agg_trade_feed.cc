/*
 * Joins two sources into one deque of trades: live trades are appended as they arrive, and each
 * history load is merged in by id. A start subscribes, connects the stream, then waits for the
 * channel to open before it asks for history. Every load carries a generation number, and starting
 * another load, pausing or disposing raises the number so that late answers are dropped. A failed
 * load schedules a retry with growing delay while the feed runs. The id set mirrors the deque and
 * keeps a trade from entering the list or the statistics twice.
 */
#include "market_data/streams/agg_trade_feed.h"

#include <algorithm>
#include <map>
#include <vector>

namespace market_data {

std::shared_ptr<AggTradeFeed> AggTradeFeed::create(std::string symbol,
                                                   std::shared_ptr<AggTradeStream> stream,
                                                   Options options) {
  return std::shared_ptr<AggTradeFeed>(
      new AggTradeFeed(std::move(symbol), std::move(stream), std::move(options)));
}

AggTradeFeed::AggTradeFeed(std::string symbol, std::shared_ptr<AggTradeStream> stream,
                           Options options)
    : symbol_(std::move(symbol)),
      stream_(std::move(stream)),
      clock_(options.clock ? options.clock : platform::glibClock()),
      historyBackoff_([&] {
        // The back-off shares the feed's clock unless it was given its own; clock_ is declared
        // earlier, so it is already set here.
        if (!options.historyBackoff.clock) options.historyBackoff.clock = clock_;
        return std::move(options.historyBackoff);
      }()) {}

AggTradeFeed::~AggTradeFeed() { dispose(); }

int64_t AggTradeFeed::nowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now().time_since_epoch())
      .count();
}

void AggTradeFeed::startAggTradeFeed() {
  // Starting a running feed does nothing, so coverage and gaps are not recorded twice.
  if (tradeSubscription_) return;
  const int64_t now = nowMs();
  // The first start opens the coverage; a later one records the pause as a gap. Paused at 1000 and
  // started at 4000 gives the gap 1000 to 4000.
  if (!stats_.coverageStart())
    stats_.coverageStart() = now;
  else if (pausedAt_)
    stats_.gaps().emplace_back(*pausedAt_, now);
  pausedAt_.reset();
  stats_.bumpVersion();
  streamError_ = false;
  std::weak_ptr<AggTradeFeed> weak = weak_from_this();
  tradeSubscription_ = stream_->subscribe(
      [weak](const AggTrade& trade) {
        if (auto self = weak.lock()) {
          self->streamError_ = false;
          self->onLiveTrade(trade);
        }
      },
      [weak](const platform::Failure&) {
        if (auto self = weak.lock()) {
          self->streamError_ = true;
          self->notifier_->notify();
        }
      });
  // Must come before the history load: connecting makes the ready state pending, so the load waits
  // for this new channel.
  stream_->connectAggTradeStream(symbol_);
  loadTradeHistory();
}

void AggTradeFeed::pauseAggTradeFeed() {
  // Noted only while running, so a second pause keeps the time of the first.
  if (tradeSubscription_) pausedAt_ = nowMs();
  // Raised before the stream stops, because stopping answers the ready waiters with a failure that
  // would otherwise count as a failed history load.
  ++loadGeneration_;
  retryTimer_.cancel();
  readyLimit_.cancel();
  tradeSubscription_.reset();
  stream_->stopAggTradeStream();
}

void AggTradeFeed::dispose() {
  retryTimer_.cancel();
  readyLimit_.cancel();
  ++loadGeneration_;
  tradeSubscription_.reset();
  // A fresh notifier replaces the old one, which drops every listener at once.
  notifier_ = std::make_unique<common::ChangeNotifier>();
}

void AggTradeFeed::onLiveTrade(const AggTrade& trade) {
  // A trade already held is ignored; one without an id cannot be checked and is always added.
  if (trade.id && !tradeIds_.insert(*trade.id).second) return;
  trades_.push_back(trade);
  stats_.addTradeFlow(trade);
  // The oldest trade leaves together with its id, otherwise the id set would grow without bound.
  while (trades_.size() > kMaxTrades) {
    if (trades_.front().id) tradeIds_.erase(*trades_.front().id);
    trades_.pop_front();
  }
}

void AggTradeFeed::loadTradeHistory() {
  const uint64_t generation = ++loadGeneration_;
  historyFailed_ = false;
  notifier_->notify();
  std::optional<int64_t> sinceId;
  std::optional<int64_t> lastTime;
  // The newest held trade is noted before the wait for the channel. Live trades that arrive
  // meanwhile therefore cannot move the mark forward and hide the hole before them. If that trade
  // is older than 15 minutes, the whole window is loaded instead.
  if (!trades_.empty()) {
    lastTime = trades_.back().time;
    if (trades_.back().id && nowMs() - trades_.back().time <= kHistoryMs)
      sinceId = trades_.back().id;
  }
  // Whichever comes first, the channel's answer or the limit, decides; the other is ignored.
  auto answered = std::make_shared<bool>(false);
  std::weak_ptr<AggTradeFeed> weak = weak_from_this();
  auto settle = [weak, generation, answered, sinceId, lastTime](bool ready) {
    if (*answered) return;
    *answered = true;
    auto self = weak.lock();
    if (!self || generation != self->loadGeneration_) return;
    self->readyLimit_.cancel();
    if (!ready) return self->historyFailure();
    self->runHistory(generation, sinceId, lastTime);
  };
  readyLimit_ = clock_->after(kReadyLimit, [settle] { settle(false); });
  stream_->whenReady([settle](platform::Result<void> ready) { settle(ready.has_value()); });
}

void AggTradeFeed::runHistory(uint64_t generation, std::optional<int64_t> sinceId,
                              std::optional<int64_t> lastTime) {
  const int64_t end = nowMs();
  const int64_t start = end - kHistoryMs;
  std::weak_ptr<AggTradeFeed> weak = weak_from_this();
  stream_->backfillAggTrades(
      symbol_, sinceId, end, start,
      [weak, generation, sinceId, lastTime, start](AggTradeStream::Trades listed) {
        auto self = weak.lock();
        if (!self || generation != self->loadGeneration_) return;
        if (!listed) return self->historyFailure();
        self->applyHistory(generation, std::move(*listed), sinceId, lastTime, start);
      });
}

void AggTradeFeed::applyHistory(uint64_t, std::vector<AggTrade> listed,
                                std::optional<int64_t> sinceId, std::optional<int64_t> lastTime,
                                int64_t start) {
  historyBackoff_.resetReconnectBackoff();
  const std::optional<int64_t> incomplete = stream_->incompleteFrom();
  // Counted before the merge, while tradeIds_ still tells which listed trades were seen live.
  for (const auto& trade : listed)
    if (!trade.id || !tradeIds_.contains(*trade.id)) stats_.addTradeFlow(trade);
  // Coverage begins where the walk broke off, else at the last trade held before the load, else at
  // the start of the 15 minutes.
  const int64_t covered = incomplete ? *incomplete : (sinceId && lastTime) ? *lastTime : start;
  stats_.recordCoverage(covered, !firstLoadDone_);
  firstLoadDone_ = true;
  // After a broken walk there is a hole before the oldest loaded trade, so older held trades go
  // and the list stays continuous.
  if (incomplete) {
    while (!trades_.empty() && trades_.front().time < *incomplete) {
      if (trades_.front().id) tradeIds_.erase(*trades_.front().id);
      trades_.pop_front();
    }
  }
  std::map<int64_t, AggTrade> byId;
  std::vector<AggTrade> merged;
  for (auto& trade : listed) {
    if (trade.id)
      byId.insert_or_assign(*trade.id, trade);
    else
      merged.push_back(trade);
  }
  // Held trades come second, so on an equal id the held one replaces the listed one.
  for (auto& trade : trades_) {
    if (trade.id)
      byId.insert_or_assign(*trade.id, trade);
    else
      merged.push_back(trade);
  }
  for (auto& [id, trade] : byId) merged.push_back(std::move(trade));
  std::ranges::stable_sort(merged, [](const AggTrade& a, const AggTrade& b) {
    return a.time != b.time ? a.time < b.time : a.id.value_or(-1) < b.id.value_or(-1);
  });
  if (merged.size() > kMaxTrades)
    merged.erase(merged.begin(), merged.end() - static_cast<std::ptrdiff_t>(kMaxTrades));
  trades_.assign(std::make_move_iterator(merged.begin()), std::make_move_iterator(merged.end()));
  tradeIds_.clear();
  for (const auto& trade : trades_)
    if (trade.id) tradeIds_.insert(*trade.id);
  historyFailed_ = false;
  notifier_->notify();
}

void AggTradeFeed::historyFailure() {
  historyFailed_ = true;
  notifier_->notify();
  // A paused feed does not retry, and a retry already waiting is not doubled.
  if (!tradeSubscription_ || retryTimer_) return;
  std::weak_ptr<AggTradeFeed> weak = weak_from_this();
  retryTimer_ = clock_->after(historyBackoff_.nextReconnectDelay(), [weak] {
    auto self = weak.lock();
    if (!self) return;
    // Cleared first, so that another failure can set a new retry.
    self->retryTimer_ = {};
    if (self->tradeSubscription_) self->loadTradeHistory();
  });
}

}  // namespace market_data
