#pragma once
// Small routines the chart's painters and panels share: compact texts for large numbers and
// volumes, the tolerant number reader, trailing-zero trimming, and the choice of a replacement
// colour when a colour would be mistaken for the member's rising or falling one.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"

namespace drawings {

using common::Argb;

// A number as it is; a text without "," and "$", trimmed, read as an integer or else a
// decimal; anything else, the empty text and "-" give none.
std::optional<double> parseLooseNumber(const nlohmann::json& value);

// From 1e9, 1e6 and 1e3 in magnitude two decimals and B, M or K (1.23M, -2.50K); below that
// the quantity format; "-" when the value reads as no number.
std::string formatCompactNumber(const nlohmann::json& value);
// 1.2M from a million, 15.0K from 10 000, whole from 100, one decimal from 1, else two
// significant digits; "—" for a value that is not finite.
std::string formatCompactVolume(double quantity);
// Trailing zeros dropped while more than `minDecimals` decimals remain, then a bare point; a
// text without "." or with an "e" as it is.
std::string trimTrailingZeros(std::string_view text, int minDecimals);

// The three replacement colours of a token, in the order they are tried.
std::array<Argb, 3> alternativeTokenColours(common::ChartColor token);
// The member's up and down colours over the standard green and red.
Argb defaultUpColour(const common::ColorSet& set);
Argb defaultDownColour(const common::ColorSet& set);
// Both saturated (HSL saturation at least 0.35) and light enough (lightness at least 0.3), with
// hues less than 28 degrees apart the short way round.
bool areColoursClose(Argb a, Argb b);
bool isDistinctFromAll(Argb candidate, std::span<const Argb> colours);

}  // namespace drawings
