#pragma once
// The exchange client for one symbol's aggregated trades: the "@aggTrade" websocket kept alive
// (90 s idle watchdog, reconnect back-off) publishing each trade, and the REST history walked
// backwards page by page over the last 15 minutes. Holds no trades itself; its owner is the
// symbol's AggTradeFeed. Main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/observable.h"
#include "market_data/agg_trade.h"
#include "market_data/rest/agg_trade_rest_pacer.h"
#include "market_data/rest/fetch_handle.h"
#include "market_data/streams/reconnect_backoff.h"
#include "market_data/streams/stream_channel.h"
#include "platform/clock.h"
#include "platform/net/http_client.h"

namespace market_data {

class ExchangeHostPause;

class AggTradeStream : public std::enable_shared_from_this<AggTradeStream> {
 public:
  static constexpr std::chrono::seconds kIdleLimit{90};
  static constexpr int kPageSize = 1000;

  struct Options {
    std::shared_ptr<platform::HttpClient> http{};  // the shared session when empty
    ChannelFactory channels{};
    ReconnectBackoff::Options backoff{};
    std::shared_ptr<platform::Clock> clock{};
    AggTradeRestPacer* pacer = nullptr;  // the shared one when empty
    std::string restBase{};
    std::string webSocketBase{};
    std::shared_ptr<ExchangeHostPause> hostPause{};  // the shared one when empty
  };

  using TradeListener = std::function<void(const AggTrade&)>;
  using ErrorListener = std::function<void(const platform::Failure&)>;
  using Trades = std::optional<std::vector<AggTrade>>;

  static std::shared_ptr<AggTradeStream> create(Options options);
  static std::shared_ptr<AggTradeStream> create() { return create(Options{}); }
  ~AggTradeStream();
  AggTradeStream(const AggTradeStream&) = delete;
  AggTradeStream& operator=(const AggTradeStream&) = delete;

  // Streams the symbol afresh, abandoning any earlier channel.
  void connectAggTradeStream(const std::string& symbol);
  void stopAggTradeStream();
  // Stops and closes the trade output: nothing is published afterwards.
  void dispose();

  // The trade output.
  [[nodiscard]] common::Subscription subscribe(TradeListener onTrade, ErrorListener onError);
  // Runs once the current channel is open (at once when none is pending), or with the failure
  // that ended it first.
  void whenReady(std::function<void(platform::Result<void>)> done);

  // The trades of [start, end] newer than `sinceId`, sorted by time then id; none when the first
  // page could not be had. Sets incompleteFrom() when the walk could not reach its goal.
  void backfillAggTrades(const std::string& symbol, std::optional<int64_t> sinceId, int64_t end,
                         int64_t start, std::function<void(Trades)> done);
  // One REST page sorted by id, or none (paced, timed out, refused, unreadable).
  void fetchAggTradePage(const std::string& symbol, std::optional<int64_t> fromId,
                         std::function<void(Trades)> done);
  std::optional<int64_t> incompleteFrom() const { return incompleteFrom_; }

  uint64_t generation() const { return generation_; }
  bool outputClosed() const { return outputClosed_; }

 private:
  struct Walk;
  explicit AggTradeStream(Options options);

  void open(const std::string& symbol, uint64_t generation);
  void onText(uint64_t generation, const std::string& text);
  void armWatchdog(const std::string& symbol, uint64_t generation);
  void scheduleReconnect(const std::string& symbol, uint64_t generation);
  void settleReady(platform::Result<void> outcome);
  void step(std::shared_ptr<Walk> walk);
  void finish(std::shared_ptr<Walk> walk);
  bool current(uint64_t generation) const { return generation == generation_ && !outputClosed_; }

  Options options_;
  std::shared_ptr<platform::Clock> clock_;
  ReconnectBackoff backoff_;
  AggTradeRestPacer& pacer_;
  std::string symbol_;
  std::unique_ptr<platform::WebSocketClient> channel_;
  bool readyPending_ = false;
  std::vector<std::function<void(platform::Result<void>)>> readyWaiters_;
  platform::Timer reconnectTimer_;
  platform::Timer idleWatchdog_;
  uint64_t generation_ = 0;
  bool outputClosed_ = false;
  std::optional<int64_t> incompleteFrom_;
  std::vector<std::pair<std::shared_ptr<bool>, FetchHandle>> pages_;  // (finished, handle)

  struct Listener {
    TradeListener onTrade;
    ErrorListener onError;
  };
  std::shared_ptr<std::map<uint64_t, Listener>> listeners_ =
      std::make_shared<std::map<uint64_t, Listener>>();
  uint64_t nextListener_ = 1;
};

}  // namespace market_data
