#pragma once
// Where the browser hands a sign-in back to this device: a listener on the loopback address that
// takes exactly one callback. It binds 127.0.0.1 on a port the system picks and keeps that
// socket (no window in which another program could take the port), and ::1 on the same port
// when it can, since "localhost" may resolve there. The first GET on its path whose Host is this
// listener (127.0.0.1, [::1] or localhost with its port) ends the wait: the browser gets a fixed
// landing page that echoes nothing of the request, the listener closes, and every later
// connection is refused. Other requests get a fixed 404 and change nothing. A connection has a
// few seconds for its request head; at the cap on open connections the oldest silent one is
// dropped for the newcomer, so idle local sockets cannot lock the browser out.
// Main-loop thread only.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/failure.h"

namespace platform {

class LoopbackCallback {
 public:
  // The code of the failure that cancel() delivers.
  static constexpr const char* kCancelled = "CANCELED";

  struct Options {
    std::string path = "/";
    std::chrono::milliseconds limit{std::chrono::minutes(5)};
    std::string landingPage;  // HTML, served as it stands
  };
  // The callback's full address ("http://localhost:<port><path>?<query>"), or the failure: a
  // time-out (Kind::Timeout) or a cancel (Kind::Cancelled, code kCancelled).
  using Done = std::function<void(Result<std::string> callbackAddress)>;

  // Binds and listens; fails when no loopback socket can be had.
  static Result<std::unique_ptr<LoopbackCallback>> open(Clock& clock, Options options);
  ~LoopbackCallback();  // closes; `done` never runs after this
  LoopbackCallback(const LoopbackCallback&) = delete;
  LoopbackCallback& operator=(const LoopbackCallback&) = delete;

  uint16_t port() const;
  // "http://localhost:<port>", what the browser is sent back to.
  std::string callbackAddress() const;
  bool listensOnIpv6() const;
  // Accepted connections still waiting for their request head.
  size_t waitingConnections() const;

  // Starts the time limit; `done` runs once, on a later main-loop turn.
  void wait(Done done);
  // Ends the wait with the cancel failure and closes.
  void cancel();

 private:
  struct Impl;
  explicit LoopbackCallback(std::shared_ptr<Impl> impl);
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform
