/*
 * Matches the direction word exactly, so lower-case "bullish" or an empty text gets the caution
 * colour.
 */
#include "common/colors/direction_colour.h"

namespace common {

Argb directionColor(const ColorSet& set, std::string_view direction) {
  if (direction == "BULLISH") return upColor(set, kDirectionGreen, kDirectionRed);
  if (direction == "BEARISH") return downColor(set, kDirectionGreen, kDirectionRed);
  return resolveTokenColour(set, ChartColor::Caution);
}

}  // namespace common
