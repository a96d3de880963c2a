#pragma once
// Offers the alerts' screens to the home dashboard, and makes the run's one price-alert monitor,
// which the root starts and stops with the session and the dashboard, the Brief and the chart's
// bell read.

#include <functional>
#include <memory>
#include <optional>

#include "alerts/price/price_alert_monitor.h"
#include "alerts/ui/run_rsi_divergence_alerts.h"
#include "core/startup/root_session_follower.h"
#include "dashboard/ui/market_brief_hosting.h"

namespace core::ui {
class AppPlugs;
}

namespace alerts::ui {

// What the plug offers; also for tests that host the dashboard without the plugs.
dashboard::ui::AlertScreens alertScreens();

// The run's monitor, made the first time it is asked for once its connections exist (the
// session is made during the start-up, after the plugs), then kept for the run.
class RunPriceAlerts {
 public:
  using Connect = std::function<std::optional<PriceAlertConnections>()>;
  using Prepare = std::function<void(PriceAlertMonitor&)>;  // once, on the monitor just made

  explicit RunPriceAlerts(Connect connect, Prepare prepare = {});

  // None while the connections cannot be made yet.
  PriceAlertMonitor* monitor();

 private:
  Connect connect_;
  Prepare prepare_;
  std::unique_ptr<PriceAlertMonitor> monitor_;
};

// The root's control of the run's monitor: the monitors follow the session's key, the token stays
// with the session-bound client.
core::AlertMonitorControl alertMonitorControl(std::shared_ptr<RunPriceAlerts> run);
// Both monitors: the price monitor first, then the RSI-divergence one.
core::AlertMonitorControl alertMonitorControl(std::shared_ptr<RunPriceAlerts> run,
                                              std::shared_ptr<RunRsiDivergenceAlerts> rsi);

void plugAlerts(core::ui::AppPlugs& plugs);

}  // namespace alerts::ui
