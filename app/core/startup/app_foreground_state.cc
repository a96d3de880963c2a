#include "core/startup/app_foreground_state.h"

namespace core {

void AppForegroundState::setForeground(bool value) {
  if (value == foreground_) return;
  foreground_ = value;
  awayTimer_.cancel();
  if (!value) {
    awayTimer_ = clock_.after(kAwayDelay, [this] {
      awayTimer_ = {};
      if (foreground_ || away_) return;
      away_ = true;
      notifier_.notify();
    });
    return;
  }
  if (away_) {
    away_ = false;
    notifier_.notify();
  }
}

}  // namespace core
