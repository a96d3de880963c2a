#pragma once
// How exchange streams open their websockets: a factory from address to connection, so a caller
// can hand in another one; the default opens a platform websocket. Also the defaults the
// futures streams share for what their options leave empty.

#include <functional>
#include <memory>
#include <string>

#include "market_data/streams/stream_endpoints.h"
#include "platform/clock.h"
#include "platform/net/websocket_client.h"

namespace market_data {

// Destroying the returned connection closes it and silences its handlers.
using ChannelFactory = std::function<std::unique_ptr<platform::WebSocketClient>(
    std::string address, platform::WebSocketHandlers handlers)>;

ChannelFactory defaultChannelFactory();

// A stream's options with what is empty filled in: the main loop's clock, the back-off on that
// clock, the platform websocket and the exchange's futures stream host.
template <typename Options>
Options withStreamDefaults(Options options) {
  if (!options.clock) options.clock = platform::glibClock();
  if (!options.backoff.clock) options.backoff.clock = options.clock;
  if (!options.channels) options.channels = defaultChannelFactory();
  if (options.webSocketBase.empty()) options.webSocketBase = std::string(kFuturesWebSocketBase);
  return options;
}

}  // namespace market_data
