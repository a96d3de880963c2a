#pragma once
// The explicit colours behind the MACD direction words, the pills and the legend: the rising
// and falling pair (taken in the order the rising-colour choice says) and the caution and
// neutral defaults, written once for the analysis, the pills and the legend.

#include "common/colors/chart_colors.h"

namespace macd {

inline constexpr common::Argb kDirectionGreen = 0xFF4CAF50;
inline constexpr common::Argb kDirectionRed = 0xFFF44336;
inline constexpr common::Argb kNeutralGrey = 0xFF9E9E9E;
inline constexpr common::Argb kCautionAmber = 0xFFFFC107;

}  // namespace macd
