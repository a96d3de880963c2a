/*
 * Scales a period by a random or given factor between 0.8 and 1.2.
 */
#include "common/time/jitter.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace common {

std::chrono::microseconds jitterDuration(std::chrono::microseconds period, double r) {
  if (period.count() <= 0) return period;
  // With a period of 10 s, r = 0 gives 8 s, 0.5 gives 10 s and 1 gives 12 s.
  const double spread = 1.0 + (2.0 * std::clamp(r, 0.0, 1.0) - 1.0) * 0.2;
  const auto micros = std::llround(static_cast<double>(period.count()) * spread);
  return std::chrono::microseconds(std::max<std::int64_t>(micros, 1));
}

std::chrono::microseconds jitterDuration(std::chrono::microseconds period) {
  return jitterDuration(period, g_random_double());
}

}  // namespace common
