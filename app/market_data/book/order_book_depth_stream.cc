#include "market_data/book/order_book_depth_stream.h"

#include <algorithm>

#include "platform/run_later.h"

namespace market_data {

std::shared_ptr<OrderBookDepthStream> OrderBookDepthStream::create(std::string symbol,
                                                                   Options options) {
  return std::shared_ptr<OrderBookDepthStream>(
      new OrderBookDepthStream(std::move(symbol), std::move(options)));
}

OrderBookDepthStream::OrderBookDepthStream(std::string symbol, Options options)
    : symbol_(std::move(symbol)),
      clock_(options.clock ? options.clock : platform::glibClock()),
      client_(std::move(options.client)),
      backoff_([&] {
        if (!options.backoff.clock) options.backoff.clock = clock_;
        return std::move(options.backoff);
      }()) {}

OrderBookDepthStream::~OrderBookDepthStream() { stopDepthStream(); }

void OrderBookDepthStream::startDepthStream(bool fastUpdates) {
  fastUpdates_ = fastUpdates;
  const uint64_t generation = ++generation_;
  snapshotRequest_.cancel();
  snapshotTimer_.cancel();
  snapshotInFlight_ = false;
  status_ = OrderBookStatus::connecting;
  notifier_.notify();
  connect(generation);
  samplingTimer_ = clock_->every(kSamplingPeriod, [this] { sample(); });
}

void OrderBookDepthStream::stopDepthStream() {
  ++generation_;
  samplingTimer_.cancel();
  reconnectTimer_.cancel();
  snapshotTimer_.cancel();
  channel_.reset();
  // A load of the stopped run must not hold back the next run's snapshot.
  snapshotRequest_.cancel();
  snapshotInFlight_ = false;
  buffer_.clear();
  book_.clear();
  status_ = OrderBookStatus::idle;
}

void OrderBookDepthStream::bumpVersion() {
  ++version_;
  notifier_.notify();
}

void OrderBookDepthStream::connect(uint64_t generation) {
  book_.clear();
  buffer_.clear();
  std::weak_ptr<OrderBookDepthStream> weak = weak_from_this();
  platform::WebSocketHandlers handlers;
  // The exchange's order: the stream opens and its events are buffered, then the snapshot is
  // taken; a snapshot taken before the stream would miss the events in between.
  handlers.onOpen = [weak, generation] {
    if (auto self = weak.lock(); self && generation == self->generation_)
      self->loadDepthSnapshot(generation);
  };
  handlers.onText = [weak, generation](std::string text) {
    if (auto self = weak.lock()) self->onMessage(generation, text);
  };
  handlers.onClosed = [weak, generation](int, std::string) {
    if (auto self = weak.lock()) self->reconnect(generation);
  };
  channel_ = client_.openDepthChannel(symbol_, fastUpdates_, std::move(handlers));
  if (!channel_) setStatus(OrderBookStatus::error);  // a symbol no address can carry
}

void OrderBookDepthStream::onMessage(uint64_t generation, const std::string& text) {
  if (generation != generation_) return;
  auto event = readDepthUpdate(text);
  if (!event) return;
  if (!book_.lastUpdateId()) {
    if (buffer_.size() < kMaxBufferedEvents) buffer_.push_back(std::move(*event));
    return;
  }
  applyDepthEvent(std::move(*event), generation);
}

bool OrderBookDepthStream::applyDepthEvent(DepthUpdateEvent event, uint64_t generation) {
  const ApplyResult result = book_.applyDepthUpdate(event);
  if (result == ApplyResult::gap) {
    book_.clear();
    buffer_.push_back(std::move(event));
    std::weak_ptr<OrderBookDepthStream> weak = weak_from_this();
    platform::runLater([weak, generation] {
      if (auto self = weak.lock(); self && generation == self->generation_)
        self->loadDepthSnapshot(generation);
    });
    return true;
  }
  if (result == ApplyResult::applied && status_ != OrderBookStatus::live)
    setStatus(OrderBookStatus::live);
  return false;
}

void OrderBookDepthStream::loadDepthSnapshot(uint64_t generation) {
  if (snapshotInFlight_ || snapshotTimer_ || !channel_) return;
  // After a refused or unusable snapshot the next one waits its back-off, whatever asks for it
  // (a reconnect, a gap, a change of speed).
  if (snapshotNotBefore_ && clock_->now() < *snapshotNotBefore_) {
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(*snapshotNotBefore_ - clock_->now());
    std::weak_ptr<OrderBookDepthStream> weak = weak_from_this();
    snapshotTimer_ = clock_->after(wait, [weak, generation] {
      auto self = weak.lock();
      if (!self) return;
      self->snapshotTimer_ = {};
      if (generation == self->generation_) self->loadDepthSnapshot(generation);
    });
    return;
  }
  snapshotInFlight_ = true;
  std::weak_ptr<OrderBookDepthStream> weak = weak_from_this();
  snapshotRequest_ = client_.fetchDepthSnapshot(
      symbol_, [weak, generation](platform::Result<nlohmann::json> snapshot) {
        if (auto self = weak.lock()) self->onSnapshot(generation, std::move(snapshot));
      });
}

void OrderBookDepthStream::onSnapshot(uint64_t generation,
                                      platform::Result<nlohmann::json> snapshot) {
  snapshotInFlight_ = false;
  if (generation != generation_) return;
  if (!snapshot) {
    setStatus(OrderBookStatus::error);
    // A refused snapshot (an error status, an answer too large, the host's pause) waits the
    // back-off, and at least the host's pause, like any failure.
    const auto wait = std::max<std::chrono::milliseconds>(backoff_.nextReconnectDelay(),
                                                          client_.pauseRemaining());
    snapshotNotBefore_ = clock_->now() + wait;
    reconnect(generation, wait);
    return;
  }
  book_.applyDepthSnapshot(*snapshot);
  std::deque<DepthUpdateEvent> replay;
  replay.swap(buffer_);
  while (!replay.empty()) {
    DepthUpdateEvent event = std::move(replay.front());
    replay.pop_front();
    if (applyDepthEvent(std::move(event), generation)) {
      // The events after the break wait with it for the next snapshot. The first snapshot that
      // misses the stream is fetched again at once, as the exchange advises; a second in a row
      // waits the back-off, so a stream that never joins cannot pull snapshots in a loop.
      if (++unjoinedSnapshots_ > 1)
        snapshotNotBefore_ = clock_->now() + backoff_.nextReconnectDelay();
      for (auto& later : replay)
        if (buffer_.size() < kMaxBufferedEvents) buffer_.push_back(std::move(later));
      return;
    }
  }
  unjoinedSnapshots_ = 0;
  snapshotNotBefore_.reset();
  backoff_.markBackoffConnected();
}

void OrderBookDepthStream::reconnect(uint64_t generation,
                                     std::optional<std::chrono::milliseconds> delay) {
  if (generation != generation_) return;
  channel_.reset();
  snapshotTimer_.cancel();
  // The book is torn down with the socket: it is not live again until a fresh one is whole.
  if (status_ == OrderBookStatus::live) setStatus(OrderBookStatus::connecting);
  std::weak_ptr<OrderBookDepthStream> weak = weak_from_this();
  reconnectTimer_ =
      clock_->after(delay ? *delay : backoff_.nextReconnectDelay(), [weak, generation] {
        auto self = weak.lock();
        if (!self || generation != self->generation_) return;
        self->reconnectTimer_ = {};
        self->connect(generation);
      });
}

void OrderBookDepthStream::setStatus(OrderBookStatus status) {
  status_ = status;
  notifier_.notify();
}

void OrderBookDepthStream::sample() {
  const auto now =
      std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now().time_since_epoch())
          .count();
  if (liquidity_.sampleLiquidity(book_, now)) bumpVersion();
}

}  // namespace market_data
