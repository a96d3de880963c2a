/*
 * Builds a fixed palette of 70 opaque colours and converts between ARGB integers, hex texts and
 * opacity. The palette is generated once, on first request, and shared; shownSwatches works on a
 * copy, so an added colour never reaches the shared array. Hex text is read in two ways, loosely
 * by typedHexRgb and strictly by isValidHexEntry.
 */
#include "common/colors/colour_picker_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace common {
namespace {

Argb channel(double value) {
  return static_cast<Argb>(std::clamp(std::round(value * 255), 0.0, 255.0));
}

// Hue in degrees from 0 up to 360, saturation and value 0..1. For (20, 0.4, 1.0): c = 0.4, x =
// 0.133, m = 0.6, which gives red 255, green 187, blue 153, or 0xFFFFBB99.
Argb fromHsv(double h, double s, double v) {
  const double c = s * v;
  const double x = c * (1 - std::fabs(std::fmod(h / 60, 2) - 1));
  const double m = v - c;
  // These starting values are the sector from 300 degrees on, which no branch below handles.
  double r = c, g = 0, b = x;
  if (h < 60)
    r = c, g = x, b = 0;
  else if (h < 120)
    r = x, g = c, b = 0;
  else if (h < 180)
    r = 0, g = c, b = x;
  else if (h < 240)
    r = 0, g = x, b = c;
  else if (h < 300)
    r = x, g = 0, b = c;
  return 0xFF000000u | channel(r + m) << 16 | channel(g + m) << 8 | channel(b + m);
}

std::array<Argb, 70> buildSwatches() {
  // The size must equal 10 greys plus 6 rows of 10 hues; a longer table below would write past the
  // end.
  std::array<Argb, 70> out{};
  constexpr int kGreys[] = {0, 48, 80, 112, 144, 176, 208, 224, 240, 255};
  constexpr double kHues[] = {0, 20, 40, 60, 100, 160, 190, 215, 260, 310};
  constexpr double kRows[][2] = {{0.4, 1.0},  {0.6, 1.0},  {0.8, 1.0},
                                 {0.95, 0.9}, {0.95, 0.7}, {1.0, 0.5}};
  std::size_t i = 0;
  for (int grey : kGreys) out[i++] = 0xFF000000u | Argb(grey) << 16 | Argb(grey) << 8 | Argb(grey);
  for (const auto& row : kRows)
    for (double hue : kHues) out[i++] = fromHsv(hue, row[0], row[1]);
  return out;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlank = " \t\n\r\f\v";
  const auto start = text.find_first_not_of(kBlank);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(kBlank) - start + 1);
}

bool allHex(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  });
}

// Needs text that allHex has accepted, since stoul throws when it finds no digits. The alpha byte
// of the result is 0.
Argb hexValue(std::string_view six) {
  return static_cast<Argb>(std::stoul(std::string(six), nullptr, 16));
}

}  // namespace

std::span<const Argb> colourPickerSwatches() {
  static const std::array<Argb, 70> swatches = buildSwatches();
  return swatches;
}

std::vector<Argb> shownSwatches(Argb rgb) {
  const auto base = colourPickerSwatches();
  std::vector<Argb> shown(base.begin(), base.end());
  const Argb low = rgb & 0xFFFFFFu;
  if (std::none_of(shown.begin(), shown.end(), [low](Argb s) { return (s & 0xFFFFFFu) == low; }))
    shown.push_back(0xFF000000u | low);
  return shown;
}

// A width of 300 gives 8 columns; below 170 it stays at 4, from 340 on at 10.
int swatchColumns(int availableWidth) { return std::clamp(availableWidth / 34, 4, 10); }

std::string formatHexRgb(Argb colour) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
  return buffer;
}

std::optional<Argb> typedHexRgb(std::string_view text) {
  std::string digits;
  // Drops "#" wherever it stands, so "12#3456" is read here but refused by isValidHexEntry.
  for (char c : trimmed(text))
    if (c != '#') digits.push_back(c);
  if (digits.size() != 6 || !allHex(digits)) return std::nullopt;
  return hexValue(digits);
}

bool isValidHexEntry(std::string_view text) {
  auto rest = trimmed(text);
  if (!rest.empty() && rest.front() == '#') rest.remove_prefix(1);
  return rest.size() == 6 && allHex(rest);
}

Argb pickedArgb(Argb rgb, double opacity) {
  const auto alpha = static_cast<Argb>(std::clamp(std::round(opacity * 255), 0.0, 255.0));
  return alpha << 24 | (rgb & 0xFFFFFFu);
}

// Weighs the linearised sRGB channels into a relative luminance and ignores alpha. Mid grey
// 0x808080 gives about 0.22 and counts as dark.
bool isDarkColour(Argb colour) {
  auto linear = [](Argb byte) {
    const double c = byte / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double luminance = 0.2126 * linear(colour >> 16 & 0xFF) +
                           0.7152 * linear(colour >> 8 & 0xFF) + 0.0722 * linear(colour & 0xFF);
  return luminance < 0.4;
}

}  // namespace common
