/*
 * Picks the words shown for a preset, a role, a noise level and the preparation status in the
 * language `l10n` reports. Fixed words are looked up first, and each lookup has its own fallback:
 * the record's text, the role as given, or the medium noise words. The two summaries turn profile
 * entries into one line of periods. Nothing is kept between calls, so a caller must ask again
 * after the language or the data changes.
 */
#include "analytics/macd/presets/macd_preset_words.h"

#include <span>

#include "analytics/macd/presets/macd_preset_texts.h"
#include "common/texts/placeholder_format.h"
#include "common/values/label_lookup.h"
#include "common/values/words/state_words.h"

namespace macd {

namespace t = preset_texts;

namespace {

std::optional<std::string> fixedText(std::span<const texts::TextRow> table, std::string_view key,
                                     const texts::AppLocalizations& l10n) {
  // The label is copied into a string of its own; an empty result leaves the fallback to the
  // caller.
  if (const auto found = values::lookupLabel(table, key, l10n.language()))
    return std::string(*found);
  return std::nullopt;
}

// The five known keys as the service writes them; the shared label table keys them upper-cased.
bool knownPresetKey(std::string_view key) {
  // The description table doubles as the list of known keys, so removing a row there also takes
  // away that preset's translated name. The match is exact in case and spacing.
  for (const auto& row : t::kDescriptions)
    if (row.key == key) return true;
  return false;
}

}  // namespace

std::string macdPresetName(const texts::AppLocalizations& l10n, const MacdPresetRecord& preset) {
  // The exact test comes before the upper-casing, which would otherwise give a key in another
  // case, or with spaces around it, a known preset's label.
  if (knownPresetKey(preset.presetKey))
    if (const auto label = values::translateMacdPreset(l10n, macdPreparationCode(preset.presetKey)))
      return std::string(*label);
  return preset.name;
}

std::string macdPresetDescription(const texts::AppLocalizations& l10n,
                                  const MacdPresetRecord& preset) {
  return fixedText(t::kDescriptions, preset.presetKey, l10n).value_or(preset.description);
}

std::string macdPresetSuggestedUse(const texts::AppLocalizations& l10n,
                                   const MacdPresetRecord& preset) {
  return fixedText(t::kSuggestedUses, preset.presetKey, l10n).value_or(preset.suggestedUse);
}

std::string macdNoiseLabel(const texts::AppLocalizations& l10n, std::string_view noiseLevel) {
  // A level without a row in the table reads as medium, so the label is not left blank.
  return fixedText(t::kNoiseLevels, noiseLevel, l10n)
      .value_or(std::string(l10n.text(t::kNoiseMedium)));
}

std::string macdProfileRoleLabel(const texts::AppLocalizations& l10n, std::string_view role) {
  // "confirm" is looked up as "CONFIRM"; "Confirm" is no known role and comes back as it is.
  if (isMacdRole(role))
    if (const auto label = values::translateMacdRole(l10n, macdPreparationCode(role)))
      return std::string(*label);
  return std::string(role);
}

std::string macdProfileSummary(const texts::AppLocalizations& l10n,
                               const MacdPresetRecord& preset) {
  MacdProfileSettingsData roles = emptyMacdProfileSettings();
  // Filling a scratch state with the settings screen's own function keeps its rules here too:
  // unknown roles drop out and the later entry of a role wins.
  applyPresetProfiles(roles, preset.profiles ? &*preset.profiles : nullptr);
  std::string out;
  for (const auto role : kMacdRoles) {
    const auto found = roles.periodTexts.find(role);
    // `periodTexts` holds all four roles, so `profilesByRole` has to tell which ones the preset
    // has. Without that test a missing role would show as its label and "--".
    if (!roles.profilesByRole.contains(role) || found == roles.periodTexts.end()) continue;
    const auto& [fast, slow, signal] = found->second;
    if (!out.empty()) out += " · ";
    out += macdProfileRoleLabel(l10n, role) + " " + fast + "-" + slow + "-" + signal;
  }
  return out;
}

std::string macdPresetListSummary(const texts::AppLocalizations& l10n,
                                  const MacdPresetRecord& preset) {
  std::string out;
  if (!preset.profiles || !preset.profiles->is_array()) return out;
  for (const auto& entry : *preset.profiles) {
    if (!entry.is_object()) continue;
    // A missing period stays an empty text: 12, none and 9 give "12--9". Unlike
    // `macdProfileSummary`, this list keeps unknown roles and repeated ones.
    const auto period = [&](std::string_view key) { return jsonTextForm(entry, key).value_or(""); };
    const auto role = jsonTextForm(entry, "role");
    if (!out.empty()) out += "  •  ";
    out += (role ? macdProfileRoleLabel(l10n, *role) : std::string()) + ": " +
           period("fast_period") + "-" + period("slow_period") + "-" + period("signal_period");
  }
  return out;
}

std::string macdPreparationLine(const texts::AppLocalizations& l10n, std::string_view status) {
  const auto code = macdPreparationCode(status);
  // The code is already trimmed and upper-cased, so " ready" matches. Any status but these two
  // gets the preparing words, an empty one included; `macdPreparing` is narrower.
  if (code == "READY") return std::string(l10n.text(t::kReady));
  if (code == "FAILED") return std::string(l10n.text(t::kFailed));
  return std::string(l10n.text(t::kPreparing));
}

std::string macdResultsLine(const texts::AppLocalizations& l10n,
                            const MacdProfileSettingsData& state) {
  const auto days = std::to_string(state.retentionDays);
  const auto bars = std::to_string(state.warmupBars);
  const texts::TextParam params[] = {{"days", days}, {"bars", bars}};
  return texts::fillPlaceholders(l10n.text(t::kResults), params);
}

}  // namespace macd
