/*
 * Repeats a health check while startTime_ is set, with checkRunning_ keeping a slow check from
 * overlapping the next tick.
 */
#include "core/server/slow_server_watchdog.h"

namespace core {

SlowServerWatchdog::SlowServerWatchdog(platform::Clock& clock, Checks checks)
    : clock_(clock), checks_(std::move(checks)) {}

void SlowServerWatchdog::start() {
  if (startTime_) return;
  startTime_ = clock_.now();
  tickTimer_ = clock_.every(kTick, [this] { checkSlowServer(); });
}

void SlowServerWatchdog::stop() {
  tickTimer_.cancel();
  startTime_.reset();
}

void SlowServerWatchdog::checkSlowServer() {
  if (checkRunning_ || !startTime_) return;
  checkRunning_ = true;
  checks_.isCurrentServerHealthy([this, alive = lifetime_.watch()](bool healthy) {
    if (alive.expired()) return;
    checkRunning_ = false;
    if (!startTime_) return;  // stopped meanwhile
    if (healthy) {
      stop();
      return;
    }
    // The age is tested only on an unhealthy answer, so a slow check delays giving up beyond 30 s.
    if (clock_.now() - *startTime_ >= kGiveUpAge) {
      // Stopped first, so that giveUp can call start again and begin a new watch.
      stop();
      if (checks_.giveUp) checks_.giveUp();
    }
  });
}

}  // namespace core
