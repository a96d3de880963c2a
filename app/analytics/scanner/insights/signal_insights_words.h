#pragma once
// The texts and colours of one Scanner Signal Insights observation, shared by the lanes' popup,
// the tiles' tooltips and the snapshot strip. Every text here is plain text, never markup: the
// server's words reach the screen as they are.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/texts/app_localizations.h"

namespace scanner {

// 0 reads "0"; from 1000 no decimals; from 1 two; below 1 three significant digits, trailing
// zeros kept (0.500).
std::string compactNumber(const nlohmann::json& value);
// Fewer than 16 characters unchanged; else characters 5 to 15 (2025-06-01T12:34:56Z: 06-01T12:34).
std::string shortenTimestamp(const nlohmann::json& value);

// The label of the row's breakout state, empty when it has none.
std::string breakoutStatusLabel(const texts::AppLocalizations& l10n, const nlohmann::json& row);
// The breakout block of the lanes' popup; the tiles' form leaves out the observed time and writes
// numbers as quantities. Empty when the row has no breakout state.
std::string breakoutDetailText(const texts::AppLocalizations& l10n, const nlohmann::json& row);
std::string tileBreakoutDetailText(const texts::AppLocalizations& l10n, const nlohmann::json& row);
// The whole reading: the popup's joins a few values on a line; the tile's one value a line.
std::string observationText(const texts::AppLocalizations& l10n, const nlohmann::json& row);
std::string tileTooltipText(const texts::AppLocalizations& l10n, const nlohmann::json& row);

// Rising when above 0, falling below, the neutral token otherwise.
common::Argb signedValueColor(const common::ColorSet& colors, double value);
// WATCH the caution token, FAILED the warning token, else by "breakout_direction".
common::Argb breakoutStatusColor(const common::ColorSet& colors, const nlohmann::json& row);
// BULLISH rising, BEARISH falling (any case), anything else the neutral token.
common::Argb signalTrendColor(const common::ColorSet& colors, const nlohmann::json& trend);

inline constexpr common::Argb kGreen = 0xFF4CAF50;
inline constexpr common::Argb kRed = 0xFFF44336;

}  // namespace scanner
