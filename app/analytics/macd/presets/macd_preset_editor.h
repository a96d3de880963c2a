#pragma once
// The administrators' preset dialog without its widgets: one record (or none for a new preset)
// read into the editable texts, the roles it edits, the flags and the sort order; the checks and
// the request body it sends; and the list after a save. No GTK here.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/macd/presets/macd_presets.h"
#include "common/texts/text_row.h"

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

// The sort orders the dialog offers.
inline constexpr std::array<int, 7> kMacdPresetSortOrders = {10, 20, 30, 40, 50, 100, 200};

// A text that is empty or only blanks: "This field is required".
const texts::TextRow* checkMacdPresetField(std::string_view text);
// None when every text field (the key only when adding, and every period) holds something.
bool macdPresetFormFilled(const MacdPresetEditorStart& form);
// A period as a whole number in 32 bits: blanks around it and a sign allowed.
std::optional<int> readMacdPeriod(std::string_view text);

// The body of a filled form, or "Profile periods must be whole numbers" when a period is no
// whole number. An update carries no preset_key: the key travels in the path.
using MacdPresetBody = std::variant<nlohmann::ordered_json, const texts::TextRow*>;
MacdPresetBody macdPresetBody(const MacdPresetEditorStart& form);

// PUT path of an update: the key percent-encoded as one segment.
std::string macdPresetUpdatePath(std::string_view presetKey);

// The stored preset into the list: in place of the first with its key, else appended; then
// the whole list by sort order, equal ones keeping their order.
void mergeSavedMacdPreset(std::vector<MacdPresetRecord>& presets, const nlohmann::json& saved);

}  // namespace macd
