#pragma once
// REST snapshots and diff channels of the exchange's futures order books.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "market_data/rest/exchange_host_pause.h"
#include "market_data/rest/fetch_handle.h"
#include "market_data/streams/stream_channel.h"
#include "platform/net/http_client.h"

namespace market_data {

class DepthSnapshotClient {
 public:
  struct Options {
    std::shared_ptr<platform::HttpClient> http{};    // the shared session when empty
    ChannelFactory channels{};                       // the default when empty
    std::string restBase{};                          // the build's futures REST base when empty
    std::string webSocketBase{};                     // the exchange's when empty
    std::shared_ptr<ExchangeHostPause> hostPause{};  // the shared one when empty
  };

  explicit DepthSnapshotClient(Options options);
  DepthSnapshotClient() : DepthSnapshotClient(Options{}) {}

  // The decoded snapshot map of 1000 levels a side. A status other than 200 fails with
  // "Binance depth <status>" (the status set on the failure), a body that is not a map with
  // "Binance depth". Not sent while the host is paused (see pauseRemaining).
  [[nodiscard]] FetchHandle fetchDepthSnapshot(
      std::string_view symbol, std::function<void(platform::Result<nlohmann::json>)> done);

  // None for a symbol that cannot go into an address.
  std::unique_ptr<platform::WebSocketClient> openDepthChannel(std::string_view symbol, bool fast,
                                                              platform::WebSocketHandlers handlers);
  // What is left of the REST host's shared pause (429 or 418 from any caller).
  std::chrono::seconds pauseRemaining() const;

  const std::string& restBase() const { return options_.restBase; }

 private:
  Options options_;
};

}  // namespace market_data
