#pragma once
// The rows the Scanner Intelligence views, the export caption and both exports show, chosen
// once here so they always agree: the leaderboard filtered, ordered and cut, the rotation rows
// of its coins, the funnel of the filter's coin and the coin filter of the other lists.
// The rows point into the state's answer: keep the answer (state.answer) while using them.

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/scanner/intelligence/scanner_intelligence_state.h"

namespace scanner {

using IntelligenceRows = std::vector<const nlohmann::json*>;

// The object elements of a list, in order; anything else gives none.
IntelligenceRows objectList(const nlohmann::json& value);
// The answer's member (null when there is no answer or no such member).
const nlohmann::json& answerMember(const ScannerIntelligenceCardState& state, std::string_view key);

bool leaderRowPasses(const ScannerIntelligenceCardState& state, const nlohmann::json& row);
// True when `a` comes before `b`: the larger sort key first, then by symbol.
bool compareLeaders(const ScannerIntelligenceCardState& state, const nlohmann::json& a,
                    const nlohmann::json& b);
IntelligenceRows leaderRows(const ScannerIntelligenceCardState& state, bool limited = true);
IntelligenceRows rotationExportRows(const ScannerIntelligenceCardState& state);
// The funnel object of the filter's coin, or of all coins; an empty object when there is none.
const nlohmann::json& funnelRow(const ScannerIntelligenceCardState& state);
IntelligenceRows symbolFilteredRows(const ScannerIntelligenceCardState& state,
                                    std::string_view key);
// The rows of the current view as exported (one for the funnel, none for recentBreakouts).
IntelligenceRows exportRows(const ScannerIntelligenceCardState& state);

}  // namespace scanner
