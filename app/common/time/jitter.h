#pragma once
// Spreads a polling period at random, so many clients that started together do not keep asking
// at the same instant.

#include <chrono>

namespace common {

// `period` × (1 + (2r − 1) × 0.2) for r in [0, 1] (clamped), to the nearest microsecond and at
// least 1 µs; a period of zero or less comes back unchanged.
std::chrono::microseconds jitterDuration(std::chrono::microseconds period, double r);
// The same with r drawn from GLib's generator.
std::chrono::microseconds jitterDuration(std::chrono::microseconds period);

}  // namespace common
