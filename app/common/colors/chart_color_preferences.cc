/*
 * Holds the rising colour and the per-token overrides in memory, tells listeners of changes and
 * mirrors the state to the preference store as a small JSON text. Construction loads the device
 * copy; setting a scope then loads that scope's copy or creates it. The user's edits change the
 * members and end in commitChartColors, which notifies and saves, whereas decodeChartColors only
 * notifies because its data came from the store. Drawing code reaches the state through
 * currentColorSet, which depends on the object registered in gCurrent.
 */
#include "common/colors/chart_color_preferences.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "common/text_utilities.h"
#include "platform/json_worker.h"
#include "platform/storage/preference_store.h"

namespace common {
namespace {

constexpr char kDeviceKey[] = "chart_colors";
constexpr char kRisingKey[] = "rising_color";
constexpr char kScopedKey[] = "dashboard_chart_colors";

// Not owned: the constructor registers the object here and the destructor takes it out again.
ChartColorPreferences* gCurrent = nullptr;

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::string_view colorPresetName(ColorPreset preset) {
  switch (preset) {
    case ColorPreset::GreenUp:
      return "greenUp";
    case ColorPreset::RedUp:
      return "redUp";
    case ColorPreset::BlueOrange:
      return "blueOrange";
    case ColorPreset::Custom:
      break;
  }
  return "custom";
}

std::string encodeChartColors(RisingColor rising, const std::map<ChartColor, Argb>& overrides) {
  nlohmann::ordered_json colors = nlohmann::ordered_json::object();
  // Walking the token table instead of the map fixes the order of the output and writes the short
  // code of each token.
  for (const auto& token : chartColorTokens()) {
    if (auto at = overrides.find(token.token); at != overrides.end()) {
      // Padded to eight digits because parseStoredColor refuses any other length; 0xFF2196F3
      // becomes "ff2196f3".
      colors[std::string(token.code)] = fmt::format("{:08x}", at->second);
    }
  }
  nlohmann::ordered_json text;
  text["r"] = std::string(risingColorName(rising));
  text["c"] = std::move(colors);
  return text.dump();
}

std::optional<Argb> parseStoredColor(std::string_view text) {
  // from_chars alone would take "-" or "0x"; only eight plain digits are a colour.
  if (text.size() != 8) return std::nullopt;
  Argb value = 0;
  for (char c : text) {
    if (!isHexDigit(c)) return std::nullopt;
    // Setting bit 0x20 lowers a letter's case, so 'F' turns into 'f' and gives 5 + 10 = 15. The
    // test against '9' is enough because isHexDigit has already let only digits and letters
    // through, and digits come first in ASCII.
    const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    value = (value << 4) | static_cast<Argb>(digit);
  }
  return value;
}

ChartColorPreferences::ChartColorPreferences(platform::PreferenceStore& preferences)
    : preferences_(preferences) {
  gCurrent = this;
  loadChartColors();
}

ChartColorPreferences::~ChartColorPreferences() {
  // An older object that dies after a newer one was made must not unregister the newer one.
  if (gCurrent == this) gCurrent = nullptr;
}

const ChartColorPreferences* ChartColorPreferences::current() { return gCurrent; }

std::optional<Argb> ChartColorPreferences::colorOverrideOf(ChartColor token) const {
  if (auto at = overrides_.find(token); at != overrides_.end()) return at->second;
  return std::nullopt;
}

void ChartColorPreferences::loadChartColors() {
  // The JSON copy wins; the separate rising colour is read only when that copy is missing or
  // unreadable, and it leaves the overrides alone.
  if (decodeChartColors(storedText(preferences_.get(kDeviceKey)))) return;
  const auto name = storedText(preferences_.get(kRisingKey));
  const auto rising = name ? risingColorFromName(*name) : std::nullopt;
  if (rising && *rising != rising_) {
    rising_ = *rising;
    notifier_.notify();
  }
}

// Any JSON object counts as readable, even an empty one. A missing or unknown "r" keeps the
// present rising colour, but the overrides are replaced as a whole, so a missing "c" clears them.
bool ChartColorPreferences::decodeChartColors(const std::optional<std::string>& text) {
  if (!text || text->empty()) return false;
  const auto read = platform::parseJson(*text);
  if (!read || !read->is_object()) return false;
  const auto& parsed = *read;
  std::optional<RisingColor> rising;
  if (auto r = parsed.find("r"); r != parsed.end() && r->is_string()) {
    rising = risingColorFromName(r->get_ref<const std::string&>());
  }
  std::map<ChartColor, Argb> overrides;
  if (auto c = parsed.find("c"); c != parsed.end() && c->is_object()) {
    for (const auto& token : chartColorTokens()) {
      auto entry = c->find(std::string(token.code));
      // A bad entry is skipped on its own: that token ends up without an override and the others
      // still load.
      if (entry == c->end() || !entry->is_string()) continue;
      if (auto color = parseStoredColor(entry->get_ref<const std::string&>())) {
        overrides[token.token] = *color;
      }
    }
  }
  // Compared before the members are assigned, since afterwards no difference would be left to see.
  const bool changed = (rising && *rising != rising_) || overrides != overrides_;
  if (rising) rising_ = *rising;
  overrides_ = std::move(overrides);
  if (changed) notifier_.notify();  // from the store: nothing to save
  return true;
}

void ChartColorPreferences::saveChartColors() {
  const std::string encoded = encodeChartColors(rising_, overrides_);
  // Written next to the JSON so that the fallback in loadChartColors holds the same rising colour.
  preferences_.set(kRisingKey, std::string(risingColorName(rising_)));
  preferences_.set(kDeviceKey, encoded);
  if (scope_) preferences_.set(joinKeyScope(kScopedKey, *scope_), encoded);
}

void ChartColorPreferences::setChartColorScope(std::optional<std::string_view> scope) {
  std::string cleaned = scope ? lowerCaseText(trimText(*scope)) : std::string();
  scope_ = cleaned.empty() ? std::nullopt : std::optional(std::move(cleaned));
  // Without a scope the colours in use stay, and later saves go to the device keys alone.
  if (!scope_) return;
  // A user's first sign-in on this device copies the device's colours into their key.
  if (!decodeChartColors(storedText(preferences_.get(joinKeyScope(kScopedKey, *scope_))))) {
    // Reached only when the scope has no readable copy. When it has one, the decoded colours are
    // in use but the device keys keep their old content until the next save.
    saveChartColors();
  }
}

// Listeners run before the store is written, so during the notification they should read this
// object and not the stored text.
void ChartColorPreferences::commitChartColors() {
  notifier_.notify();
  saveChartColors();
}

void ChartColorPreferences::setTokenColour(ChartColor token, std::optional<Argb> color) {
  // Also covers clearing a token that has no override: both sides are nullopt, so nothing is
  // notified or saved.
  if (colorOverrideOf(token) == color) return;
  if (color) {
    overrides_[token] = *color;
  } else {
    overrides_.erase(token);
  }
  commitChartColors();
}

void ChartColorPreferences::resetChartColorGroup(ChartColorGroup group) {
  const auto before = overrides_.size();
  std::erase_if(overrides_,
                [group](const auto& entry) { return chartColorToken(entry.first).group == group; });
  // Only overrides are removed; rising_ keeps its value even when the group is Direction.
  if (overrides_.size() != before) commitChartColors();
}

void ChartColorPreferences::resetAllChartColors() {
  if (overrides_.empty() && rising_ == RisingColor::Green) return;
  overrides_.clear();
  rising_ = RisingColor::Green;
  commitChartColors();
}

void ChartColorPreferences::applyColorPreset(ColorPreset preset) {
  switch (preset) {
    case ColorPreset::GreenUp:
    case ColorPreset::RedUp:
      // An override of Up or Down beats rising_ in upColor and downColor, so both must go before
      // the rising colour can show.
      overrides_.erase(ChartColor::Up);
      overrides_.erase(ChartColor::Down);
      rising_ = preset == ColorPreset::GreenUp ? RisingColor::Green : RisingColor::Red;
      break;
    case ColorPreset::BlueOrange:
      // rising_ is left as it was and shows again once these two overrides are removed.
      overrides_[ChartColor::Up] = kBlueOrangeUp;
      overrides_[ChartColor::Down] = kBlueOrangeDown;
      break;
    case ColorPreset::Custom:
      return;
  }
  commitChartColors();
}

ColorPreset ChartColorPreferences::detectColorPreset() const {
  const auto up = colorOverrideOf(ChartColor::Up);
  const auto down = colorOverrideOf(ChartColor::Down);
  // The rising colour decides only when neither direction is overridden. One override alone, or
  // any pair other than blue and orange, counts as Custom.
  if (!up && !down)
    return rising_ == RisingColor::Green ? ColorPreset::GreenUp : ColorPreset::RedUp;
  if (up == kBlueOrangeUp && down == kBlueOrangeDown) return ColorPreset::BlueOrange;
  return ColorPreset::Custom;
}

ColorSet currentColorSet() {
  const auto* preferences = ChartColorPreferences::current();
  return preferences ? preferences->colorSet() : ColorSet{};
}

}  // namespace common
