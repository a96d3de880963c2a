/*
 * Orders timeframe texts by a fixed table and measures them against a history window. The
 * sortTimeframes overloads filter or convert their input and end in scannerTimeframeOrder, so they
 * share one order. bestTimeframeForWindow walks that order and asks timeframeFitsWindow about each
 * text, which in turn relies on timeframeParts to read count and unit.
 */
#include "common/markets/scanner_timeframes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <set>
#include <string_view>

#include "common/text_utilities.h"

namespace common {
namespace {

// The position in this table is the sort rank, so the entries must stay shortest first.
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
  // The set has already removed duplicates and sorted by code units. A stable sort by rank keeps
  // that order among unknown texts, so "1w" stays before "3m", both after "1d".
  std::stable_sort(ordered.begin(), ordered.end(), [](const std::string& a, const std::string& b) {
    return rankOf(a) < rankOf(b);
  });
  return ordered;
}

std::vector<std::string> sortTimeframes(std::span<const std::optional<std::string>> timeframes) {
  std::vector<std::optional<std::string>> given;
  for (const auto& timeframe : timeframes) {
    if (timeframe && !timeframe->empty()) given.push_back(timeframe);
  }
  return scannerTimeframeOrder(given);
}

std::vector<std::string> sortTimeframes(std::span<const std::string> timeframes) {
  std::vector<std::optional<std::string>> given(timeframes.begin(), timeframes.end());
  return sortTimeframes(given);
}

std::optional<TimeframeParts> timeframeParts(std::string_view timeframe) {
  const std::string_view text = trimAscii(timeframe);
  if (text.size() < 2) return std::nullopt;
  std::string_view count = text.substr(0, text.size() - 1);
  // std::from_chars does not accept a leading plus, so one is removed here. A second sign does not
  // get through: "+-5h" reads as -5 and fails the positive check.
  if (count.starts_with('+')) count.remove_prefix(1);
  std::int32_t n = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), n);
  // Requiring the parse to end at the last digit rejects texts such as "4xh", where only a leading
  // part is a number.
  if (count.empty() || error != std::errc() || end != count.data() + count.size() || n <= 0)
    return std::nullopt;
  return TimeframeParts{.count = n, .unit = text.back()};
}

bool timeframeFitsWindow(std::string_view timeframe, int windowHours) {
  const auto parts = timeframeParts(timeframe);
  if (!parts) return false;
  std::int64_t unitMinutes = 0;
  switch (parts->unit) {
    case 'm':
      unitMinutes = 1;
      break;
    case 'h':
      unitMinutes = 60;
      break;
    case 'd':
      unitMinutes = 1440;
      break;
    case 'w':
      unitMinutes = 7 * 1440;
      break;
    case 'M':
      unitMinutes = 30 * 1440;
      break;
    default:
      return false;
  }
  // Both sides are in minutes. For "4h" and 48 hours, 12 * 4 * 60 = 2880 equals 48 * 60, so it
  // just fits.
  return 12 * parts->count * unitMinutes <= std::int64_t{windowHours} * 60;
}

std::optional<std::string> bestTimeframeForWindow(std::span<const std::string> timeframes,
                                                  int windowHours) {
  std::optional<std::string> best;
  for (auto& timeframe : sortTimeframes(timeframes)) {
    // A later fit replaces an earlier one. For "1h", "4h" and "6h" in 48 hours, "4h" remains,
    // since "6h" needs 72.
    if (timeframeFitsWindow(timeframe, windowHours)) best = std::move(timeframe);
  }
  return best;
}

}  // namespace common
