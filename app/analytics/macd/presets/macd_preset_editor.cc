/*
 * Turns a stored preset record into editable form texts, checks them, and builds the JSON body
 * that saves them. The form passes through initMacdPresetEditor, then macdPresetFormFilled for
 * blanks, then macdPresetBody, which alone tests that periods are numbers. The functions keep no
 * state between calls. After a save, mergeSavedMacdPreset puts the answer into the list and sorts
 * it with the same sort order reading as the form.
 */
#include "analytics/macd/presets/macd_preset_editor.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analytics/macd/presets/macd_preset_list_state.h"
#include "analytics/macd/presets/macd_preset_texts.h"
#include "common/text_utilities.h"
#include "core/rest/api_client.h"

namespace macd {

namespace {

using nlohmann::json;

// A fraction is cut toward zero, so 20.9 gives 20.
int sortOrderOf(const json& record) {
  const auto found = record.find("sort_order");
  if (found == record.end() || !found->is_number() || found->is_boolean())
    return kDefaultMacdPresetSortOrder;
  const double value = found->get<double>();
  // The bound lies below the largest 32-bit int, 2147483647, so the cast below stays defined;
  // casting a larger double would not be.
  if (!std::isfinite(value) || std::abs(value) > 1e9) return kDefaultMacdPresetSortOrder;
  return static_cast<int>(std::trunc(value));
}

}  // namespace

MacdPresetEditorStart initMacdPresetEditor(const json* given) {
  static const json kEmpty = json::object();
  const json& record = given && given->is_object() ? *given : kEmpty;
  MacdPresetEditorStart start;
  // Compares addresses, not contents: a given record that is an empty object still counts as an
  // existing preset.
  start.isNew = &record == &kEmpty;
  start.presetKey = jsonTextForm(record, "preset_key").value_or("");
  start.name = jsonTextForm(record, "name").value_or("");
  start.description = jsonTextForm(record, "description").value_or("");
  start.noiseLevel = jsonTextForm(record, "noise_level").value_or("");
  start.suggestedUse = jsonTextForm(record, "suggested_use").value_or("");

  std::map<std::string, MacdPeriodTexts, std::less<>> firstOfRole;
  if (const auto profiles = record.find("profiles");
      profiles != record.end() && profiles->is_array()) {
    // Counts skipped entries too, so a long array of useless entries cannot prolong the loop.
    std::size_t read = 0;
    for (const auto& entry : *profiles) {
      if (++read > kMaxMacdProfileEntries) break;
      if (!entry.is_object()) continue;
      const auto role = jsonTextForm(entry, "role");
      // The first profile of a role wins: with two trend entries whose fast periods are 12 and 8,
      // the form shows 12.
      if (!role || !isMacdRole(*role) || firstOfRole.contains(*role)) continue;
      firstOfRole[*role] = {jsonTextForm(entry, "fast_period").value_or(""),
                            jsonTextForm(entry, "slow_period").value_or(""),
                            jsonTextForm(entry, "signal_period").value_or("")};
    }
  }
  // Walking kMacdRoles gives the roles a fixed order, whatever order the record lists them in.
  for (const auto role : kMacdRoles)
    if (firstOfRole.contains(role)) start.roles.emplace_back(role);
  // Roles added here have no periods yet, so the loop below gives them blank texts and the form
  // counts as unfilled until they are typed.
  if (start.roles.empty()) start.roles = {"confirm", "trend"};
  for (const auto& role : start.roles) {
    const auto found = firstOfRole.find(role);
    start.periods[role] = found == firstOfRole.end() ? MacdPeriodTexts{} : found->second;
  }

  start.enabled = jsonTextForm(record, "status").value_or("") != "DISABLED";
  const auto isDefault = record.find("is_default");
  // The type is tested first because get<bool> throws on other types; a text "true" or the number
  // 1 reads as false.
  start.isDefault = isDefault != record.end() && isDefault->is_boolean() && isDefault->get<bool>();
  start.sortOrder = sortOrderOf(record);
  return start;
}

const texts::TextRow* checkMacdPresetField(std::string_view text) {
  return common::trimAscii(text).empty() ? &preset_texts::kRequired : nullptr;
}

// Tests presence only: a period of "abc" passes here and is refused by macdPresetBody.
bool macdPresetFormFilled(const MacdPresetEditorStart& form) {
  const auto filled = [](const std::string& text) { return !checkMacdPresetField(text); };
  if (form.isNew && !filled(form.presetKey)) return false;
  for (const auto* text : {&form.name, &form.description, &form.noiseLevel, &form.suggestedUse})
    if (!filled(*text)) return false;
  for (const auto& role : form.roles) {
    const auto found = form.periods.find(role);
    if (found == form.periods.end() || !std::ranges::all_of(found->second, filled)) return false;
  }
  return true;
}

std::optional<int> readMacdPeriod(std::string_view text) {
  auto digits = common::trimAscii(text);
  // from_chars takes a minus sign but no plus, so a leading plus is removed by hand: " +12 " gives
  // 12.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+') return std::nullopt;
  int value = 0;
  const auto* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // The stop position must be the end, otherwise "12.5" would be read as 12.
  if (error != std::errc() || stop != end) return std::nullopt;  // past 32 bits too
  return value;
}

MacdPresetBody macdPresetBody(const MacdPresetEditorStart& form) {
  nlohmann::ordered_json profiles = nlohmann::ordered_json::array();
  for (const auto& role : form.roles) {
    const auto found = form.periods.find(role);
    if (found == form.periods.end()) return &preset_texts::kWholePeriods;
    const auto fast = readMacdPeriod(found->second[0]);
    const auto slow = readMacdPeriod(found->second[1]);
    const auto signal = readMacdPeriod(found->second[2]);
    if (!fast || !slow || !signal) return &preset_texts::kWholePeriods;
    nlohmann::ordered_json profile;
    profile["role"] = role;
    profile["fast_period"] = *fast;
    profile["slow_period"] = *slow;
    profile["signal_period"] = *signal;
    // The form has no fields for these three values, so every profile is sent with the same
    // constants.
    profile["enabled"] = true;
    profile["ma_period"] = 10;
    profile["zero_tolerance_pct"] = 0.0005;
    profiles.push_back(std::move(profile));
  }
  const auto trimmed = [](std::string_view text) { return std::string(common::trimAscii(text)); };
  nlohmann::ordered_json body;
  body["name"] = trimmed(form.name);
  body["description"] = trimmed(form.description);
  body["noise_level"] = trimmed(form.noiseLevel);
  body["suggested_use"] = trimmed(form.suggestedUse);
  body["status"] = form.enabled ? "ENABLED" : "DISABLED";
  body["is_default"] = form.isDefault;
  body["sort_order"] = form.sortOrder;
  body["profiles"] = std::move(profiles);
  if (form.isNew) body["preset_key"] = trimmed(form.presetKey);
  return body;
}

std::string macdPresetUpdatePath(std::string_view presetKey) {
  // Encoding keeps a slash inside the key from splitting the path: a/b ends as a%2Fb.
  return std::string(kMacdPresetsAdminPath) + "/" + core::encodePathSegment(presetKey);
}

void mergeSavedMacdPreset(std::vector<MacdPresetRecord>& presets, const json& saved) {
  if (!saved.is_object()) return;
  auto record = readMacdPresetRecord(saved);
  const auto same = std::ranges::find(presets, record.presetKey, &MacdPresetRecord::presetKey);
  // A known key is replaced even when the list is full; a new one is added only below
  // kMaxMacdPresets.
  if (same != presets.end())
    *same = std::move(record);
  else if (presets.size() < kMaxMacdPresets)
    presets.push_back(std::move(record));
  // A preset without a usable sort_order sorts as 100, as the dialog shows it: orders 20, none, 50
  // become 20, 50, none.
  std::ranges::stable_sort(presets, {}, [](const MacdPresetRecord& preset) {
    return initMacdPresetEditor(&preset.record).sortOrder;
  });
}

}  // namespace macd
