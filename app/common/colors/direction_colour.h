#pragma once
// The colour of a direction word: rising for BULLISH, falling for BEARISH (green and red unless
// the member chose otherwise), the caution colour for anything else.

#include <string_view>

#include "common/colors/chart_colors.h"

namespace common {

inline constexpr Argb kDirectionGreen = 0xFF4CAF50;
inline constexpr Argb kDirectionRed = 0xFFF44336;

Argb directionColor(const ColorSet& set, std::string_view direction);

}  // namespace common
