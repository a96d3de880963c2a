#include "common/markets/scanner_timeframes.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

namespace common {
namespace {

constexpr std::array<std::string_view, 10> kKnown = {"5m", "15m", "30m", "1h",  "2h",
                                                     "4h", "6h",  "8h",  "12h", "1d"};

int rankOf(const std::string& timeframe) {
  const auto at = std::find(kKnown.begin(), kKnown.end(), timeframe);
  return static_cast<int>(at - kKnown.begin());  // unknown texts share rank 10
}

}  // namespace

std::vector<std::string> scannerTimeframeOrder(
    std::span<const std::optional<std::string>> timeframes) {
  std::set<std::string> distinct;
  for (const auto& timeframe : timeframes) distinct.insert(timeframe.value_or(""));
  std::vector<std::string> ordered(distinct.begin(), distinct.end());
  std::stable_sort(ordered.begin(), ordered.end(), [](const std::string& a, const std::string& b) {
    return rankOf(a) < rankOf(b);
  });
  return ordered;
}

}  // namespace common
