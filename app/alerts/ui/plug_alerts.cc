#include "alerts/ui/plug_alerts.h"

#include "alerts/alert_notifications.h"
#include "alerts/ui/recent_alerts_screen.h"
#include "common/states/locale_state.h"
#include "common/ui/shell/app_scope.h"
#include "core/session/session_state.h"
#include "core/startup/app_runtime.h"
#include "core/ui/app_plugs.h"
#include "platform/desktop/desktop_notifier.h"

#include <glib.h>

namespace alerts::ui {

dashboard::ui::AlertScreens alertScreens() {
  dashboard::ui::AlertScreens screens;
  screens.recentAlerts = [](common::ui::AppScope& scope, int minutes, std::function<void()> back) {
    return std::make_unique<RecentAlertsScreen>(common::ui::localizationsOf(scope), minutes,
                                                std::move(back));
  };
  return screens;
}

RunPriceAlerts::RunPriceAlerts(Connect connect, Prepare prepare)
    : connect_(std::move(connect)), prepare_(std::move(prepare)) {}

PriceAlertMonitor* RunPriceAlerts::monitor() {
  if (monitor_) return monitor_.get();
  auto connections = connect_ ? connect_() : std::nullopt;
  if (!connections) return nullptr;
  monitor_ = std::make_unique<PriceAlertMonitor>(std::move(*connections));
  if (prepare_) prepare_(*monitor_);
  return monitor_.get();
}

core::AlertMonitorControl alertMonitorControl(std::shared_ptr<RunPriceAlerts> run) {
  core::AlertMonitorControl control;
  control.priceMonitorToken = [run]() -> std::optional<std::string> {
    auto* monitor = run->monitor();
    return monitor ? monitor->token() : std::nullopt;
  };
  control.reset = [run] {
    if (auto* monitor = run->monitor()) monitor->reset();
  };
  control.start = [run](const std::string& token) {
    if (auto* monitor = run->monitor()) monitor->start(token);
  };
  return control;
}

namespace {

// The desktop's notification server, reached with the first notice; a failure is logged and the
// next notice tries again, while the monitor goes on.
class DesktopAlerts final : public AlertNotifier {
 public:
  void show(const AlertNotice& notice) override {
    if (desktop_) {
      desktop_->show(notice);
      return;
    }
    platform::DesktopNotifier::connectSessionBus(
        [weak = std::weak_ptr<bool>(alive_), this, notice](auto connected) {
          if (weak.expired()) return;
          if (!connected) {
            g_message("Desktop notifications unavailable: %s", connected.error().message.c_str());
            return;
          }
          if (!desktop_)
            desktop_ = std::make_unique<DesktopAlertNotifier>(
                std::shared_ptr<platform::DesktopNotifier>(std::move(*connected)));
          desktop_->show(notice);
        });
  }

 private:
  std::unique_ptr<DesktopAlertNotifier> desktop_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

void plugAlerts(core::ui::AppPlugs& plugs) {
  plugs.offer<dashboard::ui::AlertScreens>() = alertScreens();
  // A weak hold: the monitor may outlive the run.
  const auto runtime = core::ui::runtimeOnceMade(plugs);
  auto& seams = plugs.options().seams;
  auto connect = [runtime]() -> std::optional<PriceAlertConnections> {
    auto made = runtime->lock();
    if (!made || !made->session || !made->clock) return std::nullopt;
    return PriceAlertConnections{made->clock, core::SessionApi(*made->session),
                                 market_data::MarketDataContext::shared()};
  };
  auto desktop = std::make_shared<DesktopAlerts>();
  auto prepare = [runtime, desktop](PriceAlertMonitor& monitor) {
    monitor.setTriggerHook(
        [runtime, desktop, &monitor](const PriceAlertRecord& alert, double price, int count) {
          auto made = runtime->lock();
          const auto language =
              made && made->locale ? made->locale->localizations().language() : texts::Language{};
          showPriceAlertNotification(monitor, desktop.get(), language, alert, price, count);
        });
  };
  auto run = std::make_shared<RunPriceAlerts>(std::move(connect), std::move(prepare));
  seams.alertMonitors = alertMonitorControl(run);
  plugs.offer<dashboard::ui::AlertScreens>().priceMonitor = [run] { return run->monitor(); };
}

}  // namespace alerts::ui
