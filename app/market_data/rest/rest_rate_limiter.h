#pragma once
// Whether the futures exchange's REST API is usable, as all its callers together see it: two
// failures in a row block it; while blocked one probe is allowed every 30 s, and any success
// unblocks. It also records which backup exchanges have served data since REST was last healthy.
// Listeners hear each announced change once, synchronously. Main thread only.

#include <chrono>
#include <memory>
#include <optional>
#include <set>

#include "common/observable.h"
#include "market_data/ticker_quote.h"
#include "platform/clock.h"

namespace market_data {

class RestRateLimiter {
 public:
  static constexpr int kFailuresToBlock = 2;
  static constexpr std::chrono::seconds kProbeInterval{30};

  explicit RestRateLimiter(std::shared_ptr<platform::Clock> clock);
  RestRateLimiter(const RestRateLimiter&) = delete;
  RestRateLimiter& operator=(const RestRateLimiter&) = delete;

  // The one instance of the process, on the real clock, made on first use.
  static const std::shared_ptr<RestRateLimiter>& shared();

  void reportRestFailure();
  void reportRestSuccess();
  // True when not blocked; while blocked, true at most once per kProbeInterval: the permission
  // for exactly one probe.
  bool mayProbeRest();
  void markBackupUsed(BackupExchange source);

  bool blocked() const { return blocked_; }
  int consecutiveFailures() const { return failures_; }
  const std::set<BackupExchange>& backupSourcesInUse() const { return backups_; }
  [[nodiscard]] common::Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  std::shared_ptr<platform::Clock> clock_;
  int failures_ = 0;
  bool blocked_ = false;
  std::optional<std::chrono::system_clock::time_point> lastProbe_;
  std::set<BackupExchange> backups_;
  common::ChangeNotifier notifier_;
};

}  // namespace market_data
