#pragma once
// The recent aggregated trades of one symbol in time order, fed by its AggTradeStream and by the
// last 15 minutes of REST history loaded at every start, each trade counted once; with its
// per-minute trade-flow statistics, coverage and gaps. Shared by AggTradeStreamManager. Main
// thread only.

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "common/observable.h"
#include "market_data/streams/agg_trade_stream.h"
#include "market_data/streams/reconnect_backoff.h"
#include "market_data/trade_flow_stats.h"

namespace market_data {

class AggTradeFeed : public std::enable_shared_from_this<AggTradeFeed> {
 public:
  static constexpr size_t kMaxTrades = 50000;
  static constexpr int64_t kHistoryMs = 900000;
  static constexpr std::chrono::seconds kReadyLimit{8};

  struct Options {
    ReconnectBackoff::Options historyBackoff{.initialDelay = std::chrono::seconds(15),
                                             .maximumDelay = std::chrono::seconds(120)};
    std::shared_ptr<platform::Clock> clock{};
  };

  static std::shared_ptr<AggTradeFeed> create(std::string symbol,
                                              std::shared_ptr<AggTradeStream> stream,
                                              Options options);
  ~AggTradeFeed();
  AggTradeFeed(const AggTradeFeed&) = delete;
  AggTradeFeed& operator=(const AggTradeFeed&) = delete;

  void startAggTradeFeed();
  void pauseAggTradeFeed();
  void loadTradeHistory();
  // Cancels the retry and drops the listeners.
  void dispose();

  const std::string& symbol() const { return symbol_; }
  AggTradeStream& stream() { return *stream_; }
  bool running() const { return static_cast<bool>(tradeSubscription_); }
  // Read and pruning access for the chart's large-trade feed.
  std::deque<AggTrade>& trades() { return trades_; }
  const std::deque<AggTrade>& trades() const { return trades_; }
  std::unordered_set<int64_t>& tradeIds() { return tradeIds_; }
  TradeFlowStats& statistics() { return stats_; }
  const TradeFlowStats& statistics() const { return stats_; }
  bool historyFailed() const { return historyFailed_; }
  bool streamError() const { return streamError_; }
  bool retryPending() const { return static_cast<bool>(retryTimer_); }
  int referenceCount = 0;  // changed only by the manager

  // History loads (start, failure, success) and stream errors; live trades do not notify.
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_->observe(std::move(listener));
  }

 private:
  AggTradeFeed(std::string symbol, std::shared_ptr<AggTradeStream> stream, Options options);

  int64_t nowMs() const;
  void onLiveTrade(const AggTrade& trade);
  void runHistory(uint64_t generation, std::optional<int64_t> sinceId,
                  std::optional<int64_t> lastTime);
  void applyHistory(uint64_t generation, std::vector<AggTrade> listed,
                    std::optional<int64_t> sinceId, std::optional<int64_t> lastTime, int64_t start);
  void historyFailure();

  std::string symbol_;
  std::shared_ptr<AggTradeStream> stream_;
  std::shared_ptr<platform::Clock> clock_;
  std::deque<AggTrade> trades_;  // time order, at most 50,000
  std::unordered_set<int64_t> tradeIds_;
  uint64_t loadGeneration_ = 0;
  bool historyFailed_ = false;
  bool streamError_ = false;
  TradeFlowStats stats_;
  std::optional<int64_t> pausedAt_;
  bool firstLoadDone_ = false;
  ReconnectBackoff historyBackoff_;
  platform::Timer retryTimer_;
  platform::Timer readyLimit_;
  common::Subscription tradeSubscription_;
  std::unique_ptr<common::ChangeNotifier> notifier_ = std::make_unique<common::ChangeNotifier>();
};

}  // namespace market_data
