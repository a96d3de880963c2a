#pragma once
// The length of a timeframe text ("15m", "4h", "3d"): a positive whole number and one unit
// letter. Only minutes, hours and days are measured here; anything else counts as 5 minutes.

#include <chrono>
#include <string_view>

namespace market_data {

inline constexpr std::chrono::minutes kFallbackTimeframe{5};

std::chrono::minutes timeframeDuration(std::string_view timeframe);

}  // namespace market_data
