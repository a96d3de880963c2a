#pragma once
// The user's colour choices for the whole run: which colour means rising and the per-token
// overrides. Kept in the preference store once for the device ("chart_colors", with
// "rising_color" as the older fallback) and once per user scope ("dashboard_chart_colors_" +
// scope), which travels with the dashboard settings. Main thread only.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/colors/chart_colors.h"
#include "common/observable.h"

namespace platform {
class PreferenceStore;
}

namespace common {

enum class ColorPreset { GreenUp, RedUp, BlueOrange, Custom };

std::string_view colorPresetName(ColorPreset preset);  // "greenUp", "redUp", ...

inline constexpr Argb kBlueOrangeUp = 0xFF2196F3;
inline constexpr Argb kBlueOrangeDown = 0xFFFF9800;

// {"r": rising name, "c": {code: "aarrggbb"}}, overrides in token order, lower-case digits.
std::string encodeChartColors(RisingColor rising, const std::map<ChartColor, Argb>& overrides);

// Exactly eight hexadecimal digits; a sign, a blank or a prefix is no colour.
std::optional<Argb> parseStoredColor(std::string_view text);

class ChartColorPreferences {
 public:
  // Fills itself from the device-wide copy at once (the store reads from memory), and becomes
  // the object that current() gives while it lives (the newest one, should a test make two).
  explicit ChartColorPreferences(platform::PreferenceStore& preferences);
  ~ChartColorPreferences();
  ChartColorPreferences(const ChartColorPreferences&) = delete;
  ChartColorPreferences& operator=(const ChartColorPreferences&) = delete;

  // The object of the run, or null before it exists.
  static const ChartColorPreferences* current();

  RisingColor rising() const { return rising_; }
  const std::map<ChartColor, Argb>& overrides() const { return overrides_; }
  std::optional<Argb> colorOverrideOf(ChartColor token) const;
  const std::optional<std::string>& scope() const { return scope_; }
  ColorSet colorSet() const { return {rising_, this}; }

  void loadChartColors();
  // True when the text was applied; listeners hear of it only when something changed.
  bool decodeChartColors(const std::optional<std::string>& text);
  void saveChartColors();
  // Trimmed and lower-cased; empty counts as none. A scope without a readable copy gets one
  // made from the colours in use.
  void setChartColorScope(std::optional<std::string_view> scope);

  void setTokenColour(ChartColor token, std::optional<Argb> color);
  void resetChartColorGroup(ChartColorGroup group);
  void resetAllChartColors();
  void applyColorPreset(ColorPreset preset);
  ColorPreset detectColorPreset() const;

  // Told of every change; a listener rebuilds what it drew.
  [[nodiscard]] Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  void commitChartColors();

  platform::PreferenceStore& preferences_;
  std::map<ChartColor, Argb> overrides_;
  std::optional<std::string> scope_;
  RisingColor rising_ = RisingColor::Green;
  ChangeNotifier notifier_;
};

// The colours of the preferences object of the run (green and no overrides before it exists).
ColorSet currentColorSet();

}  // namespace common
