#pragma once
// Watches a server that answered slowly or failed: every 5 s it asks whether the current
// server is healthy; healthy stops it, unhealthy for 30 s or more since the start gives up
// (the root then switches servers or offers to). Idle (no start time) or watching.

#include <chrono>
#include <functional>
#include <optional>

#include "common/lifetime_token.h"
#include "platform/clock.h"

namespace core {

class SlowServerWatchdog {
 public:
  static constexpr std::chrono::seconds kTick{5};
  static constexpr std::chrono::seconds kGiveUpAge{30};

  struct Checks {
    std::function<void(std::function<void(bool healthy)>)> isCurrentServerHealthy;
    std::function<void()> giveUp;
  };

  SlowServerWatchdog(platform::Clock& clock, Checks checks);
  SlowServerWatchdog(const SlowServerWatchdog&) = delete;
  SlowServerWatchdog& operator=(const SlowServerWatchdog&) = delete;

  // Records now and starts ticking; nothing while already watching.
  void start();
  void stop();
  bool watching() const { return startTime_.has_value(); }

 private:
  void checkSlowServer();

  platform::Clock& clock_;
  Checks checks_;
  std::optional<std::chrono::system_clock::time_point> startTime_;
  platform::Timer tickTimer_;  // present only while a start time is set
  bool checkRunning_ = false;
  common::LifetimeToken lifetime_;
};

}  // namespace core
