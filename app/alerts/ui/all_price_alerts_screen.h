#pragma once
// Every price alert of the member across coins ("all-price-alerts"), one row each with its coin,
// in the monitor's order, or "No price alerts yet.". A changed alert's row shows it in place;
// rows are made only when alerts come, go or move, never for a price.

#include <functional>
#include <vector>

#include <gtkmm.h>

#include "alerts/price/price_alert_monitor.h"
#include "alerts/ui/price_alert_tile.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"

namespace alerts::ui {

class AllPriceAlertsScreen : public Gtk::Box {
 public:
  AllPriceAlertsScreen(common::ui::AppScope& scope, PriceAlertMonitor& monitor,
                       std::function<void()> onBack);
  // How many rows were made so far (for the tests and the measures).
  int rowsMade() const { return rowsMade_; }

 private:
  void rebuild();
  PriceAlertTile* makeRow(const PriceAlertRecord& alert);

  common::ui::AppScope& scope_;
  PriceAlertMonitor& monitor_;
  Gtk::Box rows_{Gtk::ORIENTATION_VERTICAL, 0};
  std::optional<std::vector<PriceAlertRecord>> shown_;
  std::vector<PriceAlertTile*> tiles_;  // managed by rows_, in the shown order
  int rowsMade_ = 0;
  common::Subscription changes_;
};

}  // namespace alerts::ui
