/*
 * Picks the colours the forecast panels draw with from a ForecastTheme, with fixed ARGB fallbacks
 * for the light and dark themes. Direction codes resolve to rising, falling, caution or muted, and
 * drift codes to falling, warning or muted. Unrecognised codes and non-text values end in the
 * muted colour, so a caller gets a colour for whatever the answer holds. The functions keep no
 * state.
 */
#include "analytics/forecast/forecast_colors.h"

#include <algorithm>
#include <cmath>

namespace forecast {
namespace {

constexpr Argb kDarkGreen = 0xFF66BB6A;
constexpr Argb kDarkRed = 0xFFE57373;
constexpr Argb kLightGreen = 0xFF2E7D32;
constexpr Argb kLightRed = 0xFFC62828;
// Drift statuses use this one set in both themes; theme.dark does not affect them.
constexpr Argb kDriftGreen = 0xFF4CAF50;
constexpr Argb kDriftRed = 0xFFFF5252;
constexpr Argb kDriftWarning = 0xFFFF9800;
constexpr Argb kCautionDark = 0xFFFFD54F;
constexpr Argb kCautionLight = 0xFFFF6F00;

}  // namespace

Argb forecastRisingColor(const ForecastTheme& theme) {
  return theme.dark ? common::upColor(theme.colors, kDarkGreen, kDarkRed)
                    : common::upColor(theme.colors, kLightGreen, kLightRed);
}

Argb forecastFallingColor(const ForecastTheme& theme) {
  return theme.dark ? common::downColor(theme.colors, kDarkGreen, kDarkRed)
                    : common::downColor(theme.colors, kLightGreen, kLightRed);
}

Argb forecastDirectionColor(std::string_view code, const ForecastTheme& theme) {
  if (code == "UP" || code == "LONG") return forecastRisingColor(theme);
  if (code == "DOWN" || code == "SHORT") return forecastFallingColor(theme);
  if (code == "MIXED") return forecastCautionColor(theme);
  return forecastMutedTextColor(theme);
}

Argb forecastDirectionColor(const nlohmann::json& code, const ForecastTheme& theme) {
  if (!code.is_string()) return forecastMutedTextColor(theme);
  // The explicit string_view selects the other overload; a std::string converts to json as well,
  // which would make the call ambiguous.
  return forecastDirectionColor(std::string_view(code.get_ref<const std::string&>()), theme);
}

Argb driftStatusColor(const nlohmann::json& code, const ForecastTheme& theme) {
  if (code == "INPUT_DRIFT" || code == "PERFORMANCE_DRIFT")
    return common::downColor(theme.colors, kDriftGreen, kDriftRed);
  if (code == "INPUT_SHIFT")
    return common::resolveTokenColour(theme.colors, common::ChartColor::Warning, kDriftWarning);
  return forecastMutedTextColor(theme);
}

Argb forecastMutedTextColor(const ForecastTheme& theme) {
  // Zero counts as unset, so a muted colour of 0x00000000 falls back to the main text colour.
  return theme.mutedText ? theme.mutedText : theme.text;
}

Argb forecastCautionColor(const ForecastTheme& theme) {
  return common::resolveTokenColour(theme.colors, common::ChartColor::Caution,
                                    theme.dark ? kCautionDark : kCautionLight);
}

Argb withOpacity(Argb colour, double opacity) {
  // Clamping keeps the new alpha between 0 and the colour's own: 0xFF at 0.5 gives 127.5, rounded
  // to 128 (0x80).
  const double alpha = static_cast<double>(colour >> 24) * std::clamp(opacity, 0.0, 1.0);
  return (static_cast<Argb>(std::lround(alpha)) << 24) | (colour & 0x00FFFFFF);
}

}  // namespace forecast
