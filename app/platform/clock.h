#pragma once
// Time and timers. Every timer in the application goes through a Clock, so tests drive time by
// hand (ManualClock in tests/support) and never sleep.

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

// Cancels its timer when destroyed or reset; empty handles are allowed.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Timer(Timer&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  Timer& operator=(Timer&& other) noexcept {
    if (this != &other) {
      cancel();
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  ~Timer() { cancel(); }
  void cancel() {
    if (auto c = std::exchange(cancel_, nullptr)) c();
  }
  explicit operator bool() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

class Clock {
 public:
  using Duration = std::chrono::milliseconds;
  virtual ~Clock() = default;

  // Wall-clock time (for stored times and expiries).
  virtual std::chrono::system_clock::time_point now() const = 0;
  // Runs `fn` once after `delay` on the main loop (the glib clock: on the loop of the thread
  // that asks, so a background worker keeps its timers on its own loop).
  virtual Timer after(Duration delay, std::function<void()> fn) = 0;
  // Runs `fn` every `period` on that loop, the first time one period from now.
  virtual Timer every(Duration period, std::function<void()> fn) = 0;
};

// The real clock on GLib timeouts. Delays beyond GLib's millisecond range (a session expiry
// weeks away) are re-armed in steps, so nothing overflows.
std::shared_ptr<Clock> glibClock();

}  // namespace platform
