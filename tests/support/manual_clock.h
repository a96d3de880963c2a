#pragma once
// A Clock that moves only when a test advances it; due timers fire in time order.

#include <map>

#include "platform/clock.h"

namespace support {

class ManualClock final : public platform::Clock {
 public:
  explicit ManualClock(
      std::chrono::system_clock::time_point start =
          std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));

  std::chrono::system_clock::time_point now() const override { return now_; }
  platform::Timer after(Duration delay, std::function<void()> fn) override;
  platform::Timer every(Duration period, std::function<void()> fn) override;

  // Moves time forward, firing every timer that falls due on the way, each at its own time.
  void advance(Duration by);
  size_t pendingTimers() const { return timers_.size(); }

 private:
  struct Entry {
    std::chrono::system_clock::time_point due;
    Duration period;
    std::function<void()> fn;
  };
  platform::Timer add(Duration delay, Duration period, std::function<void()> fn);

  std::chrono::system_clock::time_point now_;
  std::map<uint64_t, Entry> timers_;
  uint64_t nextId_ = 1;
};

}  // namespace support
