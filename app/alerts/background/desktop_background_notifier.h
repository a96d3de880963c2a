#pragma once
// The service's notices on the desktop's notification server: a notifier made for each notice,
// with no click handler (no screen waits for a click). While a key's notice is shown its id
// goes out as the one to replace, so one key shows one notification; a notice may sound unless
// told otherwise.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "alerts/background/data_sync_connections.h"
#include "platform/desktop/desktop_notifier.h"

namespace alerts::background {

class DesktopBackgroundNotifier final : public BackgroundNotifier {
 public:
  using Connected = platform::Result<std::unique_ptr<platform::DesktopNotifier>>;
  using Connect = std::function<void(std::function<void(Connected)>)>;

  // On the session bus unless `connect` says otherwise.
  explicit DesktopBackgroundNotifier(std::string appName, Connect connect = {});
  void show(const AlertNotice& notice, bool sound) override;
  // The server's id of the key's last notice.
  std::optional<uint32_t> shownId(std::string_view key) const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace alerts::background
