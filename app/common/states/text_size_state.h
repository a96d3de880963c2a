#pragma once
// The text size the user chose (medium by default), stored under "text_size" by its name, and
// the one text scale factor the root applies to every text of the screen tree.

#include <optional>
#include <string_view>

#include "common/observable.h"

namespace platform {
class PreferenceStore;
}

namespace common {

enum class AppTextSize { Small, Medium, Large, ExtraLarge };

std::string_view textSizeName(AppTextSize size);  // "small", "medium", "large", "extraLarge"
std::optional<AppTextSize> textSizeFromName(std::string_view name);

enum class WindowSizeClass { Compact, Wide, Regular };

// Compact below 600 on the shorter side; wide from 1100 wide, at most 800 high, ratio >= 1.55.
WindowSizeClass windowSizeClass(double width, double height);

// The base factor of the size class and text size, times the system's own text scaling
// (1 when none), clamped to 0.8 .. 2.0. It replaces the system's scaling for the whole tree.
double appTextScale(AppTextSize size, double width, double height, double systemTextScale);

class TextSizeState {
 public:
  explicit TextSizeState(platform::PreferenceStore& preferences) : preferences_(preferences) {}
  TextSizeState(const TextSizeState&) = delete;
  TextSizeState& operator=(const TextSizeState&) = delete;

  AppTextSize size() const { return size_; }
  // Reads the stored size (medium when it names none) and notifies.
  void loadTextSize();
  // Stores and notifies only when the size changes.
  void setTextSize(AppTextSize size);

  [[nodiscard]] Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  platform::PreferenceStore& preferences_;
  AppTextSize size_ = AppTextSize::Medium;
  ChangeNotifier notifier_;
};

}  // namespace common
