#pragma once
// What the screens say of a preset: its name, description and use (fixed words for the five
// known keys, else the record's own), the noise level, the role labels and the profile
// summary ("Confirm 12-26-9 · Trend 50-100-9"), and the preparation card's lines.

#include <string>
#include <string_view>

#include "analytics/macd/presets/macd_presets.h"
#include "common/texts/app_localizations.h"

namespace macd {

std::string macdPresetName(const texts::AppLocalizations& l10n, const MacdPresetRecord& preset);
std::string macdPresetDescription(const texts::AppLocalizations& l10n,
                                  const MacdPresetRecord& preset);
std::string macdPresetSuggestedUse(const texts::AppLocalizations& l10n,
                                   const MacdPresetRecord& preset);
std::string macdNoiseLabel(const texts::AppLocalizations& l10n, std::string_view noiseLevel);
// The role's label; any other role unchanged.
std::string macdProfileRoleLabel(const texts::AppLocalizations& l10n, std::string_view role);
// Each known role the preset has, in role order, as its label and the periods joined by "-".
std::string macdProfileSummary(const texts::AppLocalizations& l10n, const MacdPresetRecord& preset);

// The administrators' list line: every profile entry as sent, in list order, as its role label
// (empty without a role), ": " and the periods joined by "-", the entries joined by "  •  ".
std::string macdPresetListSummary(const texts::AppLocalizations& l10n,
                                  const MacdPresetRecord& preset);

// The preparation card's status line and its results line.
std::string macdPreparationLine(const texts::AppLocalizations& l10n, std::string_view status);
std::string macdResultsLine(const texts::AppLocalizations& l10n,
                            const MacdProfileSettingsData& state);

}  // namespace macd
