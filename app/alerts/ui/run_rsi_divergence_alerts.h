#pragma once
// The run's one RSI-divergence monitor, made like the price monitor the first time it is asked
// for once its connections exist, then kept for the run; the root starts and resets it with the
// price monitor.

#include <functional>
#include <memory>
#include <optional>

#include "alerts/divergence/rsi_divergence_alert_monitor.h"

namespace alerts::ui {

class RunRsiDivergenceAlerts {
 public:
  using Connect = std::function<std::optional<RsiDivergenceConnections>()>;
  using Prepare = std::function<void(RsiDivergenceAlertMonitor&)>;  // once, on the monitor made

  explicit RunRsiDivergenceAlerts(Connect connect, Prepare prepare = {})
      : connect_(std::move(connect)), prepare_(std::move(prepare)) {}

  // None while the connections cannot be made yet.
  RsiDivergenceAlertMonitor* monitor() {
    if (monitor_) return monitor_.get();
    auto connections = connect_ ? connect_() : std::nullopt;
    if (!connections) return nullptr;
    monitor_ = std::make_unique<RsiDivergenceAlertMonitor>(std::move(*connections));
    if (prepare_) prepare_(*monitor_);
    return monitor_.get();
  }

 private:
  Connect connect_;
  Prepare prepare_;
  std::unique_ptr<RsiDivergenceAlertMonitor> monitor_;
};

}  // namespace alerts::ui
