#pragma once
// Alert notices on the desktop's notification server, without its sound (the app plays its own).
// The server gives the ids: while a key's notice is shown its id goes out as the one to replace,
// so one key shows one notification. A server that cannot be reached is logged and asked again
// with the next notice; a click hands the clicked notice's payload to the tap.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "alerts/notices/alert_notifications.h"
#include "platform/desktop/desktop_notifier.h"

namespace alerts {

class DesktopAlertNotifier final : public AlertNotifier {
 public:
  using Tap = std::function<void(const std::string& payload)>;
  using Connected = platform::Result<std::unique_ptr<platform::DesktopNotifier>>;
  using Connect = std::function<void(std::function<void(Connected)>)>;

  // On the session bus unless `connect` says otherwise.
  explicit DesktopAlertNotifier(Tap tap = {}, Connect connect = {});
  ~DesktopAlertNotifier() override;
  DesktopAlertNotifier(const DesktopAlertNotifier&) = delete;
  DesktopAlertNotifier& operator=(const DesktopAlertNotifier&) = delete;

  void show(const AlertNotice& notice) override;
  // The server's id of the key's notice while it is shown.
  std::optional<uint32_t> shownId(std::string_view key) const;

  struct State;

 private:
  std::shared_ptr<State> state_;  // shared with the bus callbacks
};

}  // namespace alerts
