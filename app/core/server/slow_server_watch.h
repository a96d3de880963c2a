#pragma once
// The root's answer to slow or failing requests: starts the watchdog for a signed-in member
// when there is another region to go to, and offers "Try other server" at most once a minute.

#include <chrono>
#include <functional>
#include <optional>

#include "core/server/server_config.h"
#include "core/server/slow_server_watchdog.h"
#include "core/session/session_state.h"
#include "platform/clock.h"

namespace core {

class SlowServerWatch {
 public:
  static constexpr std::chrono::seconds kOfferPause{60};

  struct Hooks {
    // After the watchdog gave up: switch automatically, or call showSlowServerOffer().
    std::function<void(SlowServerWatch&)> switchAfterSlowServer;
    // Shows the offer in the message bar after the current frame.
    std::function<void()> presentOffer;
  };

  SlowServerWatch(platform::Clock& clock, SessionState& session, ServerConfig& serverConfig,
                  Hooks hooks);

  // Called on every answer of 500 or more, every time-out and network failure.
  void noteSlowServer();
  void showSlowServerOffer();
  const SlowServerWatchdog& watchdog() const { return watchdog_; }

 private:
  // A token, at least two regions, and no switch running.
  bool mayChangeServer() const;

  platform::Clock& clock_;
  SessionState& session_;
  ServerConfig& serverConfig_;
  Hooks hooks_;
  std::optional<std::chrono::system_clock::time_point> lastNotice_;
  SlowServerWatchdog watchdog_;
};

}  // namespace core
