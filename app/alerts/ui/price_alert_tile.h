#pragma once
// One price alert as a row ("price-alert:<id>"): the direction's icon, "Price rises to" or
// "Price falls to" and the target (with "BTC/USDT · " in front when the coin is shown), the
// frequency and how often it fired, its switch and its delete button. The switch follows the
// monitor's list: it moves only when the service's record arrives. A row holds no state of its
// own; its lists rebuild it from the monitor.

#include <functional>

#include <gtkmm.h>

#include "alerts/price/price_alert_monitor.h"
#include "common/ui/shell/app_scope.h"

namespace alerts::ui {

// "Every time · Fired 3×": the frequency's label, then the count once it fired.
std::string priceAlertSubtitle(const PriceAlertRecord& alert, texts::Language language);
std::string priceAlertTitle(const PriceAlertRecord& alert, bool withSymbol,
                            texts::Language language);

// Shows "Could not save the alert. Please try again." for 4 s.
void showAlertNotSaved(common::ui::AppScope& scope);

class PriceAlertTile : public Gtk::EventBox {
 public:
  using Tap = std::function<void(const PriceAlertRecord&)>;
  PriceAlertTile(common::ui::AppScope& scope, PriceAlertMonitor& monitor, PriceAlertRecord alert,
                 bool withSymbol, Tap onTap = {});

  // Shows the alert of the same id as it now stands, in place.
  void show(const PriceAlertRecord& alert);
  int id() const { return alert_.id; }

 private:
  bool switched(bool on);

  common::ui::AppScope& scope_;
  PriceAlertMonitor& monitor_;
  PriceAlertRecord alert_;
  bool withSymbol_;
  Gtk::Image icon_;
  Gtk::Label title_, subtitle_;
  Gtk::Switch switch_;
  bool settling_ = false;  // the switch put back to the record
};

}  // namespace alerts::ui
