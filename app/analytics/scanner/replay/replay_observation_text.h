#pragma once
// What the Signal Replay view says about one observation: the floating card's four lines, the
// one line of the compact card, and the ten evidence chips. Plain texts in the member's
// language, built without widgets.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/texts/app_localizations.h"

namespace scanner::replay {

inline constexpr std::string_view kNoValue = "—";

// The status word (or "No breakout"), the direction and, in the full form, the reason.
std::string replayStatusLine(const texts::AppLocalizations& l10n, const nlohmann::json& observation,
                             bool full);

// The full card: time; price and confidence; support and resistance; the status line.
std::array<std::string, 4> replayCardLines(const texts::AppLocalizations& l10n,
                                           const nlohmann::json& observation);
// The compact card: the same values on one line, "  ·  " between them, no reason.
std::string replayCompactLine(const texts::AppLocalizations& l10n,
                              const nlohmann::json& observation);

struct EvidenceChip {
  std::string key;   // the observation's key the chip shows
  std::string text;  // "label: value"
};
// The ten chips in their order.
std::vector<EvidenceChip> replayEvidenceChips(const texts::AppLocalizations& l10n,
                                              const nlohmann::json& observation);

// The stored record's identifier, none without an `id`.
std::optional<std::string> replayRecordId(const nlohmann::json& observation);

}  // namespace scanner::replay
