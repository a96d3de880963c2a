/*
 * Builds two display values: a percentage whose sign is shown by an arrow, and a colour with its
 * opacity reduced.
 */
#include "chart/model/change_format.h"

#include <charconv>
#include <cmath>

namespace chart {

std::string formatPercentChangeArrow(double percent) {
  if (!std::isfinite(percent)) return "—";
  std::string text = percent > 0 ? "▲" : percent < 0 ? "▼" : "";
  char digits[64];
  // The arrow already carries the sign, so the magnitude is printed: -0.004 reads "▼0.00%".
  const auto end = std::to_chars(digits, digits + sizeof digits, std::fabs(percent),
                                 std::chars_format::fixed, 2);
  text.append(digits, end.ptr);
  text += '%';
  return text;
}

common::Argb dimmedThemeColor(common::Argb themeForeground) {
  const auto alpha = static_cast<double>(themeForeground >> 24);
  // Only alpha shrinks: 255 gives 140.
  const auto dimmed = static_cast<common::Argb>(std::lround(alpha * 0.55));
  return (dimmed << 24) | (themeForeground & 0x00FFFFFFu);
}

}  // namespace chart
