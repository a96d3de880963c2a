/*
 * Assigns colours to profile names and gives event codes their symbol and colour. profileColorMap
 * walks the names once, trims them, and derives each new colour from the count of names already
 * held, so the order of the input decides the colours. Event codes are first reduced to an
 * EventMark, and both the symbol and the colour are chosen from that mark, so the two cannot
 * disagree about a code.
 */
#include "analytics/macd/legend/profile_colors.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analytics/macd/direction/direction_colours.h"
#include "common/text_utilities.h"

namespace macd {
namespace {

using common::Argb;
using common::ChartColor;

constexpr std::array<Hsv, 8> kProfilePalette = {{
    {185, 0.90, 0.88},
    {225, 0.78, 0.98},
    {265, 0.68, 0.98},
    {305, 0.72, 0.96},
    {195, 0.62, 0.98},
    {235, 0.58, 0.95},
    {275, 0.52, 0.96},
    {315, 0.55, 0.95},
}};

constexpr std::array<ChartColor, 4> kProfileTokens = {ChartColor::Profile1, ChartColor::Profile2,
                                                      ChartColor::Profile3, ChartColor::Profile4};

enum class EventMark {
  BullishDivergence,
  BearishDivergence,
  Exit,
  ConfirmLong,
  ConfirmShort,
  Pullback,
  Other
};

// The first word the code contains decides, in this order.
EventMark eventMarkOf(std::string_view code) {
  const std::string upper = common::asciiUpper(common::trimText(code));
  // Order matters only for a code holding two of these words: "EXIT_CONFIRM_LONG" counts as an
  // exit. EXIT_LONG and EXIT_SHORT both match EXIT, and EARLY_WATCH matches nothing and becomes
  // Other.
  const std::pair<std::string_view, EventMark> words[] = {
      {"BULLISH_DIVERGENCE", EventMark::BullishDivergence},
      {"BEARISH_DIVERGENCE", EventMark::BearishDivergence},
      {"EXIT", EventMark::Exit},
      {"CONFIRM_LONG", EventMark::ConfirmLong},
      {"CONFIRM_SHORT", EventMark::ConfirmShort},
      {"PULLBACK", EventMark::Pullback},
  };
  for (const auto& [word, mark] : words)
    if (upper.find(word) != std::string::npos) return mark;
  return EventMark::Other;
}

std::uint32_t channel(double unit) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0));
}

}  // namespace

// The hue picks one of six sectors, which decides the channels that get the chroma and the
// in-between value x; m then lifts all three. For {185, 0.90, 0.88} the sector is 3.08, chroma
// 0.792, x 0.726 and m 0.088, giving 0xFF16D0E0. The hue must not be negative, because fmod keeps
// the sign and the sector tests expect 0 to 6.
Argb argbOfHsv(const Hsv& hsv) {
  const double chroma = hsv.saturation * hsv.value;
  const double sector = std::fmod(hsv.hue / 60.0, 6.0);
  const double x = chroma * (1 - std::fabs(std::fmod(sector, 2.0) - 1));
  const double m = hsv.value - chroma;
  double r = 0, g = 0, b = 0;
  if (sector < 1)
    r = chroma, g = x;
  else if (sector < 2)
    r = x, g = chroma;
  else if (sector < 3)
    g = chroma, b = x;
  else if (sector < 4)
    g = x, b = chroma;
  else if (sector < 5)
    r = x, b = chroma;
  else
    r = chroma, b = x;
  return 0xFF000000u | channel(r + m) << 16 | channel(g + m) << 8 | channel(b + m);
}

Hsv profileHsv(std::size_t i) {
  if (i < kProfilePalette.size()) return kProfilePalette[i];
  // Hues stay within 180 to 304 degrees. Position 8 gives 296 % 125 = 46, so hue 226, saturation
  // 0.76 and value 0.78. As 37 and 125 share no factor, a hue returns only after 125 positions.
  return {180.0 + static_cast<double>((37 * i) % 125), 0.58 + 0.09 * static_cast<double>(i % 3),
          0.78 + 0.12 * static_cast<double>(i % 2)};
}

// A linear search that respects case. A blank name finds nothing, because the builder never stores
// one.
std::optional<Argb> ProfileColorMap::colourOf(std::string_view name) const {
  const std::string trimmed = common::trimText(name);
  for (const auto& [held, colour] : entries_)
    if (held == trimmed) return colour;
  return std::nullopt;
}

ProfileColorMap profileColorMap(std::span<const std::string> profiles,
                                const common::ColorSet& colours) {
  ProfileColorMap map;
  for (const auto& name : profiles) {
    std::string trimmed = common::trimText(name);
    // Looks into the map while it is being filled, which is how a repeat is noticed.
    if (trimmed.empty() || map.colourOf(trimmed)) continue;
    // Counts the names held, not the loop steps: for "fast", "", "fast", "slow" the last one gets
    // position 1.
    const std::size_t i = map.entries_.size();
    const Argb palette = argbOfHsv(profileHsv(i));
    // The first four positions have a token of their own and pass the palette colour along with
    // it; from position 4 on the palette colour is used directly.
    const Argb colour = i < kProfileTokens.size()
                            ? common::resolveTokenColour(colours, kProfileTokens[i], palette)
                            : palette;
    map.entries_.emplace_back(std::move(trimmed), colour);
  }
  return map;
}

std::string_view eventSymbol(std::string_view code) {
  switch (eventMarkOf(code)) {
    case EventMark::BullishDivergence:
      return "◆";
    case EventMark::BearishDivergence:
      return "◇";
    case EventMark::Exit:
      return "×";
    case EventMark::ConfirmLong:
      return "▲";
    case EventMark::ConfirmShort:
      return "▼";
    case EventMark::Pullback:
      return "↺";
    case EventMark::Other:
      break;
  }
  // Reached by early watch and by any code that holds none of the known words.
  return "○";
}

Argb eventColor(std::string_view code, const common::ColorSet& colours) {
  switch (eventMarkOf(code)) {
    case EventMark::BullishDivergence:
      return common::resolveTokenColour(colours, ChartColor::BullishDivergence);
    case EventMark::BearishDivergence:
      return common::resolveTokenColour(colours, ChartColor::BearishDivergence);
    case EventMark::Exit:
      return common::resolveTokenColour(colours, ChartColor::SignalExit);
    case EventMark::ConfirmLong:
      // Long passes the up colour and short the down colour, both made from the same green and
      // red, so the two confirm marks follow the colour set's choice of direction colours.
      return common::resolveTokenColour(colours, ChartColor::ConfirmLong,
                                        common::upColor(colours, kDirectionGreen, kDirectionRed));
    case EventMark::ConfirmShort:
      return common::resolveTokenColour(colours, ChartColor::ConfirmShort,
                                        common::downColor(colours, kDirectionGreen, kDirectionRed));
    case EventMark::Pullback:
      return common::resolveTokenColour(colours, ChartColor::Pullback);
    case EventMark::Other:
      break;
  }
  return common::resolveTokenColour(colours, ChartColor::EarlyWatch);
}

}  // namespace macd
