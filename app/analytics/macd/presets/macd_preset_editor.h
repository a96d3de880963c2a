#pragma once
// The administrators' preset editor as it opens: one record (or none for a new preset) read
// into the editable texts, the roles it edits, the flags and the sort order. No GTK here.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/macd/presets/macd_presets.h"

namespace macd {

inline constexpr int kDefaultMacdPresetSortOrder = 100;

struct MacdPresetEditorStart {
  std::string presetKey;
  std::string name;
  std::string description;
  std::string noiseLevel;
  std::string suggestedUse;
  // The known roles the record's profiles have, in role order; confirm and trend when none.
  std::vector<std::string> roles;
  std::map<std::string, MacdPeriodTexts, std::less<>> periods;  // from a role's first profile
  bool enabled = true;  // only the status "DISABLED" switches a preset off
  bool isDefault = false;
  int sortOrder = kDefaultMacdPresetSortOrder;
  bool isNew = true;
};

// `record` none (or not an object): a new preset. A sort order that is no number in range opens
// with the default rather than refusing the editor.
MacdPresetEditorStart initMacdPresetEditor(const nlohmann::json* record);

}  // namespace macd
