#pragma once
// Desktop notifications through the desktop's notification server
// (org.freedesktop.Notifications on the session bus), and the clicks on them. Main thread only:
// every answer and signal arrives on the main loop.

#include <gio/gio.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/failure.h"

namespace platform {

namespace detail {
struct NotifierState;
}

struct Notification {
  std::string appName;
  std::string title;  // plain text
  std::string body;   // plain text; escaped, as servers may render markup
  std::optional<std::string> iconName;
  // (key, label); the key "default" is the click on the notification itself.
  std::vector<std::pair<std::string, std::string>> actions;
  int32_t timeoutMs = -1;      // -1: the server's default, 0: until dismissed
  uint32_t replacesId = 0;     // an id this notifier got back, to replace that notification
  bool suppressSound = false;  // the app plays its own sound
};

class DesktopNotifier {
 public:
  using ActionListener = std::function<void(uint32_t id, std::string actionKey)>;
  using ClosedListener = std::function<void(uint32_t id, uint32_t reason)>;

  // Uses `connection` (a session bus connection; tests pass a private bus), keeping a reference.
  explicit DesktopNotifier(GDBusConnection* connection);
  // Looks the session bus up without blocking; a failure when there is none.
  static void connectSessionBus(std::function<void(Result<std::unique_ptr<DesktopNotifier>>)> done);
  // Nothing is delivered after this: answers still on their way are dropped.
  ~DesktopNotifier();

  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  // Shows the notification; `done` gets the server's id, or why it was not shown.
  void notify(const Notification& notification, std::function<void(Result<uint32_t>)> done);
  // Withdraws a notification; one already gone is no error.
  void close(uint32_t id);

  // Clicks on this notifier's notifications, as told by the current owner of the server name.
  void setActionListener(ActionListener listener);
  // Reasons: 1 expired, 2 dismissed by the user, 3 closed by a call, 4 other.
  void setClosedListener(ClosedListener listener);

 private:
  std::shared_ptr<detail::NotifierState> state_;  // shared with the D-Bus callbacks
  GDBusConnection* connection_;
  guint nameWatch_ = 0;
  guint signalSubscription_ = 0;
};

}  // namespace platform
