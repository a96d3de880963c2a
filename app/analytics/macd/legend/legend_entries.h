#pragma once
// The entries of the signal legend as plain values: the profile dots, the chart's markers, the
// signal events and the trade swatches of the MACD Profiles view, or the three direction dots of
// the other views. The widget draws them as they stand.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/macd/legend/profile_colors.h"
#include "common/texts/language.h"

namespace macd {

enum class LegendEntryKind { Dot, Marker, Event, Trades };

// The codes the legend explains, in its order; the exit entry stands for both exits.
inline constexpr std::array<std::string_view, 7> kLegendEventCodes = {
    "CONFIRM_LONG", "CONFIRM_SHORT",      "EXIT_LONG",         "PULLBACK",
    "EARLY_WATCH",  "BULLISH_DIVERGENCE", "BEARISH_DIVERGENCE"};

inline constexpr common::Argb kUnmappedProfileGrey = 0xFF9E9E9E;

struct LegendEntry {
  LegendEntryKind kind = LegendEntryKind::Dot;
  std::string label;
  common::Argb colour = 0;
  bool square = false;                     // a marker drawn as a square
  std::string key;                         // stable, for tests and the walk
  std::optional<std::string> tooltip;      // markers, events and trades
  std::string code;                        // events
  std::string symbol;                      // events
  std::array<common::Argb, 3> swatches{};  // trades: profit, loss, open
};

// One dot per listed name (a repeated name twice; its label the name with its own blanks and
// without control or direction characters), then the markers, the events, and the trades while
// `showTrades` is on.
std::vector<LegendEntry> macdLegendEntries(std::span<const std::string> profiles,
                                           const ProfileColorMap& profileColours,
                                           ::texts::Language language, bool showTrades,
                                           const common::ColorSet& colours);
std::vector<LegendEntry> biasLegendEntries(::texts::Language language,
                                           const common::ColorSet& colours);

}  // namespace macd
