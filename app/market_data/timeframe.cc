/*
 * Turns a timeframe text into minutes, with the fallback for text that does not parse and for
 * other units.
 */
#include "market_data/timeframe.h"

#include "common/markets/scanner_timeframes.h"

namespace market_data {

std::chrono::minutes timeframeDuration(std::string_view timeframe) {
  const auto parts = common::timeframeParts(timeframe);
  if (!parts) return kFallbackTimeframe;
  switch (parts->unit) {
    case 'm':
      return std::chrono::minutes(parts->count);
    case 'h':
      // Hours and days widen to minutes exactly: "4h" gives 240, "3d" gives 4320.
      return std::chrono::hours(parts->count);
    case 'd':
      return std::chrono::days(parts->count);
    default:
      return kFallbackTimeframe;
  }
}

}  // namespace market_data
