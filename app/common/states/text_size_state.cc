/*
 * Turns the chosen text size into a scale factor and keeps that choice in the preferences.
 * appTextScale classifies the window, looks up a base factor by class and size, and applies the
 * system's scaling. TextSizeState is separate from this and only loads, saves and announces the
 * size.
 */
#include "common/states/text_size_state.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/storage/preference_store.h"

namespace common {
namespace {

constexpr char kTextSizeKey[] = "text_size";
constexpr std::array<std::pair<AppTextSize, std::string_view>, 4> kNames = {
    {{AppTextSize::Small, "small"},
     {AppTextSize::Medium, "medium"},
     {AppTextSize::Large, "large"},
     {AppTextSize::ExtraLarge, "extraLarge"}}};

// Rows: compact, wide, regular; columns: small, medium, large, extraLarge.
constexpr double kBaseFactors[3][4] = {
    {0.88, 0.96, 1.08, 1.2}, {0.98, 1.08, 1.22, 1.38}, {0.9, 1.0, 1.15, 1.3}};

}  // namespace

std::string_view textSizeName(AppTextSize size) {
  for (const auto& [s, name] : kNames) {
    if (s == size) return name;
  }
  return "medium";
}

std::optional<AppTextSize> textSizeFromName(std::string_view name) {
  for (const auto& [size, n] : kNames) {
    if (n == name) return size;
  }
  return std::nullopt;
}

WindowSizeClass windowSizeClass(double width, double height) {
  if (std::min(width, height) < 600) return WindowSizeClass::Compact;
  // 1440 x 800 has the ratio 1.8 and is wide; 1200 x 800 has 1.5 and is regular. The height is at
  // least 600 here, so the division cannot meet zero.
  if (width >= 1100 && height <= 800 && width / height >= 1.55) return WindowSizeClass::Wide;
  return WindowSizeClass::Regular;
}

double appTextScale(AppTextSize size, double width, double height, double systemTextScale) {
  // The enum values serve as row and column numbers, so reordering WindowSizeClass or AppTextSize
  // requires reordering kBaseFactors.
  const auto row = static_cast<size_t>(windowSizeClass(width, height));
  const double base = kBaseFactors[row][static_cast<size_t>(size)];
  // Compact with ExtraLarge and a system scale of 2 gives 1.2 * 2 = 2.4, which is cut to 2.0.
  return std::clamp(base * systemTextScale, 0.8, 2.0);
}

void TextSizeState::loadTextSize() {
  const auto stored = preferences_.get(kTextSizeKey);
  const auto size =
      stored && stored->is_string() ? textSizeFromName(stored->get<std::string>()) : std::nullopt;
  size_ = size.value_or(AppTextSize::Medium);
  notifier_.notify();
}

void TextSizeState::setTextSize(AppTextSize size) {
  if (size == size_) return;
  size_ = size;
  preferences_.set(kTextSizeKey, std::string(textSizeName(size)));
  notifier_.notify();
}

}  // namespace common
