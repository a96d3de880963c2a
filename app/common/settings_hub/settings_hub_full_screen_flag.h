#pragma once
// MyChartFullScreenFlag: whether tapping My Chart on a narrow window opens it full screen. One
// per process, read once from the preference "my_chart_open_full_screen_on_phone" (true when it
// is missing or unreadable) and written by the settings hub's switch.

#include "common/observable.h"

namespace platform {
class PreferenceStore;
}

namespace common::settings_hub {

inline constexpr char kMyChartFullScreenKey[] = "my_chart_open_full_screen_on_phone";

class MyChartFullScreenFlag {
 public:
  static MyChartFullScreenFlag& instance();

  bool value() const { return value_; }
  bool loaded() const { return loaded_; }
  // Does nothing once loaded.
  void load(const platform::PreferenceStore& preferences);
  // Sets the value, marks it loaded, notifies, then stores it.
  void set(bool value, platform::PreferenceStore* preferences);
  // Back to unread and true (for tests of the state before the load); nobody is told.
  void forget() {
    value_ = true;
    loaded_ = false;
  }

  [[nodiscard]] Subscription observe(std::function<void()> listener) {
    return notifier_.observe(std::move(listener));
  }

 private:
  bool value_ = true;
  bool loaded_ = false;
  ChangeNotifier notifier_;
};

}  // namespace common::settings_hub
