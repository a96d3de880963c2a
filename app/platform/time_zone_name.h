#pragma once
// The app's way to ask the device for its IANA time-zone name ("Europe/Berlin"); the plugin
// answers "UTC" when the system names none. Callers still normalise the name they get.

#include <string>

#include "engine/messenger.h"
#include "platform/desktop/plugin_call.h"

namespace platform {

class TimeZoneName {
 public:
  static constexpr const char* kChannel = "vantyr/timezone";

  explicit TimeZoneName(engine::Messenger& messenger) : messenger_(messenger) {}

  void getLocalTimezone(Callback<std::string> done);

 private:
  engine::Messenger& messenger_;
};

}  // namespace platform
