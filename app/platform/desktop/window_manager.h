#pragma once
// The app's access to its window: intercepting the close request (the app then closes its
// server session and destroys the window itself), focus, title, and the window's events
// ("close", "focus", "blur", "minimize", "restore", "maximize", "unmaximize", ...).

#include <functional>
#include <memory>
#include <string>

#include "engine/messenger.h"
#include "platform/desktop/plugin_call.h"

namespace platform {

class WindowManager {
 public:
  static constexpr const char* kChannel = "vantyr/window_manager";
  using EventListener = std::function<void(const std::string& event)>;

  explicit WindowManager(engine::Messenger& messenger) : messenger_(messenger) {}

  void ensureInitialized(Callback<void> done);
  // While on, a close request of the window becomes the event "close" and the window stays.
  void setPreventClose(bool value, Callback<void> done);
  void isPreventClose(Callback<bool> done);
  // Answers after the window is gone.
  void destroy(Callback<void> done);
  void focus(Callback<void> done);
  void setTitle(std::string title, Callback<void> done);

  // The one listener of the window's events (replaces an earlier one; empty removes it). It
  // is not called after this object is gone.
  void setEventListener(EventListener listener);

 private:
  engine::Messenger& messenger_;
  std::shared_ptr<EventListener> listener_;  // shared with the channel's listener, weakly
};

}  // namespace platform
