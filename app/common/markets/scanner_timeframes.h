#pragma once
// The order of timeframes in the scanner cards: the known ones shortest first, then any other
// text, ties by code units.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace common {

// The distinct timeframe texts (an absent one counts as empty) in scanner order.
std::vector<std::string> scannerTimeframeOrder(
    std::span<const std::optional<std::string>> timeframes);

}  // namespace common
