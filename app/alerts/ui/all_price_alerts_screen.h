#pragma once
// Every price alert of the member across coins ("all-price-alerts"), one row each with its coin,
// in the monitor's order, or "No price alerts yet.". The rows are made again only when the
// alerts change, never for a price.

#include <functional>
#include <vector>

#include <gtkmm.h>

#include "alerts/price_alert_monitor.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"

namespace alerts::ui {

class AllPriceAlertsScreen : public Gtk::Box {
 public:
  AllPriceAlertsScreen(common::ui::AppScope& scope, PriceAlertMonitor& monitor,
                       std::function<void()> onBack);
  // How many times the rows were made (for the measures).
  int builds() const { return builds_; }

 private:
  void rebuild();

  common::ui::AppScope& scope_;
  PriceAlertMonitor& monitor_;
  Gtk::Box rows_{Gtk::ORIENTATION_VERTICAL, 0};
  std::optional<std::vector<PriceAlertRecord>> shown_;
  int builds_ = 0;
  common::Subscription changes_;
};

}  // namespace alerts::ui
