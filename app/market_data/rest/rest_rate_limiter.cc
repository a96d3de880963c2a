/*
 * Turns the callers' reports of REST results into one blocked flag, a probe time and a set of
 * backup sources, and notifies listeners when the flag flips or the set gains an entry.
 */
#include "market_data/rest/rest_rate_limiter.h"

namespace market_data {

RestRateLimiter::RestRateLimiter(std::shared_ptr<platform::Clock> clock)
    : clock_(std::move(clock)) {}

const std::shared_ptr<RestRateLimiter>& RestRateLimiter::shared() {
  static const auto instance = std::make_shared<RestRateLimiter>(platform::glibClock());
  return instance;
}

void RestRateLimiter::reportRestFailure() {
  ++failures_;
  if (blocked_ || failures_ < kFailuresToBlock) return;
  blocked_ = true;
  // Blocking starts the probe interval, so the first probe is allowed 30 s later, not at once.
  lastProbe_ = clock_->now();
  notifier_.notify();
}

void RestRateLimiter::reportRestSuccess() {
  failures_ = 0;
  if (!blocked_) return;
  blocked_ = false;
  backups_.clear();
  lastProbe_.reset();
  notifier_.notify();
}

bool RestRateLimiter::mayProbeRest() {
  if (!blocked_) return true;
  const auto now = clock_->now();
  if (lastProbe_ && now - *lastProbe_ < kProbeInterval) return false;
  lastProbe_ = now;
  return true;
}

void RestRateLimiter::markBackupUsed(BackupExchange source) {
  if (backups_.insert(source).second) notifier_.notify();
}

}  // namespace market_data
