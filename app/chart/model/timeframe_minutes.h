#pragma once
// The length in minutes of each timeframe the chart knows, from "1m" to "1y".

#include <optional>
#include <string_view>

namespace chart {

// None for a text the table lacks.
std::optional<int> knownTimeframeMinutes(std::string_view timeframe);
// 0 for a text the table lacks (such a timeframe is treated as intraday).
int timeframeMinutes(std::string_view timeframe);

}  // namespace chart
