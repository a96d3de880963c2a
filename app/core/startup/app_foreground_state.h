#pragma once
// Whether the window is in use, and whether it has been out of use for 60 s without a break
// ("away"). Pollers skip their periodic work while away; listeners hear only changes of away.

#include <chrono>

#include "common/observable.h"
#include "platform/clock.h"

namespace core {

class AppForegroundState {
 public:
  static constexpr std::chrono::seconds kAwayDelay{60};

  explicit AppForegroundState(platform::Clock& clock) : clock_(clock) {}
  AppForegroundState(const AppForegroundState&) = delete;
  AppForegroundState& operator=(const AppForegroundState&) = delete;

  bool foreground() const { return foreground_; }
  bool away() const { return away_; }
  void setForeground(bool value);

  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  platform::Clock& clock_;
  bool foreground_ = true;
  bool away_ = false;
  platform::Timer awayTimer_;  // runs while out of use and not yet away
  common::ChangeNotifier notifier_;
};

}  // namespace core
