/*
 * Handles each notice in two asynchronous steps, connecting and then notifying, and remembers the
 * id the server returns under the notice's key. The next notice with that key sends this id back
 * as the one to replace. Both answers reach the shared State through a weak pointer, so one that
 * arrives after the notifier is gone does nothing.
 */
#include "alerts/background/desktop_background_notifier.h"

#include <utility>

#include "alerts/notices/alert_notifications.h"
#include "common/debug_log.h"

namespace alerts::background {

struct DesktopBackgroundNotifier::State {
  std::string appName;
  Connect connect;
  std::map<std::string, uint32_t, std::less<>> idOfKey;
};

DesktopBackgroundNotifier::DesktopBackgroundNotifier(std::string appName, Connect connect)
    : state_(std::make_shared<State>()) {
  state_->appName = std::move(appName);
  state_->connect =
      connect ? std::move(connect) : Connect(platform::DesktopNotifier::connectSessionBus);
}

void DesktopBackgroundNotifier::show(const AlertNotice& notice, bool sound) {
  std::weak_ptr<State> weak = state_;
  state_->connect([weak, notice, sound](Connected connected) {
    const auto state = weak.lock();
    if (!state) return;
    if (!connected) {
      common::logDebug("Desktop notifications unavailable: " + connected.error().message);
      return;
    }
    platform::Notification notification;
    notification.appName = state->appName;
    notification.title = notice.title;
    notification.body = notice.body;
    notification.suppressSound = !sound;
    // Looked up only once connected, so an id stored in the meantime still counts.
    if (const auto it = state->idOfKey.find(notice.key); it != state->idOfKey.end())
      notification.replacesId = it->second;
    // The notifier lives until the server has answered, then goes with its call.
    std::shared_ptr<platform::DesktopNotifier> desktop = std::move(*connected);
    desktop->notify(notification, [weak, desktop, key = notice.key](platform::Result<uint32_t> id) {
      const auto state = weak.lock();
      if (!state) return;
      if (!id) {
        common::logDebug("Desktop notifications unavailable: " + id.error().message);
        return;
      }
      // A failed notify never gets here, so the previous id stays for the key's next notice.
      state->idOfKey[key] = *id;
    });
  });
}

// Empty until the server has accepted a notice of this key.
std::optional<uint32_t> DesktopBackgroundNotifier::shownId(std::string_view key) const {
  const auto it = state_->idOfKey.find(key);
  if (it == state_->idOfKey.end()) return std::nullopt;
  return it->second;
}

}  // namespace alerts::background
