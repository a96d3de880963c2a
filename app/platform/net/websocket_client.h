#pragma once
// One websocket connection over libsoup: a time limit on the handshake, text and binary
// messages, how the connection closed, and an optional watchdog for a silent peer. Main thread
// only; every callback runs on the main loop, none inside a call of this class and none once the
// client is destroyed.
//
// Order of events: onOpen when the handshake succeeded, then messages; the connection always
// ends with exactly one onClosed (a failed handshake included), preceded by onError when a
// failure ended it. Close codes are the peer's (1006 when it vanished without one).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/failure.h"

namespace platform {

struct WebSocketOptions {
  std::vector<std::pair<std::string, std::string>> headers{};  // sent with the handshake
  std::chrono::milliseconds handshakeLimit{8000};
  std::chrono::seconds keepAlive{0};       // ping interval; zero sends no pings
  std::chrono::milliseconds idleLimit{0};  // silence that counts as a dead socket; zero: none
  uint64_t maxIncomingPayload = 16 * 1024 * 1024;  // libsoup alone refuses above 128 KiB
  std::shared_ptr<Clock> clock = glibClock();      // runs the handshake limit and the watchdog
};

struct WebSocketHandlers {
  std::function<void()> onOpen{};
  std::function<void(std::string text)> onText{};
  std::function<void(std::string bytes)> onBinary{};  // optional
  std::function<void(Failure failure)> onError{};
  std::function<void(int code, std::string reason)> onClosed{};
};

namespace detail {
struct WebSocketState;
}

class WebSocketClient {
 public:
  static constexpr int kAbnormalClosure = 1006;

  // Starts the handshake with `url` (ws or wss); the outcome arrives through `handlers`.
  WebSocketClient(std::string url, WebSocketOptions options, WebSocketHandlers handlers);
  // Closes the connection (code 1000) or abandons the handshake; no callback runs afterwards.
  ~WebSocketClient();
  WebSocketClient(const WebSocketClient&) = delete;
  WebSocketClient& operator=(const WebSocketClient&) = delete;

  bool isOpen() const;
  // False when the connection is not open; the text is queued otherwise.
  bool sendText(std::string_view text);
  // Starts the closing handshake; onClosed follows with the code the peer answers.
  void close(int code = 1000, std::string_view reason = {});

 private:
  std::shared_ptr<detail::WebSocketState> state_;
};

}  // namespace platform
