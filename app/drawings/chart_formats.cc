/*
 * Turns numbers into short chart texts and judges whether two colours look alike. The number side
 * reads loosely typed values, picks a scale by size and hands smaller values to the shared
 * quantity format. The colour side converts to HSL and compares hues, so that a painter can try
 * replacement colours until one is distinct from those in use. Nothing here keeps state.
 */
#include "chart_formats.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/values/loose_number.h"
#include "common/values/number_formats.h"

namespace drawings {
namespace {

// Hue is in degrees from 0 up to 360; saturation and lightness run from 0 to 1.
struct Hsl {
  double hue = 0, saturation = 0, lightness = 0;
};

Hsl toHsl(Argb c) {
  const double r = ((c >> 16) & 0xFF) / 255.0, g = ((c >> 8) & 0xFF) / 255.0,
               b = (c & 0xFF) / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
  const double delta = hi - lo;
  Hsl out;
  out.lightness = (hi + lo) / 2;
  // Greys leave here with hue and saturation 0. For black and white the divisor below would be 0
  // as well.
  if (delta == 0) return out;
  out.saturation = delta / (1 - std::fabs(2 * out.lightness - 1));
  double h = 0;
  if (hi == r)
    h = std::fmod((g - b) / delta, 6.0);
  else if (hi == g)
    h = (b - r) / delta + 2;
  else
    h = (r - g) / delta + 4;
  out.hue = h * 60;
  // std::fmod keeps the sign, so a red with more blue than green comes out negative: 0xFF0080
  // gives about -30 and becomes 330.
  if (out.hue < 0) out.hue += 360;
  return out;
}

}  // namespace

std::optional<double> parseLooseNumber(const nlohmann::json& value) {
  return values::parseLooseNumber(value);
}

std::string formatCompactNumber(const nlohmann::json& value) {
  const auto v = parseLooseNumber(value);
  if (!v || !std::isfinite(*v)) return "-";
  constexpr std::pair<double, const char*> kThresholds[] = {{1e9, "B"}, {1e6, "M"}, {1e3, "K"}};
  // The largest threshold has to come first, since the first match returns: 2500000 gives "2.50M",
  // not "2500.00K".
  for (const auto& [threshold, suffix] : kThresholds)
    if (std::fabs(*v) >= threshold) return fmt::format("{:.2f}{}", *v / threshold, suffix);
  return values::formatQuantity(*v);
}

std::string formatCompactVolume(double q) {
  if (!std::isfinite(q)) return "—";
  if (q >= 1e6) return fmt::format("{:.1f}M", q / 1e6);
  // The K form starts at 10000 but divides by 1000, so 12345 gives "12.3K" while 9999 stays
  // "9999".
  if (q >= 1e4) return fmt::format("{:.1f}K", q / 1e3);
  if (q >= 100) return fmt::format("{:.0f}", q);
  if (q >= 1) return fmt::format("{:.1f}", q);
  if (q == 0) return "0";
  // For 0.0456 the logarithm floors to -2, which gives 3 decimals and "0.046". Negative quantities
  // also end up here, and the lower bound of 0 keeps the precision valid for them: -250 would ask
  // for -1 decimals.
  const int decimals = std::max(0, 1 - static_cast<int>(std::floor(std::log10(std::fabs(q)))));
  return fmt::format("{:.{}f}", q, decimals);
}

std::string trimTrailingZeros(std::string_view text, int minDecimals) {
  return values::trimZerosKeeping(text, minDecimals);
}

std::array<Argb, 3> alternativeTokenColours(common::ChartColor token) {
  return common::tokenAlternatives(token);
}

Argb defaultUpColour(const common::ColorSet& set) {
  return common::upColor(set, common::kStandardGreen, common::kStandardRed);
}

Argb defaultDownColour(const common::ColorSet& set) {
  return common::downColor(set, common::kStandardGreen, common::kStandardRed);
}

bool areColoursClose(Argb a, Argb b) {
  const Hsl x = toHsl(a), y = toHsl(b);
  // Greyish or dark colours have no hue that stands out, so they count as close to nothing, not
  // even to themselves.
  if (x.saturation < 0.35 || y.saturation < 0.35 || x.lightness < 0.3 || y.lightness < 0.3)
    return false;
  double d = std::fabs(x.hue - y.hue);
  // Hues 350 and 10 differ by 340, which is 20 the short way round, so they are close.
  if (d > 180) d = 360 - d;
  return d < 28;
}

// An empty span leaves the candidate distinct.
bool isDistinctFromAll(Argb candidate, std::span<const Argb> colours) {
  return std::none_of(colours.begin(), colours.end(),
                      [&](Argb c) { return areColoursClose(candidate, c); });
}

}  // namespace drawings
