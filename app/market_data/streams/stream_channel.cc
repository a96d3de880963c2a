/*
 * Opens one platform websocket per call, with incoming payloads limited to 4 * 1024 * 1024 =
 * 4,194,304, and hands the caller sole ownership of it.
 */
#include "market_data/streams/stream_channel.h"

namespace market_data {

ChannelFactory defaultChannelFactory() {
  return [](std::string address, platform::WebSocketHandlers handlers) {
    platform::WebSocketOptions options;
    options.maxIncomingPayload = 4 * 1024 * 1024;
    return std::make_unique<platform::WebSocketClient>(std::move(address), std::move(options),
                                                       std::move(handlers));
  };
}

}  // namespace market_data
