#pragma once
// How an alert trigger reaches the member's desktop: the notice's plain-text title and body in
// the member's language, and what shows it (desktop_alert_notifier.h on the desktop). One key
// shows one notification: a second notice of the same key replaces the first.

#include <string>

#include "alerts/price/price_alert_monitor.h"
#include "common/texts/language.h"

namespace alerts {

struct AlertNotice {
  std::string key;
  std::string title;  // plain text
  std::string body;   // plain text
  std::string payload;
};

class AlertNotifier {
 public:
  virtual ~AlertNotifier() = default;
  virtual void show(const AlertNotice& notice) = 0;
};

// The pair ("BTC/USDT"), the target and the price as prices look everywhere.
AlertNotice priceAlertNotice(const PriceAlertRecord& alert, double price, int triggerCount,
                             texts::Language language);

// Lists the trigger as live, then shows its notice when there is a notifier.
void showPriceAlertNotification(PriceAlertMonitor& monitor, AlertNotifier* notifier,
                                texts::Language language, const PriceAlertRecord& alert,
                                double price, int triggerCount);

}  // namespace alerts
