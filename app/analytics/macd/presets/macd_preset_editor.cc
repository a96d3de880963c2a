#include "analytics/macd/presets/macd_preset_editor.h"

#include <cmath>

namespace macd {

namespace {

using nlohmann::json;

int sortOrderOf(const json& record) {
  const auto found = record.find("sort_order");
  if (found == record.end() || !found->is_number() || found->is_boolean())
    return kDefaultMacdPresetSortOrder;
  const double value = found->get<double>();
  if (!std::isfinite(value) || std::abs(value) > 1e9) return kDefaultMacdPresetSortOrder;
  return static_cast<int>(std::trunc(value));
}

}  // namespace

MacdPresetEditorStart initMacdPresetEditor(const json* given) {
  static const json kEmpty = json::object();
  const json& record = given && given->is_object() ? *given : kEmpty;
  MacdPresetEditorStart start;
  start.isNew = &record == &kEmpty;
  start.presetKey = jsonTextForm(record, "preset_key").value_or("");
  start.name = jsonTextForm(record, "name").value_or("");
  start.description = jsonTextForm(record, "description").value_or("");
  start.noiseLevel = jsonTextForm(record, "noise_level").value_or("");
  start.suggestedUse = jsonTextForm(record, "suggested_use").value_or("");

  std::map<std::string, MacdPeriodTexts, std::less<>> firstOfRole;
  if (const auto profiles = record.find("profiles");
      profiles != record.end() && profiles->is_array()) {
    std::size_t read = 0;
    for (const auto& entry : *profiles) {
      if (++read > kMaxMacdProfileEntries) break;
      if (!entry.is_object()) continue;
      const auto role = jsonTextForm(entry, "role");
      if (!role || !isMacdRole(*role) || firstOfRole.contains(*role)) continue;
      firstOfRole[*role] = {jsonTextForm(entry, "fast_period").value_or(""),
                            jsonTextForm(entry, "slow_period").value_or(""),
                            jsonTextForm(entry, "signal_period").value_or("")};
    }
  }
  for (const auto role : kMacdRoles)
    if (firstOfRole.contains(role)) start.roles.emplace_back(role);
  if (start.roles.empty()) start.roles = {"confirm", "trend"};
  for (const auto& role : start.roles) {
    const auto found = firstOfRole.find(role);
    start.periods[role] = found == firstOfRole.end() ? MacdPeriodTexts{} : found->second;
  }

  start.enabled = jsonTextForm(record, "status").value_or("") != "DISABLED";
  const auto isDefault = record.find("is_default");
  start.isDefault = isDefault != record.end() && isDefault->is_boolean() && isDefault->get<bool>();
  start.sortOrder = sortOrderOf(record);
  return start;
}

}  // namespace macd
