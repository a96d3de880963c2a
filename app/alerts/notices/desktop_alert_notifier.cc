/*
 * Shows alert notices through the desktop's notification service, connecting on the first notice
 * and queueing until the connection is there. Each notice then goes through send, which keeps one
 * request per key under way; the reply ties the server's id to the key and payload, so a later
 * notice can replace the earlier one and a tap can return its payload. Callbacks hold the shared
 * state weakly, so one that arrives after the notifier is gone does nothing.
 */
#include "alerts/notices/desktop_alert_notifier.h"

#include <map>
#include <utility>

#include <glib.h>

namespace alerts {

struct DesktopAlertNotifier::State {
  Tap tap;
  Connect connect;
  std::unique_ptr<platform::DesktopNotifier> desktop;
  bool connecting = false;
  std::vector<AlertNotice> queued;  // while the bus is looked up
  // Together with the map below it links keys and ids both ways; forget and the reply in send must
  // change the two in step.
  std::map<std::string, uint32_t, std::less<>> idOfKey;
  std::map<uint32_t, std::pair<std::string, std::string>> shown;  // id: key, payload
  // A key's notice on its way to the server, and the newest one of the key held back meanwhile:
  // sent at once it would not know the id to replace.
  std::map<std::string, std::optional<AlertNotice>> sending;
};

namespace {

using StatePtr = std::shared_ptr<DesktopAlertNotifier::State>;

void unavailable(const platform::Failure& failure) {
  g_message("Desktop notifications unavailable: %s", failure.message.c_str());
}

void forget(DesktopAlertNotifier::State& state, uint32_t id) {
  const auto it = state.shown.find(id);
  if (it == state.shown.end()) return;
  // The key is dropped only if it still points to this id. If the key has moved from 7 to 9,
  // forgetting 7 must leave the link to 9.
  if (const auto key = state.idOfKey.find(it->second.first);
      key != state.idOfKey.end() && key->second == id)
    state.idOfKey.erase(key);
  state.shown.erase(it);
}

void send(const StatePtr& state, const AlertNotice& notice) {
  // Only the newest waiting notice is kept: if B and then C arrive while A is under way, C is sent
  // and B is never shown.
  if (const auto it = state->sending.find(notice.key); it != state->sending.end()) {
    it->second = notice;
    return;
  }
  platform::Notification notification;
  notification.title = notice.title;
  notification.body = notice.body;
  notification.actions = {{"default", "Open"}};
  notification.suppressSound = true;
  if (const auto it = state->idOfKey.find(notice.key); it != state->idOfKey.end())
    notification.replacesId = it->second;
  // Creates an empty entry that marks the key as under way. It must come before notify, so that
  // even an immediate reply finds it.
  state->sending[notice.key];
  std::weak_ptr<DesktopAlertNotifier::State> weak = state;
  state->desktop->notify(notification, [weak, notice](platform::Result<uint32_t> shown) {
    const auto held = weak.lock();
    if (!held) return;
    auto next = std::move(held->sending[notice.key]);
    // The mark has to go before the held notice is sent below, or send would only hold it back
    // again.
    held->sending.erase(notice.key);
    if (shown) {
      // If the server gave a new id instead of reusing the old one, the old id is forgotten so
      // that its payload does not linger.
      if (const auto old = held->idOfKey.find(notice.key);
          old != held->idOfKey.end() && old->second != *shown)
        forget(*held, old->second);
      held->idOfKey[notice.key] = *shown;
      held->shown[*shown] = {notice.key, notice.payload};
    } else {
      unavailable(shown.error());
    }
    // Runs after a failure too. After a success the new id is already stored, so this notice
    // replaces the one just shown.
    if (next && held->desktop) send(held, *next);
  });
}

void attach(const StatePtr& state, std::unique_ptr<platform::DesktopNotifier> desktop) {
  state->desktop = std::move(desktop);
  // The state owns the desktop object that is given these listeners; a strong pointer in them
  // could keep both alive forever.
  std::weak_ptr<DesktopAlertNotifier::State> weak = state;
  state->desktop->setActionListener([weak](uint32_t id, const std::string&) {
    const auto held = weak.lock();
    if (!held) return;
    const auto it = held->shown.find(id);
    if (it == held->shown.end() || !held->tap) return;
    auto tap = held->tap;  // it may reach back into this notifier
    tap(it->second.second);
  });
  state->desktop->setClosedListener([weak](uint32_t id, uint32_t) {
    if (const auto held = weak.lock()) forget(*held, id);
  });
}

}  // namespace

DesktopAlertNotifier::DesktopAlertNotifier(Tap tap, Connect connect)
    : state_(std::make_shared<State>()) {
  state_->tap = std::move(tap);
  state_->connect =
      connect ? std::move(connect) : Connect(platform::DesktopNotifier::connectSessionBus);
}

DesktopAlertNotifier::~DesktopAlertNotifier() = default;

void DesktopAlertNotifier::show(const AlertNotice& notice) {
  if (state_->desktop) return send(state_, notice);
  state_->queued.push_back(notice);
  if (state_->connecting) return;
  // Set before connecting, because the callback clears it and may run at once.
  state_->connecting = true;
  std::weak_ptr<State> weak = state_;
  state_->connect([weak](Connected connected) {
    const auto held = weak.lock();
    if (!held) return;
    held->connecting = false;
    // The queue is emptied on failure too: its notices are dropped, and the next show tries to
    // connect again.
    auto queued = std::exchange(held->queued, {});
    if (!connected) return unavailable(connected.error());
    attach(held, std::move(*connected));
    for (const auto& notice : queued) send(held, notice);
  });
}

// A key has no id until the server's first reply, and loses it when that notification closes.
std::optional<uint32_t> DesktopAlertNotifier::shownId(std::string_view key) const {
  const auto it = state_->idOfKey.find(key);
  if (it == state_->idOfKey.end()) return std::nullopt;
  return it->second;
}

}  // namespace alerts
