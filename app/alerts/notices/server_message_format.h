#pragma once
// A service notice in the member's language: its "message_code" and "message_params" rendered
// from the wording table, the server's own "message" (trimmed) whenever the code is unknown, a
// parameter it needs is missing or blank, or a coded parameter holds a value it does not list.
// Pure: no state, no requests. The result is plain text, never markup, without control or
// direction characters, and at most 400 characters long.

#include <string>

#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"

namespace alerts {

// The number of notice codes the formatter renders.
inline constexpr int kServerMessageCodeCount = 44;

std::string formatServerMessage(const texts::AppLocalizations& l10n, const nlohmann::json& notice);

// The name of a price/open-interest quadrant ("NEW_LONGS" in any letter case); never empty,
// "Neutral" for anything else.
std::string oiQuadrantLabel(const texts::AppLocalizations& l10n, const nlohmann::json& value);

// The codes the formatter renders, in table order (for tests and benchmarks).
const char* serverMessageCode(int index);

}  // namespace alerts
