/*
 * Limits a score before rounding, so the result fits long long.
 */
#include "analytics/confirmation/pulse/pulse_numbers.h"

#include <algorithm>
#include <cmath>

namespace confirmation {

long long pulseRounded(double value) { return std::llround(std::clamp(value, -1e15, 1e15)); }

}  // namespace confirmation
