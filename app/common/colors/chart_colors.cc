/*
 * Defines the table of colour tokens and works out which colour each one is drawn in.
 * resolveTokenColour tries the user's override first, then the caller's colour, then the table's
 * default, and a token left without a colour follows the rising or falling one. When the user has
 * overridden up or down, tokens of the status, line, event and trade groups that look too much
 * like either are moved to an alternative. The ColorSet passed in carries the rising colour and
 * the preferences holding the overrides, so nothing here keeps state.
 */
#include "common/colors/chart_colors.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/colors/chart_color_preferences.h"

namespace common {
namespace {

using C = ChartColor;
using G = ChartColorGroup;
// In the table this means the token has no colour of its own and takes the rising or falling one.
constexpr std::optional<Argb> kNone;

// clang-format off
constexpr ChartColorToken kTokens[] = {
    {C::Up, "up", "u", G::Direction, kNone},
    {C::Down, "down", "d", G::Direction, kNone},
    {C::Neutral, "neutral", "n", G::Status, 0xFF9E9E9E},
    {C::Caution, "caution", "c", G::Status, 0xFFFFC107},
    {C::Warning, "warning", "w", G::Status, 0xFFFF9800},
    {C::Special, "special", "s", G::Status, 0xFF7C4DFF},
    {C::Info, "info", "i", G::Status, 0xFF03A9F4},
    {C::PriceLine, "priceLine", "lp", G::Lines, 0xFF00BCD4},
    {C::OpenInterestLine, "openInterestLine", "lo", G::Lines, 0xFFFFC107},
    {C::ConfidenceLine, "confidenceLine", "lc", G::Lines, 0xFFA78BFA},
    {C::OiNewLongs, "oiNewLongs", "on", G::Lines, kNone},
    {C::OiNewShorts, "oiNewShorts", "os", G::Lines, 0xFFFFA726},
    {C::OiShortCovering, "oiShortCovering", "oc", G::Lines, 0xFF42A5F5},
    {C::OiLongLiquidation, "oiLongLiquidation", "ol", G::Lines, kNone},
    {C::ConfirmLong, "confirmLong", "el", G::Events, kNone},
    {C::ConfirmShort, "confirmShort", "es", G::Events, kNone},
    {C::SignalExit, "signalExit", "ex", G::Events, 0xFFFF6E40},
    {C::Pullback, "pullback", "ep", G::Events, 0xFF607D8B},
    {C::EarlyWatch, "earlyWatch", "ew", G::Events, 0xFFFFC107},
    {C::BullishDivergence, "bullishDivergence", "eb", G::Events, 0xFFE040FB},
    {C::BearishDivergence, "bearishDivergence", "ed", G::Events, 0xFF673AB7},
    {C::TradeEntry, "tradeEntry", "te", G::Trades, 0xFF40C4FF},
    {C::TradeExit, "tradeExit", "tx", G::Trades, 0xFFFF6E40},
    {C::TradeProfit, "tradeProfit", "tp", G::Trades, kNone},
    {C::TradeLoss, "tradeLoss", "tl", G::Trades, kNone},
    {C::TradeOpen, "tradeOpen", "to", G::Trades, 0xFF607D8B},
    {C::Profile1, "profile1", "m1", G::Profiles, 0xFF16D4E0},
    {C::Profile2, "profile2", "m2", G::Profiles, 0xFF3762FA},
    {C::Profile3, "profile3", "m3", G::Profiles, 0xFF9B50FA},
    {C::Profile4, "profile4", "m4", G::Profiles, 0xFFF545E3},
    {C::MovingAverage1, "movingAverage1", "c1", G::MyChart, 0xFFFFA726},
    {C::MovingAverage2, "movingAverage2", "c2", G::MyChart, 0xFF42A5F5},
    {C::MovingAverage3, "movingAverage3", "c3", G::MyChart, 0xFFBA68C8},
    {C::Ema2, "ema2", "c4", G::MyChart, 0xFFF06292},
    {C::Ema3, "ema3", "c5", G::MyChart, 0xFF26C6DA},
    {C::Bollinger, "bollinger", "c6", G::MyChart, 0xFFBDBDBD},
    {C::MacdLine, "macdLine", "c7", G::MyChart, 0xFFFFA726},
    {C::MacdSignal, "macdSignal", "c8", G::MyChart, 0xFF42A5F5},
    {C::Bbi, "bbi", "c9", G::MyChart, 0xFFFFCA28},
    {C::Rsi, "rsi", "ca", G::MyChart, 0xFFBA68C8},
    {C::Sar, "sar", "cb", G::MyChart, 0xFFE0E0E0},
    {C::Donchian, "donchian", "cc", G::MyChart, 0xFF9575CD},
    {C::OpenInterest, "openInterest", "cd", G::MyChart, 0xFF29B6F6},
    {C::Keltner, "keltner", "ce", G::MyChart, 0xFF7986CB},
    {C::Tenkan, "tenkan", "cf", G::MyChart, 0xFF448AFF},
    {C::Basis, "basis", "cg", G::MyChart, 0xFFBA68C8},
    {C::WilliamsVixFix, "williamsVixFix", "ch", G::MyChart, 0xFFBDBDBD},
    {C::TopAccounts, "topAccounts", "ci", G::MyChart, 0xFFFF9800},
    {C::TopPositions, "topPositions", "cj", G::MyChart, 0xFFD84BC6},
    {C::SmcGap, "smcGap", "ck", G::MyChart, 0xFFFFA726},
    {C::SmcEntry, "smcEntry", "cm", G::MyChart, 0xFF42A5F5},
};
// clang-format on

static_assert(std::size(kTokens) == 51);

// Checked at compile time because chartColorToken uses the enumeration value as an index; a row
// out of place would hand out another token's colours.
consteval bool tokensInDeclarationOrder() {
  for (std::size_t i = 0; i < std::size(kTokens); ++i) {
    if (static_cast<std::size_t>(kTokens[i].token) != i) return false;
  }
  return true;
}
static_assert(tokensInDeclarationOrder(), "the table is indexed by the enumeration");

// Saturation and value run from 0 to 1.
struct Hsv {
  double hue;  // degrees, 0 .. 360
  double saturation;
  double value;
};

// The alpha byte is ignored. For 0xFFFF9800 red is 1, green about 0.596 and blue 0, so the hue is
// 60 * 0.596, about 36 degrees.
Hsv toHsv(Argb color) {
  const double r = ((color >> 16) & 0xFF) / 255.0;
  const double g = ((color >> 8) & 0xFF) / 255.0;
  const double b = (color & 0xFF) / 255.0;
  const double max = std::max({r, g, b});
  const double min = std::min({r, g, b});
  const double delta = max - min;
  double hue = 0;
  if (delta > 0) {
    if (max == r) {
      // fmod keeps the sign, so a red with more blue than green comes out negative here and is
      // brought into range by the 360 added below.
      hue = 60 * std::fmod((g - b) / delta, 6.0);
    } else if (max == g) {
      hue = 60 * ((b - r) / delta + 2);
    } else {
      hue = 60 * ((r - g) / delta + 4);
    }
    if (hue < 0) hue += 360;
  }
  // Black has a maximum of 0, and the test avoids dividing by it.
  return {hue, max > 0 ? delta / max : 0, max};
}

// Lists the tokens without a default that take the falling colour; resolveTokenColour gives the
// rising one to the others. A new falling token without a default has to be added here.
bool isFallingToken(ChartColor token) {
  return token == C::Down || token == C::ConfirmShort || token == C::TradeLoss ||
         token == C::OiLongLiquidation;
}

// A set without a preferences object simply has no overrides.
std::optional<Argb> overrideIn(const ColorSet& set, ChartColor token) {
  return set.preferences ? set.preferences->colorOverrideOf(token) : std::nullopt;
}

}  // namespace

// The same three colours in a different order of preference: resolveTokenColour takes the first
// that does not clash.
std::array<Argb, 3> tokenAlternatives(ChartColor token) {
  switch (token) {
    case C::Info:
    case C::TradeEntry:
    case C::OiShortCovering:
    case C::PriceLine:
      return {0xFF00BFA5, 0xFF7CB342, 0xFFEC407A};
    case C::Caution:
    case C::EarlyWatch:
    case C::OpenInterestLine:
      return {0xFF7CB342, 0xFF00BFA5, 0xFFEC407A};
    default:
      return {0xFFEC407A, 0xFF00BFA5, 0xFF7CB342};
  }
}

std::string_view risingColorName(RisingColor rising) {
  return rising == RisingColor::Red ? "red" : "green";
}

std::optional<RisingColor> risingColorFromName(std::string_view name) {
  if (name == "green") return RisingColor::Green;
  if (name == "red") return RisingColor::Red;
  return std::nullopt;
}

std::string_view chartColorGroupName(ChartColorGroup group) {
  switch (group) {
    case G::Direction:
      return "direction";
    case G::Status:
      return "status";
    case G::Lines:
      return "lines";
    case G::Events:
      return "events";
    case G::Trades:
      return "trades";
    case G::Profiles:
      return "profiles";
    case G::MyChart:
      break;
  }
  return "myChart";
}

std::span<const ChartColorToken> chartColorTokens() { return kTokens; }

const ChartColorToken& chartColorToken(ChartColor token) {
  // No range check, so the token must be a real enumerator.
  return kTokens[static_cast<std::size_t>(token)];
}

// The caller brings its own shades of green and red; an override of Up replaces both, whichever
// colour means rising.
Argb upColor(const ColorSet& set, Argb green, Argb red) {
  if (auto own = overrideIn(set, C::Up)) return *own;
  return set.rising == RisingColor::Green ? green : red;
}

Argb downColor(const ColorSet& set, Argb green, Argb red) {
  if (auto own = overrideIn(set, C::Down)) return *own;
  return set.rising == RisingColor::Green ? red : green;
}

// Two colours clash when both are vivid and their hues lie less than 28 degrees apart. Greys and
// very dark colours have no clear hue, so they do not clash with anything.
bool colorsClash(Argb a, Argb b) {
  const Hsv x = toHsv(a), y = toHsv(b);
  const bool vivid =
      x.saturation >= 0.35 && x.value >= 0.3 && y.saturation >= 0.35 && y.value >= 0.3;
  if (!vivid) return false;
  const double apart = std::fabs(x.hue - y.hue);
  // Hue is a circle: 350 and 10 differ by 340 one way but by 20 the other, and the shorter way
  // counts.
  return std::min(apart, 360 - apart) < 28;
}

Argb resolveTokenColour(const ColorSet& set, ChartColor token, std::optional<Argb> callerColor) {
  // The user's own colour is drawn as chosen, even when it is close to up or down.
  if (auto own = overrideIn(set, token)) return *own;
  const ChartColorToken& entry = chartColorToken(token);
  std::optional<Argb> color = callerColor ? callerColor : entry.defaultColor;
  // Only tokens without a default get here, and only when the caller gave no colour either.
  if (!color) {
    return isFallingToken(token) ? downColor(set, kStandardGreen, kStandardRed)
                                 : upColor(set, kStandardGreen, kStandardRed);
  }
  // Tokens of these groups keep their colour even when it is close to up or down.
  const bool fixedGroup =
      entry.group == G::Direction || entry.group == G::Profiles || entry.group == G::MyChart;
  const bool directionOverridden = overrideIn(set, C::Up) || overrideIn(set, C::Down);
  // With neither direction overridden no check is made, so the standard green and red do not move
  // any token.
  if (fixedGroup || !directionOverridden || !entry.defaultColor) return *color;
  const Argb rising = upColor(set, kStandardGreen, kStandardRed);
  const Argb falling = downColor(set, kStandardGreen, kStandardRed);
  auto clashes = [&](Argb c) { return colorsClash(c, rising) || colorsClash(c, falling); };
  if (!clashes(*color)) return *color;
  // With the blue and orange preset, Warning's default 0xFFFF9800 equals the falling colour and
  // clashes. The first alternative, 0xFFEC407A, has a hue near 340, about 56 degrees from the
  // orange and 133 from the blue, so it is returned.
  for (Argb alternative : tokenAlternatives(token)) {
    if (!clashes(alternative)) return alternative;
  }
  // With every alternative clashing as well, the first choice is kept.
  return *color;
}

}  // namespace common
