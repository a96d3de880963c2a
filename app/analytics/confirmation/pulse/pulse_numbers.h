#pragma once
// The whole-number rounding Market Pulse's scores are shown with.

namespace confirmation {

// Rounded to the nearest whole number, halves away from zero; within ±1e15.
long long pulseRounded(double value);

}  // namespace confirmation
