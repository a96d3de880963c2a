#pragma once
// The wait before an exchange stream reconnects (or a retry loop tries again): the initial wait
// doubled per attempt up to a maximum, varied by up to 20 % either way; the count starts over
// once a connection has held for 30 s.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/clock.h"

namespace market_data {

class ReconnectBackoff {
 public:
  using Random = std::function<double()>;  // uniform in [0, 1)

  static constexpr double kJitterRatio = 0.2;
  static constexpr std::chrono::seconds kStablePeriod{30};
  static constexpr int kMaxDoublings = 16;

  struct Options {
    std::chrono::milliseconds initialDelay{2000};
    std::chrono::milliseconds maximumDelay{60000};
    std::shared_ptr<platform::Clock> clock{};  // the GLib clock when empty
    Random random{};                           // a seeded engine of its own when empty
  };

  explicit ReconnectBackoff(Options options);
  ReconnectBackoff() : ReconnectBackoff(Options{}) {}

  // The wait before the next attempt, in whole milliseconds; counts the attempt.
  std::chrono::milliseconds nextReconnectDelay();
  void resetReconnectBackoff();
  void markBackoffConnected();

  int attempts() const { return attempts_; }
  std::chrono::milliseconds initialDelay() const { return options_.initialDelay; }
  std::chrono::milliseconds maximumDelay() const { return options_.maximumDelay; }

 private:
  Options options_;
  int attempts_ = 0;
  std::optional<std::chrono::system_clock::time_point> connectedSince_;
};

}  // namespace market_data
