#include "market_data/timeframe.h"

#include <charconv>
#include <cstdint>

#include "common/text_utilities.h"

namespace market_data {

std::chrono::minutes timeframeDuration(std::string_view timeframe) {
  const std::string text = common::trimText(timeframe);
  if (text.size() < 2) return kFallbackTimeframe;
  std::string_view count(text.data(), text.size() - 1);
  if (count.starts_with('+')) count.remove_prefix(1);
  int32_t n = 0;
  auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), n);
  if (count.empty() || error != std::errc() || end != count.data() + count.size() || n <= 0)
    return kFallbackTimeframe;
  switch (text.back()) {
    case 'm':
      return std::chrono::minutes(n);
    case 'h':
      return std::chrono::hours(n);
    case 'd':
      return std::chrono::days(n);
    default:
      return kFallbackTimeframe;
  }
}

}  // namespace market_data
