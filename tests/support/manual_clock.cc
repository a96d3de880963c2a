/*
 * Keeps timers in a map under rising ids and runs them inside advance, on the caller's thread,
 * stepping the time to each due moment in turn.
 */
#include "support/manual_clock.h"

#include <algorithm>

namespace support {

ManualClock::ManualClock(std::chrono::system_clock::time_point start) : now_(start) {}

platform::Timer ManualClock::after(Duration delay, std::function<void()> fn) {
  return add(delay, Duration(0), std::move(fn));
}

platform::Timer ManualClock::every(Duration period, std::function<void()> fn) {
  // A period of zero is raised to one tick, since advance would take it for a one-shot timer.
  return add(period, std::max(period, Duration(1)), std::move(fn));
}

platform::Timer ManualClock::add(Duration delay, Duration period, std::function<void()> fn) {
  const uint64_t id = nextId_++;
  timers_[id] = Entry{now_ + std::max(delay, Duration(0)), period, std::move(fn)};
  return platform::Timer([this, id] { timers_.erase(id); });
}

void ManualClock::advance(Duration by) {
  const auto end = now_ + by;
  while (true) {
    auto next = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
      return a.second.due < b.second.due || (a.second.due == b.second.due && a.first < b.first);
    });
    if (next == timers_.end() || next->second.due > end) break;
    now_ = next->second.due;
    // Copied, then rescheduled or erased before the call, so the callback may add timers or cancel
    // any, its own included.
    auto fn = next->second.fn;
    if (next->second.period.count() > 0)
      next->second.due += next->second.period;
    else
      timers_.erase(next);
    fn();
  }
  now_ = end;
}

}  // namespace support
