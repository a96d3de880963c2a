#pragma once
// Translators of the enumerated codes in the server's analytics tables (directions, trend and
// signal states, entry types, exit reasons, contexts, stages) into short labels, and the small
// value routines of numeric cells. A code a translator does not know gives none; the caller
// then shows the server's text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"

namespace values {

using texts::AppLocalizations;
using Label = std::optional<std::string_view>;  // a fixed label of a table
using Joined = std::optional<std::string>;      // a label assembled around captured parts

// Trimmed, upper-cased, "-" and "/" to "_", each run of white space to one "_":
// "rebound/divergence" gives "REBOUND_DIVERGENCE", "TP hit" gives "TP_HIT".
std::string normalizeStateCode(std::string_view text);

// A truth value, the numbers 0 and 1, or the codes TRUE/YES/FALSE/NO; anything else none.
Label translateYesNo(const AppLocalizations& l10n, const nlohmann::json& raw,
                     std::string_view code);
Joined translateTimeframeCount(const AppLocalizations& l10n, std::string_view code);
Label translateExpansion(const AppLocalizations& l10n, std::string_view code);
Label translateBreakoutReason(const AppLocalizations& l10n, std::string_view code);
Label translateEntryType(const AppLocalizations& l10n, std::string_view code);
Label translateMarketRegime(const AppLocalizations& l10n, std::string_view code);
// BULL or any code holding BULLISH is Bullish (tested first), BEAR or *BEARISH* Bearish.
Label translateDirectionWord(const AppLocalizations& l10n, std::string_view code);
Joined translateEvidenceSource(const AppLocalizations& l10n, std::string_view code);
Label translateRiskContext(const AppLocalizations& l10n, std::string_view code);
Joined translateTdContext(const AppLocalizations& l10n, std::string_view code);
// WAIT and REBOUND_DIVERGENCE, then the trend words.
Label translateTrendStatus(const AppLocalizations& l10n, std::string_view code);
Label translateIntradayTrend(const AppLocalizations& l10n, std::string_view code);
Label translateTrendWord(const AppLocalizations& l10n, std::string_view code);
Label translateMacdSetup(const AppLocalizations& l10n, std::string_view code);
Label translateMacdSource(const AppLocalizations& l10n, std::string_view code);
Label translateMacdAction(const AppLocalizations& l10n, std::string_view code);
// "MACD_" + stage + "_" + state, as "Stage: State"; "MACD_NEUTRAL" is the Neutral word.
Joined translateMacdTag(const AppLocalizations& l10n, std::string_view code);
Label translateMacdStateWord(const AppLocalizations& l10n, std::string_view code);
// A comma-separated factor list; never none: items outside the table stay as written.
std::string translateFactorList(const AppLocalizations& l10n, std::string_view text);
Label translateCollapseStatus(const AppLocalizations& l10n, std::string_view code);
Label translateExitReason(const AppLocalizations& l10n, std::string_view code);
Label translateSignalWord(const AppLocalizations& l10n, std::string_view code);
// The lifecycle word exactly as the server writes it, in lower case.
Label trendLifecycleLabel(const AppLocalizations& l10n, std::string_view word);
// The fixed labels of the MACD preset and role codes.
Label translateMacdPreset(const AppLocalizations& l10n, std::string_view code);
Label translateMacdRole(const AppLocalizations& l10n, std::string_view code);

// "1.2500" gives "1.25", "3.000" gives "3": trailing zeros, then a bare point, removed.
std::string trimTrailingZeros(std::string_view text);
// The lower-cased column name ends with "_pct".
bool isPercentColumn(std::string_view column);
// "-" when the value reads as no number, else exactly two decimals, no grouping, no "%".
std::string formatPercentCell(const nlohmann::json& value);
// An integer as it is, another number cut to its integer part, a text read as an integer;
// 0 when nothing reads.
std::int64_t toIntLoose(const nlohmann::json& value);

}  // namespace values
