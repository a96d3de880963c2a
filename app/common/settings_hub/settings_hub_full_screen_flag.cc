/*
 * Keeps one process-wide switch value, read from the preferences on the first load and written
 * back on each set.
 */
#include "common/settings_hub/settings_hub_full_screen_flag.h"

#include "platform/storage/preference_store.h"

namespace common::settings_hub {

MyChartFullScreenFlag& MyChartFullScreenFlag::instance() {
  static MyChartFullScreenFlag flag;
  return flag;
}

void MyChartFullScreenFlag::load(const platform::PreferenceStore& preferences) {
  // A set before the first load wins, as it marks the flag loaded.
  if (loaded_) return;
  const auto stored = preferences.get(kMyChartFullScreenKey);
  // A stored non-boolean, even the text "false", counts as true.
  value_ = stored && stored->is_boolean() ? stored->get<bool>() : true;
  loaded_ = true;
  notifier_.notify();
}

void MyChartFullScreenFlag::set(bool value, platform::PreferenceStore* preferences) {
  value_ = value;
  loaded_ = true;
  notifier_.notify();
  if (preferences) preferences->set(kMyChartFullScreenKey, value);  // the writer logs a failure
}

}  // namespace common::settings_hub
