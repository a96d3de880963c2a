/*
 * Looks a timeframe's text up in a fixed table by linear search, with one function reporting a
 * miss as nullopt and the other as 0.
 */
#include "chart/model/timeframe_minutes.h"

#include <array>
#include <utility>

namespace chart {
namespace {

// Case matters: "1m" is 1 minute, "1M" is 43200, a month of 30 days.
constexpr std::array<std::pair<std::string_view, int>, 19> kMinutes = {{
    {"1m", 1},     {"3m", 3},     {"5m", 5},      {"15m", 15},    {"30m", 30},
    {"1h", 60},    {"2h", 120},   {"4h", 240},    {"6h", 360},    {"8h", 480},
    {"12h", 720},  {"1d", 1440},  {"2d", 2880},   {"3d", 4320},   {"5d", 7200},
    {"1w", 10080}, {"1M", 43200}, {"3M", 129600}, {"1y", 525600},
}};

}  // namespace

std::optional<int> knownTimeframeMinutes(std::string_view timeframe) {
  for (const auto& [name, minutes] : kMinutes) {
    if (name == timeframe) return minutes;
  }
  return std::nullopt;
}

int timeframeMinutes(std::string_view timeframe) {
  return knownTimeframeMinutes(timeframe).value_or(0);
}

}  // namespace chart
