#pragma once
// The run's one alert sound service, made the first time it is asked for once the runtime and
// the platform are in; its alarm flag is the app's.

#include <functional>
#include <memory>
#include <optional>

#include "alerts/sounds/alert_sound_service.h"

namespace alerts::ui {

class RunAlertSounds {
 public:
  using Connect = std::function<std::optional<AlertSoundConnections>()>;

  explicit RunAlertSounds(Connect connect) : connect_(std::move(connect)) {}

  // None while the connections cannot be made yet.
  AlertSoundService* service() {
    if (service_) return service_.get();
    auto connections = connect_ ? connect_() : std::nullopt;
    if (!connections) return nullptr;
    service_ = std::make_unique<AlertSoundService>(std::move(*connections));
    return service_.get();
  }

 private:
  Connect connect_;
  std::unique_ptr<AlertSoundService> service_;
};

}  // namespace alerts::ui
