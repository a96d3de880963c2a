#pragma once
// The live order book of one futures symbol, in the exchange's order: the diff stream opened and
// its events buffered, then a REST snapshot, the buffered diffs replayed onto it, every later
// diff applied in sequence, and a fresh snapshot when the sequence breaks; a refused snapshot
// waits the back-off before the next. Samples its liquidity every 5 s. Created and shared by
// DepthStreamManager. Main thread only.

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "common/observable.h"
#include "market_data/book/depth_snapshot_client.h"
#include "market_data/book/liquidity_history.h"
#include "market_data/book/order_book.h"
#include "market_data/streams/reconnect_backoff.h"
#include "platform/clock.h"

namespace market_data {

enum class OrderBookStatus { idle, connecting, live, error };

class OrderBookDepthStream : public std::enable_shared_from_this<OrderBookDepthStream> {
 public:
  static constexpr size_t kMaxBufferedEvents = 2000;
  static constexpr std::chrono::seconds kSamplingPeriod{5};

  struct Options {
    DepthSnapshotClient::Options client{};
    ReconnectBackoff::Options backoff{};
    std::shared_ptr<platform::Clock> clock{};  // the GLib clock when empty
  };

  static std::shared_ptr<OrderBookDepthStream> create(std::string symbol, Options options);
  static std::shared_ptr<OrderBookDepthStream> create(std::string symbol) {
    return create(std::move(symbol), Options{});
  }
  ~OrderBookDepthStream();
  OrderBookDepthStream(const OrderBookDepthStream&) = delete;
  OrderBookDepthStream& operator=(const OrderBookDepthStream&) = delete;

  void startDepthStream(bool fastUpdates);
  // Empties the book and the buffer; keeps the liquidity history. Does not notify.
  void stopDepthStream();

  const std::string& symbol() const { return symbol_; }
  OrderBookStatus status() const { return status_; }
  const OrderBook& book() const { return book_; }
  bool fastUpdates() const { return fastUpdates_; }
  size_t bufferedEvents() const { return buffer_.size(); }
  LiquidityHistory& liquidity() { return liquidity_; }
  const LiquidityHistory& liquidity() const { return liquidity_; }
  // Raised by every liquidity sample (and by whoever prepends older grids).
  uint64_t version() const { return version_; }
  void bumpVersion();
  bool historyPrefilled = false;
  int referenceCount = 0;  // changed only by the manager

  // Status changes and liquidity samples.
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  OrderBookDepthStream(std::string symbol, Options options);

  void connect(uint64_t generation);
  void onMessage(uint64_t generation, const std::string& text);
  bool applyDepthEvent(DepthUpdateEvent event, uint64_t generation);
  void loadDepthSnapshot(uint64_t generation);
  void onSnapshot(uint64_t generation, platform::Result<nlohmann::json> snapshot);
  // After `delay`, else after the back-off's next delay.
  void reconnect(uint64_t generation, std::optional<std::chrono::milliseconds> delay = {});
  void setStatus(OrderBookStatus status);
  void sample();

  std::string symbol_;
  std::shared_ptr<platform::Clock> clock_;
  DepthSnapshotClient client_;
  ReconnectBackoff backoff_;
  OrderBook book_;
  OrderBookStatus status_ = OrderBookStatus::idle;
  bool fastUpdates_ = false;
  uint64_t generation_ = 0;
  std::unique_ptr<platform::WebSocketClient> channel_;
  platform::Timer reconnectTimer_;
  platform::Timer samplingTimer_;
  std::deque<DepthUpdateEvent> buffer_;  // waiting for a snapshot; fewer than 2000
  bool snapshotInFlight_ = false;        // belongs to the current generation
  FetchHandle snapshotRequest_;
  platform::Timer snapshotTimer_;  // a snapshot waiting for snapshotNotBefore_
  // Kept across restarts: a refused snapshot's back-off holds whoever restarts the stream.
  std::optional<std::chrono::system_clock::time_point> snapshotNotBefore_;
  int unjoinedSnapshots_ = 0;  // snapshots in a row that the stream's events did not join
  LiquidityHistory liquidity_;
  uint64_t version_ = 0;
  common::ChangeNotifier notifier_;
};

}  // namespace market_data
