#pragma once
// One coin's price alerts ("price-alerts:<coin>"): its live price, a target typed, stepped or
// slid within 10 % with the direction it implies, a warning past 10 %, what blocks it (the
// per-coin limit, the current price, an enabled alert at that price), the frequency, Create, the
// coin's alerts to edit, switch or delete, and its RSI-divergence card. The coin's price is
// watched while the screen stands.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "alerts/divergence/rsi_divergence_alert_monitor.h"
#include "alerts/price/price_alert_form.h"
#include "cards/ui/busy_indicator.h"
#include "common/lifetime_token.h"
#include "common/observable.h"
#include "common/ui/shell/app_scope.h"

namespace alerts::ui {

struct PriceAlertsScreenLinks {
  PriceAlertMonitor* monitor = nullptr;
  RsiDivergenceAlertMonitor* rsi = nullptr;  // none: no divergence card
  std::function<void()> openAllAlerts;
  std::function<void()> back;
};

class PriceAlertsScreen : public Gtk::Box {
 public:
  PriceAlertsScreen(common::ui::AppScope& scope, std::string coin,
                    std::optional<double> openingPrice, PriceAlertsScreenLinks links);

  std::optional<double> currentPrice() const;
  std::optional<double> typedPrice() const;
  bool rising() const { return rising_; }
  PriceAlertFrequency frequency() const { return frequency_; }

  // What the controls do (also for the keyboard's and the tests' way in).
  void setPriceInput(double price, bool fromSlider = false);
  void step(int direction);
  void slideTo(int percent);
  void pickFrequency();
  void submit();
  void confirmDeleteAll();
  void edit(const PriceAlertRecord& alert);

 private:
  void monitorChanged();
  void refresh(bool fromSlider = false);
  void rebuildRows();

  common::ui::AppScope& scope_;
  std::string coin_;
  std::optional<double> openingPrice_;
  PriceAlertsScreenLinks links_;
  PriceWatch watch_;
  bool rising_ = true;
  PriceAlertFrequency frequency_ = PriceAlertFrequency::once;
  bool busy_ = false;
  bool sliding_ = false;

  Gtk::Label current_, directionText_, farAway_, problem_, frequencyLabel_;
  Gtk::Image directionIcon_;
  Gtk::Entry price_;
  Gtk::Scale slider_;
  Gtk::Button* frequencyButton_ = nullptr;
  Gtk::Button create_;
  cards::ui::BusyIndicator spinner_;
  Gtk::Button deleteAll_;
  Gtk::Box rows_{Gtk::ORIENTATION_VERTICAL, 0};
  Gtk::ScrolledWindow scroller_;
  std::optional<std::vector<PriceAlertRecord>> shownRows_;
  common::Subscription changes_;
  common::LifetimeToken lifetime_;
};

}  // namespace alerts::ui
