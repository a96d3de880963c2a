/*
 * Reads the server's JSON into records and moves one answer into the screen's state.
 * `readMacdProfilesAnswer` builds a complete answer or a failure, and `applyMacdProfiles` then
 * chooses the preset to show and fills the state, with `applyPresetProfiles` sorting the profiles
 * by role. Reading is lenient with texts and lists but strict with the three numbers. The status
 * tests share `macdPreparationCode`, so case and outer spaces make no difference to them.
 */
#include "analytics/macd/presets/macd_presets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "common/json_fields.h"

namespace macd {

namespace {

using nlohmann::json;

// The pointer leads into `object` and lasts no longer than it does. A key holding JSON null gives
// a valid pointer, so callers test for null themselves.
const json* member(const json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

std::string textOr(const json& object, std::string_view key, std::string fallback = {}) {
  return jsonTextForm(object, key).value_or(std::move(fallback));
}

// A list cut to `limit` entries; anything else as it is.
json bounded(const json& value, std::size_t limit) {
  if (!value.is_array() || value.size() <= limit) return value;
  // The iterator pair builds a new array from the first entries: with a limit of 32, a list of 40
  // keeps entries 0 to 31.
  return json(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(limit));
}

// Counts the screen shows as whole numbers.
constexpr double kCountLimit = 1e9;

// Absent: `fallback`; present but no finite number in range: a failure naming the key.
platform::Result<double> numberOr(const json& body, std::string_view key, double fallback,
                                  double limit) {
  const json* value = member(body, key);
  if (!value || value->is_null()) return fallback;
  // A number sent as text, such as "14", fails here and is not converted.
  if (!value->is_number() || value->is_boolean())
    return std::unexpected(platform::Failure::plain(std::string(key) + " is not a number"));
  const double number = value->get<double>();
  // The finite test is needed beside the limit, because a comparison with NaN is false and would
  // let it through. The limit holds for both signs.
  if (!std::isfinite(number) || std::abs(number) > limit)
    return std::unexpected(platform::Failure::plain(std::string(key) + " is out of range"));
  return number;
}

}  // namespace

bool isMacdRole(std::string_view role) {
  return std::find(kMacdRoles.begin(), kMacdRoles.end(), role) != kMacdRoles.end();
}

// Texts return before `dump`, which would put quotes around them. The number 12 becomes "12", true
// becomes "true", and a list or object becomes its whole JSON.
std::optional<std::string> jsonTextForm(const json* value) {
  if (!value || value->is_null() || value->is_discarded()) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  return value->dump();
}

std::optional<std::string> jsonTextForm(const json& object, std::string_view key) {
  return jsonTextForm(member(object, key));
}

// Reading a record does not fail on missing keys: texts become empty and `profiles` stays unset.
MacdPresetRecord readMacdPresetRecord(const json& object) {
  MacdPresetRecord record;
  record.presetKey = textOr(object, "preset_key");
  // Labels only: the editor starts from `record`, so what is saved goes back as it came.
  record.name = common::displayText(textOr(object, "name"));
  record.description = common::displayText(textOr(object, "description"));
  record.suggestedUse = common::displayText(textOr(object, "suggested_use"));
  record.noiseLevel = textOr(object, "noise_level");
  if (const json* profiles = member(object, "profiles"); profiles && !profiles->is_null())
    record.profiles = bounded(*profiles, kMaxMacdProfileEntries);
  const json* isDefault = member(object, "is_default");
  // Only a JSON true counts; 1 or "true" leaves the preset without the default mark.
  record.isDefault = isDefault && isDefault->is_boolean() && isDefault->get<bool>();
  record.record = object;
  // The editor's copy gets the same cut list, so both hold equal entries. The test also keeps a
  // "profiles" key from being added to a record that came without one.
  if (record.profiles) record.record["profiles"] = *record.profiles;
  return record;
}

platform::Result<MacdProfilesAnswer> readMacdProfilesAnswer(const json& body) {
  if (!body.is_object()) return std::unexpected(platform::Failure::plain("not a JSON object"));
  MacdProfilesAnswer answer;
  const auto progress = numberOr(body, "progress_pct", 0, kCountLimit);
  if (!progress) return std::unexpected(progress.error());
  const auto retention = numberOr(body, "retention_days", 14, kCountLimit);
  if (!retention) return std::unexpected(retention.error());
  const auto warmup = numberOr(body, "warmup_bars", 200, kCountLimit);
  if (!warmup) return std::unexpected(warmup.error());
  answer.progress = *progress;
  // The fraction is dropped, so 14.9 becomes 14. The 1e9 limit checked above fits a 32-bit int,
  // which keeps the cast in range.
  answer.retentionDays = static_cast<int>(std::trunc(*retention));
  answer.warmupBars = static_cast<int>(std::trunc(*warmup));

  if (const json* presets = member(body, "presets"); presets && presets->is_array()) {
    for (const auto& entry : *presets) {
      if (!entry.is_object()) continue;
      // The size counts presets kept, so entries skipped for not being objects do not use up the
      // limit.
      if (answer.presets.size() == kMaxMacdPresets) break;
      answer.presets.push_back(readMacdPresetRecord(entry));
    }
  }
  answer.selectedPresetKey = jsonTextForm(body, "selected_preset_key");
  answer.pendingPresetKey = jsonTextForm(body, "pending_preset_key");
  answer.activePresetKey = jsonTextForm(body, "active_preset_key");
  if (const json* profiles = member(body, "profiles"); profiles && !profiles->is_null())
    answer.profiles = bounded(*profiles, kMaxMacdProfileEntries);
  // A missing or null status counts as PENDING, which `macdPreparing` accepts; an empty text stays
  // empty and does not.
  answer.status = jsonTextForm(body, "status").value_or("PENDING");
  answer.errorCode = jsonTextForm(body, "error_code");
  return answer;
}

MacdProfileSettingsData emptyMacdProfileSettings() {
  MacdProfileSettingsData state;
  for (const auto role : kMacdRoles) state.periodTexts[std::string(role)] = {};
  return state;
}

void applyPresetProfiles(MacdProfileSettingsData& state, const json* profiles) {
  // Without the clearing, a role the new preset lacks would keep the earlier preset's periods.
  // `profiles` must not point into these two maps, since they are emptied before it is read.
  state.profilesByRole.clear();
  state.periodTexts.clear();
  for (const auto role : kMacdRoles) state.periodTexts[std::string(role)] = {};
  if (!profiles || !profiles->is_array()) return;
  std::size_t read = 0;
  for (const auto& entry : *profiles) {
    // Skipped entries count here too, so at most 32 entries are looked at, whatever they hold.
    if (++read > kMaxMacdProfileEntries) break;
    if (!entry.is_object()) continue;
    const auto role = jsonTextForm(entry, "role");
    if (!role || !isMacdRole(*role)) continue;
    state.profilesByRole[*role] = MacdProfile{*role, entry};
    // Both maps are written together and replaced whole: a later "trend" entry without a signal
    // period leaves that text empty and does not keep the earlier one.
    state.periodTexts[*role] = {textOr(entry, "fast_period"), textOr(entry, "slow_period"),
                                textOr(entry, "signal_period")};
  }
}

// The first match wins if a key repeats. The pointer goes stale once the vector changes.
const MacdPresetRecord* findMacdPreset(const std::vector<MacdPresetRecord>& presets,
                                       std::string_view key) {
  for (const auto& preset : presets)
    if (preset.presetKey == key) return &preset;
  return nullptr;
}

void applyMacdProfiles(MacdProfileSettingsData& state, const MacdProfilesAnswer& answer) {
  const MacdPresetRecord* shown = nullptr;
  // A selected key that is not in the list is treated like a missing one and falls through to the
  // default.
  if (answer.selectedPresetKey) shown = findMacdPreset(answer.presets, *answer.selectedPresetKey);
  if (!shown) {
    const auto found = std::find_if(answer.presets.begin(), answer.presets.end(),
                                    [](const MacdPresetRecord& p) { return p.isDefault; });
    if (found != answer.presets.end()) shown = &*found;
  }
  if (!shown && !answer.presets.empty()) shown = &answer.presets.front();
  const json* profiles = nullptr;
  // The answer's own list steps in only when the shown preset has no `profiles` at all; an empty
  // list in the preset counts as present.
  if (shown && shown->profiles)
    profiles = &*shown->profiles;
  else if (answer.profiles)
    profiles = &*answer.profiles;
  // The shown preset points into the answer, so the profiles are read before the list moves.
  applyPresetProfiles(state, profiles);
  state.shownPresetKey = shown ? std::optional(shown->presetKey) : std::nullopt;
  // A pending choice outranks the active one: with "b" pending and "a" active, the member counts
  // as having "b".
  state.currentPresetKey =
      answer.pendingPresetKey ? answer.pendingPresetKey : answer.activePresetKey;
  state.presets = answer.presets;
  state.status = answer.status;
  state.progress = answer.progress;
  state.retentionDays = answer.retentionDays;
  state.warmupBars = answer.warmupBars;
  state.errorCode = answer.errorCode;
}

// " ready\n" gives "READY", and a blank status gives an empty code. Preset keys and roles pass
// through here as well, to match the upper-cased label table.
std::string macdPreparationCode(std::string_view status) {
  const auto first = status.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = status.find_last_not_of(" \t\r\n");
  std::string code(status.substr(first, last - first + 1));
  // The cast to unsigned char matters because `toupper` is undefined for the negative values a
  // plain char can hold.
  for (auto& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return code;
}

bool macdPreparing(std::string_view status) {
  const auto code = macdPreparationCode(status);
  return code == "PENDING" || code == "PROCESSING";
}

bool macdPreparationFailed(std::string_view status) {
  return macdPreparationCode(status) == "FAILED";
}

bool macdSaveOffered(const MacdProfileSettingsData& state, bool saving) {
  if (saving || macdPreparing(state.status) || !state.shownPresetKey) return false;
  // With no current preset the unset key differs from any shown one, so a first choice can be
  // saved.
  return state.shownPresetKey != state.currentPresetKey || macdPreparationFailed(state.status);
}

std::string macdProgressText(double progress) {
  // Halves round away from zero, so 37.5 gives "38%". Nothing is clamped: 120 reads "120%" while
  // the bar's fraction stops at 1.
  return std::to_string(static_cast<long long>(std::llround(progress))) + "%";
}

double macdProgressFraction(double progress) { return std::clamp(progress / 100.0, 0.0, 1.0); }

}  // namespace macd
