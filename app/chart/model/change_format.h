#pragma once
// The looks of a change shared by the chart's legend and the market cards: a signed percentage
// with an arrow, and the dimmed foreground of secondary texts.

#include <string>

#include "common/colors/chart_colors.h"

namespace chart {

// "▲1.23%", "▼0.50%", "0.00%": the arrow follows the sign before rounding; two fixed decimals,
// no grouping. A value that is not finite reads "—".
std::string formatPercentChangeArrow(double percent);

// The theme's foreground colour at 55 % of its opacity.
common::Argb dimmedThemeColor(common::Argb themeForeground);

}  // namespace chart
