/*
 * Counts reconnect attempts and turns the count into a randomly varied wait, starting over after a
 * connection that lasted.
 */
#include "market_data/streams/reconnect_backoff.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace market_data {

ReconnectBackoff::ReconnectBackoff(Options options) : options_(std::move(options)) {
  if (!options_.clock) options_.clock = platform::glibClock();
  if (!options_.random) {
    // Shared because std::function copies its target; copies of the options then draw from one
    // engine.
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    options_.random = [engine] {
      return std::uniform_real_distribution<double>(0.0, 1.0)(*engine);
    };
  }
}

std::chrono::milliseconds ReconnectBackoff::nextReconnectDelay() {
  if (connectedSince_) {
    if (options_.clock->now() - *connectedSince_ >= kStablePeriod) attempts_ = 0;
    // Used once, so later failures without a new connection keep raising the count.
    connectedSince_.reset();
  }
  const int exponent = std::min(attempts_, kMaxDoublings);
  // The defaults give 2, 4, 8, 16, 32, then 60 s. The variation comes after the cap, so 60 s may
  // become 48 to 72 s.
  const long long base = std::min<long long>(options_.maximumDelay.count(),
                                             options_.initialDelay.count() * (1LL << exponent));
  ++attempts_;
  // Clamped so a source that strays outside [0, 1) cannot stretch the wait beyond ±20 %.
  const double r = std::clamp(options_.random(), 0.0, std::nextafter(1.0, 0.0));
  const double factor = 1.0 + kJitterRatio * (2.0 * r - 1.0);
  return std::chrono::milliseconds(std::llround(static_cast<double>(base) * factor));
}

void ReconnectBackoff::resetReconnectBackoff() {
  attempts_ = 0;
  connectedSince_.reset();
}

void ReconnectBackoff::markBackoffConnected() { connectedSince_ = options_.clock->now(); }

}  // namespace market_data
