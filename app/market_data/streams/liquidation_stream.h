#pragma once
// The futures exchange's forced-liquidation stream of one symbol ("<symbol>@forceOrder"): each
// order becomes a LiquidationEvent for the listeners; socket errors reach them too. The end of a
// connection reconnects after the back-off (2 s doubling to 60 s); a generation counter makes
// every callback of a replaced connection do nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/observable.h"
#include "market_data/streams/reconnect_backoff.h"
#include "market_data/streams/stream_channel.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace market_data {

struct LiquidationEvent {
  std::int64_t time = 0;  // the order's trade time, else the event time (ms)
  double price = 0;       // average fill price when known, else the order price
  double quantity = 0;    // filled quantity when known, else the order quantity
  bool isSell = false;    // a SELL order closes a long: a long liquidation
  friend bool operator==(const LiquidationEvent&, const LiquidationEvent&) = default;
};

// A "forceOrder" event (bare, or inside a combined stream's "data"); none for anything else.
std::optional<LiquidationEvent> parseLiquidationEvent(std::string_view message);

class LiquidationStream : public std::enable_shared_from_this<LiquidationStream> {
 public:
  struct Options {
    ChannelFactory channels{};    // the platform websocket when empty
    std::string webSocketBase{};  // the exchange's futures stream host when empty
    std::shared_ptr<platform::Clock> clock{};
    ReconnectBackoff::Options backoff{};
  };
  using EventListener = std::function<void(const LiquidationEvent&)>;
  using ErrorListener = std::function<void(const platform::Failure&)>;

  static std::shared_ptr<LiquidationStream> create(Options options);
  ~LiquidationStream();

  void connectLiquidationStream(std::string_view symbol);
  void disconnectLiquidationStream();
  // Disconnects and closes the output: nothing is delivered afterwards.
  void disposeLiquidationStream();
  [[nodiscard]] common::Subscription subscribe(EventListener onEvent, ErrorListener onError);

  std::uint64_t generation() const { return generation_; }
  bool connected() const { return static_cast<bool>(channel_); }

 private:
  explicit LiquidationStream(Options options);
  void open(const std::string& symbol, std::uint64_t generation);

  struct Listener {
    EventListener onEvent;
    ErrorListener onError;
  };
  Options options_;
  std::shared_ptr<platform::Clock> clock_;
  ReconnectBackoff backoff_;
  std::unique_ptr<platform::WebSocketClient> channel_;
  platform::Timer reconnectTimer_;
  std::uint64_t generation_ = 0;
  bool outputClosed_ = false;
  std::shared_ptr<std::map<int, Listener>> listeners_ = std::make_shared<std::map<int, Listener>>();
  int nextListener_ = 0;
};

}  // namespace market_data
