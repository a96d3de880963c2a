#pragma once
// The colours of the forecast panels: rising and falling by the member's rising-colour choice
// and colour overrides, the direction and drift colours, and the card's muted and caution
// colours. The theme's own text, accent and outline colours come from the drawing side.

#include <string_view>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"

namespace forecast {

using common::Argb;

struct ForecastTheme {
  common::ColorSet colors;  // the member's rising colour and overrides
  bool dark = true;
  Argb text = 0xFFE2E6E8;       // the main text colour
  Argb mutedText = 0xFF9AA4A9;  // the secondary text colour
  Argb primary = 0xFF00BCD4;    // the theme's main (accent) colour
  Argb outline = 0xFF3C4449;
};

Argb forecastRisingColor(const ForecastTheme& theme);
Argb forecastFallingColor(const ForecastTheme& theme);
// UP and LONG rise, DOWN and SHORT fall, MIXED is caution, anything else muted.
Argb forecastDirectionColor(const nlohmann::json& code, const ForecastTheme& theme);
Argb forecastDirectionColor(std::string_view code, const ForecastTheme& theme);
Argb driftStatusColor(const nlohmann::json& code, const ForecastTheme& theme);
Argb forecastMutedTextColor(const ForecastTheme& theme);
Argb forecastCautionColor(const ForecastTheme& theme);

// The colour at `opacity` (0 .. 1) of its own alpha.
Argb withOpacity(Argb colour, double opacity);

}  // namespace forecast
