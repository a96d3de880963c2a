#pragma once
// How exchange streams open their websockets: a factory from address to connection, so a caller
// can hand in another one; the default opens a platform websocket.

#include <functional>
#include <memory>
#include <string>

#include "platform/websocket_client.h"

namespace market_data {

// Destroying the returned connection closes it and silences its handlers.
using ChannelFactory = std::function<std::unique_ptr<platform::WebSocketClient>(
    std::string address, platform::WebSocketHandlers handlers)>;

ChannelFactory defaultChannelFactory();

}  // namespace market_data
