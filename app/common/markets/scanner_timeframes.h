#pragma once
// The order of timeframes in the scanner cards (the known ones shortest first, then any other
// text, ties by code units), the reading of a timeframe text, and whether a timeframe suits a
// history window.

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The distinct timeframe texts (an absent one counts as empty) in scanner order.
std::vector<std::string> scannerTimeframeOrder(
    std::span<const std::optional<std::string>> timeframes);
// The same without empty texts.
std::vector<std::string> sortTimeframes(std::span<const std::optional<std::string>> timeframes);
std::vector<std::string> sortTimeframes(std::span<const std::string> timeframes);

// A timeframe text trimmed: a positive 32-bit count ("+" allowed) and its unit letter, which
// the callers judge ("4h" is 4 and 'h'). None for anything else.
struct TimeframeParts {
  int count = 0;
  char unit = 0;
};
std::optional<TimeframeParts> timeframeParts(std::string_view timeframe);

// True when 12 bars of the timeframe fit in the window. Minutes, hours, days, weeks ("w", 7
// days) and months ("M", 30 days) are measured; a text of no readable length never fits.
bool timeframeFitsWindow(std::string_view timeframe, int windowHours);
// The longest of the timeframes, in scanner order, that fits the window; none when none fits.
std::optional<std::string> bestTimeframeForWindow(std::span<const std::string> timeframes,
                                                  int windowHours);

}  // namespace common
