/*
 * Maps theme modes to their stored names through one table used in both directions, and keeps the
 * current mode in step with the preferences and the observers.
 */
#include "common/states/theme_mode_state.h"

#include <array>
#include <string>
#include <utility>

#include "platform/storage/preference_store.h"

namespace common {
namespace {

constexpr char kThemeModeKey[] = "theme_mode";
constexpr std::array<std::pair<ThemeMode, std::string_view>, 3> kNames = {
    {{ThemeMode::System, "system"}, {ThemeMode::Light, "light"}, {ThemeMode::Dark, "dark"}}};

}  // namespace

std::string_view themeModeName(ThemeMode mode) {
  for (const auto& [m, name] : kNames) {
    if (m == mode) return name;
  }
  return "dark";
}

std::optional<ThemeMode> themeModeFromName(std::string_view name) {
  for (const auto& [mode, n] : kNames) {
    if (n == name) return mode;
  }
  return std::nullopt;
}

void ThemeModeState::loadThemeMode() {
  const auto stored = preferences_.get(kThemeModeKey);
  const auto mode =
      stored && stored->is_string() ? themeModeFromName(stored->get<std::string>()) : std::nullopt;
  // A missing entry, a value that is not a string and an unknown name all end here as Dark.
  mode_ = mode.value_or(ThemeMode::Dark);
  notifier_.notify();
}

void ThemeModeState::setThemeMode(ThemeMode mode) {
  // Choosing Dark while it is merely the default therefore writes nothing; the next load arrives
  // at Dark again.
  if (mode == mode_) return;
  mode_ = mode;
  preferences_.set(kThemeModeKey, std::string(themeModeName(mode)));
  notifier_.notify();
}

}  // namespace common
