#pragma once
// The legend of each Scanner Intelligence view as plain entries (swatches, line samples and
// glyph entries with their colours), which the legend strip paints. The replay legend names the
// same glyphs and colours that the replay chart draws.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/scanner_intelligence_state.h"
#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace scanner {

inline constexpr common::Argb kScannerGreen = 0xFF22C55E;
inline constexpr common::Argb kScannerRed = 0xFFEF4444;
inline constexpr common::Argb kScannerNeutral = 0xFF94A3B8;
inline constexpr common::Argb kScannerCaution = 0xFFFFC107;
inline constexpr common::Argb kScannerPriceLine = 0xFF38BDF8;
inline constexpr common::Argb kScannerConfidenceLine = 0xFFA78BFA;

// BULLISH (after upper-casing) the rising colour, BEARISH the falling one, else the neutral token.
common::Argb scannerDirectionColour(const nlohmann::json& direction, const common::ColorSet& set);
common::Argb scannerCautionColour(const common::ColorSet& set);

struct LegendGlyph {
  enum class Kind { Dot, StatusMarker, TradeEntry };
  Kind kind = Kind::Dot;
  common::Argb colour = 0;
  double radius = 0;   // dots
  std::string status;  // status markers: WATCH, BREAKOUT, CONFIRMED, FAILED
  friend bool operator==(const LegendGlyph&, const LegendGlyph&) = default;
};

struct LegendEntry {
  enum class Kind { Swatch, OutlinedSwatch, Line, Glyphs };
  Kind kind = Kind::Swatch;
  std::string label;
  common::Argb colour = 0;  // swatches and lines
  double thickness = 2;     // lines
  std::string id;           // glyph entries: keyed "replay-legend:" + id
  std::vector<LegendGlyph> glyphs;
};

// The entries of the view's legend; none for a view without one (leaders, outcomes, breakouts).
std::optional<std::vector<LegendEntry>> intelligenceLegend(IntelligenceView view,
                                                           const nlohmann::json* answer,
                                                           ::texts::Language language,
                                                           const common::ColorSet& colours);
// Whether the card offers its legend toggle: the Breakout Lifecycle view (its feed has a legend
// of its own) and every view whose legend has entries.
bool hasIntelligenceLegend(IntelligenceView view);
// The replay legend: nine entries, ten with "Trade entry" when the answer's trade_outcomes holds
// at least one object.
std::vector<LegendEntry> replayLegend(const nlohmann::json* answer, ::texts::Language language,
                                      const common::ColorSet& colours);

}  // namespace scanner
