#pragma once
// The shared colour vocabulary of charts and cards: 51 tokens in seven groups, the choice of
// which colour means rising, and the rule that turns a token into the colour actually drawn.
// Colours are ARGB integers (alpha in the top byte).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace common {

using Argb = std::uint32_t;

inline constexpr Argb kStandardGreen = 0xFF4CAF50;
inline constexpr Argb kStandardRed = 0xFFEF5350;

enum class RisingColor { Green, Red };

std::string_view risingColorName(RisingColor rising);                   // "green", "red"
std::optional<RisingColor> risingColorFromName(std::string_view name);  // exact names only

enum class ChartColorGroup { Direction, Status, Lines, Events, Trades, Profiles, MyChart };

inline constexpr ChartColorGroup kChartColorGroups[] = {
    ChartColorGroup::Direction, ChartColorGroup::Status, ChartColorGroup::Lines,
    ChartColorGroup::Events,    ChartColorGroup::Trades, ChartColorGroup::Profiles,
    ChartColorGroup::MyChart};

std::string_view chartColorGroupName(ChartColorGroup group);  // "direction" ... "myChart"

// In declaration order; the order is the storage walk and the screen's row order.
enum class ChartColor {
  Up,
  Down,
  Neutral,
  Caution,
  Warning,
  Special,
  Info,
  PriceLine,
  OpenInterestLine,
  ConfidenceLine,
  OiNewLongs,
  OiNewShorts,
  OiShortCovering,
  OiLongLiquidation,
  ConfirmLong,
  ConfirmShort,
  SignalExit,
  Pullback,
  EarlyWatch,
  BullishDivergence,
  BearishDivergence,
  TradeEntry,
  TradeExit,
  TradeProfit,
  TradeLoss,
  TradeOpen,
  Profile1,
  Profile2,
  Profile3,
  Profile4,
  MovingAverage1,
  MovingAverage2,
  MovingAverage3,
  Ema2,
  Ema3,
  Bollinger,
  MacdLine,
  MacdSignal,
  Bbi,
  Rsi,
  Sar,
  Donchian,
  OpenInterest,
  Keltner,
  Tenkan,
  Basis,
  WilliamsVixFix,
  TopAccounts,
  TopPositions,
  SmcGap,
  SmcEntry,
};

struct ChartColorToken {
  ChartColor token;
  std::string_view name;  // "priceLine"
  std::string_view code;  // "lp": the storage key of an override
  ChartColorGroup group;
  std::optional<Argb> defaultColor;  // none: the rising or falling colour
};

// All 51 tokens in declaration order.
std::span<const ChartColorToken> chartColorTokens();
const ChartColorToken& chartColorToken(ChartColor token);

class ChartColorPreferences;

// The rising-colour choice of the moment, made fresh wherever colours are needed. The overrides
// are read from the preferences object it was made from (none: defaults only).
struct ColorSet {
  RisingColor rising = RisingColor::Green;
  const ChartColorPreferences* preferences = nullptr;
};

// Variants are always passed as (green, red); an override of up or down replaces the pair.
Argb upColor(const ColorSet& set, Argb green, Argb red);
Argb downColor(const ColorSet& set, Argb green, Argb red);

// Both saturated (S >= 0.35) and bright (V >= 0.3) with hues less than 28 degrees apart.
bool colorsClash(Argb a, Argb b);

// The three colours a token falls back on, in order, when its own clashes with the candles.
std::array<Argb, 3> tokenAlternatives(ChartColor token);

// The colour to draw a token with: the user's override, else the caller's or the default
// colour, else the rising or falling colour; a default that would be mistaken for the user's
// own up or down colour is swapped for the first alternative that clashes with neither.
Argb resolveTokenColour(const ColorSet& set, ChartColor token,
                        std::optional<Argb> callerColor = std::nullopt);

}  // namespace common
