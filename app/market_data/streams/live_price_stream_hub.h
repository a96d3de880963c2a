#pragma once
// Live ticker quotes of every symbol an open view watches, over the exchange's combined
// mini-ticker stream of the union of all watched symbols (split across connections at the
// exchange's limit of streams per connection). Views register their symbol sets under a key of
// their own. While the futures REST API is blocked the hub also polls the backup exchanges every
// 5 s and probes the REST host once in 30 s; stream messages never count as REST successes. It
// stops while the application is in the background. One hub for the run. Main thread only.

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/observable.h"
#include "market_data/market_data_context.h"
#include "market_data/rest/fetch_handle.h"
#include "market_data/streams/app_lifecycle.h"
#include "market_data/streams/mini_ticker_stream.h"
#include "market_data/streams/reconnect_backoff.h"
#include "market_data/streams/stream_channel.h"
#include "market_data/ticker_quote.h"

namespace market_data {

class LivePriceStreamHub : public std::enable_shared_from_this<LivePriceStreamHub> {
 public:
  static constexpr std::chrono::seconds kSilenceLimit{60};
  static constexpr std::chrono::seconds kBackupPollPeriod{5};
  static constexpr std::chrono::seconds kProbeTimeout{8};

  struct Options {
    MarketDataContext context{};  // the shared one when it has no clock
    std::string webSocketBase{};  // the exchange's when empty
    ChannelFactory channels{};    // the default when empty
    ReconnectBackoff::Options backoff{};
    AppLifecycleEvents* lifecycle = nullptr;  // the shared one when empty
    size_t streamsPerConnection = MiniTickerStream::kMaxStreamsPerConnection;
  };

  using SubscriberKey = const void*;  // compared by identity

  static const std::shared_ptr<LivePriceStreamHub>& shared();
  static std::shared_ptr<LivePriceStreamHub> create(Options options);
  ~LivePriceStreamHub();
  LivePriceStreamHub(const LivePriceStreamHub&) = delete;
  LivePriceStreamHub& operator=(const LivePriceStreamHub&) = delete;

  // Symbols lose every "/" and ":USDT" and are upper-cased; an empty set stays registered.
  void updateSymbolSubscription(SubscriberKey subscriber, const std::vector<std::string>& symbols);
  void removeSymbolSubscriber(SubscriberKey subscriber);

  // A quote once there is only ever updated, never removed: a reference to it stays valid for
  // the hub's life.
  const std::map<std::string, TickerQuote>& quotes() const { return quotes_; }
  const std::map<std::string, BackupExchange>& backupSources() const { return backupSources_; }
  bool backupPolled() const { return backupPolled_; }
  bool isSymbolUnavailable(const std::string& symbol) const;
  // A quote the stream or a backup poll refreshed within kSilenceLimit; an older one is from
  // before an outage and is shown as not live.
  bool isQuoteLive(const std::string& symbol) const;
  // REST is blocked, the latest backup poll served none of the watched symbols and the stream
  // has been silent for kSilenceLimit: nothing on screen is live.
  bool noSourceReachable() const;
  const std::vector<std::string>& currentSymbols() const { return currentSymbols_; }
  uint64_t generation() const { return generation_; }
  size_t openConnections() const { return channels_.size(); }

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

  // The hub's symbol form ("btc/usdt:USDT" gives "BTCUSDT").
  static std::string hubSymbol(std::string_view symbol);

 private:
  explicit LivePriceStreamHub(Options options);

  void refreshLiveStreams();
  void stopLiveStreams();
  void connectLiveStream(uint64_t generation);
  void onMiniTickerMessage(uint64_t generation, const std::string& text);
  void onStreamEnded(uint64_t generation);
  void armSilenceWatchdog(uint64_t generation);
  void updateBackupPolling();
  void pollBackupTickers();
  // While REST is blocked, the limiter's one probe in 30 s: the futures host's ping, whose answer
  // is the only thing that unblocks REST when no chart asks for candles.
  void probeRest();
  void seedFrom24hTickers(uint64_t generation);
  void onLifecycle(AppLifecycleEvent event);

  Options options_;
  ReconnectBackoff backoff_;
  std::map<SubscriberKey, std::set<std::string>> subscribers_;
  std::vector<std::string> currentSymbols_;  // sorted union the open stream carries
  std::map<std::string, TickerQuote> quotes_;
  std::map<std::string, BackupExchange> backupSources_;
  std::map<std::string, std::chrono::system_clock::time_point> quoteTimes_;  // last refreshed
  std::optional<std::chrono::system_clock::time_point> lastStreamMessage_;
  size_t lastPollServed_ = 0;  // watched symbols the latest backup poll served
  bool backupPolled_ = false;
  bool seeded_ = false;
  bool paused_ = false;
  uint64_t generation_ = 0;
  std::vector<std::unique_ptr<platform::WebSocketClient>> channels_;
  platform::Timer reconnectTimer_;
  platform::Timer silenceTimer_;
  platform::Timer backupPollTimer_;
  FetchHandle seedRequest_;
  FetchHandle backupRequest_;
  FetchHandle probeRequest_;
  common::Subscription limiterSubscription_;
  common::Subscription lifecycleSubscription_;
  common::ChangeNotifier notifier_;
};

}  // namespace market_data
