#pragma once
// The member's MACD presets as the server sends them, and how one answer of the profile settings
// fills the screen's state: which preset the chooser shows, which one the member already has,
// the preparation's status and the four roles' period texts. An answer is read and checked whole
// before anything changes, so a bad one leaves the state as it was. No GTK here.

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/failure.h"

namespace macd {

// The roles of a preset's profiles, in the order the screens list them.
inline constexpr std::array<std::string_view, 4> kMacdRoles = {"early", "setup", "confirm",
                                                               "trend"};
bool isMacdRole(std::string_view role);

// The service sends a handful of presets of four profiles each; what lies beyond these is
// not read.
inline constexpr std::size_t kMaxMacdPresets = 64;
inline constexpr std::size_t kMaxMacdProfileEntries = 32;

// A value as text: a text as it is, a number or flag as JSON writes it, none for null or absent.
std::optional<std::string> jsonTextForm(const nlohmann::json* value);
std::optional<std::string> jsonTextForm(const nlohmann::json& object, std::string_view key);

// One profile of a role: the object as sent, kept for its periods.
struct MacdProfile {
  std::string role;
  nlohmann::json object;
};

struct MacdPresetRecord {
  std::string presetKey;  // text form; empty when missing
  std::string name;
  std::string description;
  std::string suggestedUse;
  std::string noiseLevel;  // as sent; empty when missing
  // The record's "profiles" as sent (cut to the bound when a list), none when missing.
  std::optional<nlohmann::json> profiles;
  bool isDefault = false;
  nlohmann::json record;  // the whole object, for the preset editor
};
MacdPresetRecord readMacdPresetRecord(const nlohmann::json& object);

struct MacdProfilesAnswer {
  std::vector<MacdPresetRecord> presets;
  std::optional<std::string> selectedPresetKey;
  std::optional<std::string> pendingPresetKey;
  std::optional<std::string> activePresetKey;
  std::optional<nlohmann::json> profiles;
  std::string status = "PENDING";
  double progress = 0;
  int retentionDays = 14;
  int warmupBars = 200;
  std::optional<std::string> errorCode;
};
// Fails, naming the key, when progress_pct, retention_days or warmup_bars is present but no
// finite number (or a count beyond what a screen can show).
platform::Result<MacdProfilesAnswer> readMacdProfilesAnswer(const nlohmann::json& body);

using MacdPeriodTexts = std::array<std::string, 3>;  // fast, slow, signal

// What the MACD Profile Settings screen shows (its widgets read only this).
struct MacdProfileSettingsData {
  std::vector<MacdPresetRecord> presets;
  std::optional<std::string> shownPresetKey;
  std::optional<std::string> currentPresetKey;
  std::string status = "PENDING";
  double progress = 0;
  int retentionDays = 14;
  int warmupBars = 200;
  std::optional<std::string> errorCode;
  std::map<std::string, MacdProfile, std::less<>> profilesByRole;
  std::map<std::string, MacdPeriodTexts, std::less<>> periodTexts;  // always the four roles
};
MacdProfileSettingsData emptyMacdProfileSettings();

// Profiles by role from a profile list: entries that are objects with a known role, the later
// one of a role winning; anything but a list leaves every role empty.
void applyPresetProfiles(MacdProfileSettingsData& state, const nlohmann::json* profiles);
// The answer into the state; the shown preset follows selected_preset_key, else the default,
// else the first.
void applyMacdProfiles(MacdProfileSettingsData& state, const MacdProfilesAnswer& answer);

const MacdPresetRecord* findMacdPreset(const std::vector<MacdPresetRecord>& presets,
                                       std::string_view key);

// The status trimmed and upper-cased.
std::string macdPreparationCode(std::string_view status);
// PENDING or PROCESSING: the server still prepares the history.
bool macdPreparing(std::string_view status);
bool macdPreparationFailed(std::string_view status);
// Save is offered for another preset than the member has, or again after a failure.
bool macdSaveOffered(const MacdProfileSettingsData& state, bool saving);
// The progress as a whole percent, "38%" for 37.6; and the bar's fraction in [0, 1].
std::string macdProgressText(double progress);
double macdProgressFraction(double progress);

}  // namespace macd
