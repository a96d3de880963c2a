#pragma once
// The app's way to bring its window to the front (restoring it when minimised), e.g. when a
// desktop notification is clicked.

#include "engine/messenger.h"
#include "platform/desktop/plugin_call.h"

namespace platform {

class WindowToFront {
 public:
  static constexpr const char* kChannel = "vantyr/window_to_front";

  explicit WindowToFront(engine::Messenger& messenger) : messenger_(messenger) {}

  void activate(Callback<void> done);

 private:
  engine::Messenger& messenger_;
};

}  // namespace platform
