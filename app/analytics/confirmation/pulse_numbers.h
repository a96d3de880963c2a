#pragma once
// Market Pulse's number readers and the whole-number rounding its scores are shown with.
// Lenient as the answer's figures are: a number, or a text holding one; 0 otherwise.

#include <cstdint>

#include <nlohmann/json.hpp>

namespace confirmation {

// An integer, a number's integer part or an integer text; else 0.
std::int64_t pulseInt(const nlohmann::json& value);
// A finite number or a number text; else 0.
double pulseReal(const nlohmann::json& value);
// Rounded to the nearest whole number, halves away from zero; within ±1e15.
long long pulseRounded(double value);

}  // namespace confirmation
