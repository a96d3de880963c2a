#pragma once
// The look the user chose: dark (the default), light, or following the system. Stored under
// "theme_mode" by the mode's name.

#include <optional>
#include <string_view>

#include "common/observable.h"

namespace platform {
class PreferenceStore;
}

namespace common {

enum class ThemeMode { System, Light, Dark };

std::string_view themeModeName(ThemeMode mode);
// Exact names only: "Light" is no mode.
std::optional<ThemeMode> themeModeFromName(std::string_view name);

class ThemeModeState {
 public:
  explicit ThemeModeState(platform::PreferenceStore& preferences) : preferences_(preferences) {}
  ThemeModeState(const ThemeModeState&) = delete;
  ThemeModeState& operator=(const ThemeModeState&) = delete;

  ThemeMode mode() const { return mode_; }
  // Reads the stored mode (dark when it names none) and notifies.
  void loadThemeMode();
  // Stores and notifies only when the mode changes.
  void setThemeMode(ThemeMode mode);

  [[nodiscard]] Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  platform::PreferenceStore& preferences_;
  ThemeMode mode_ = ThemeMode::Dark;
  ChangeNotifier notifier_;
};

}  // namespace common
