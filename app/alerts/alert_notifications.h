#pragma once
// How an alert trigger reaches the member's desktop: the notice's plain-text title and body in
// the member's language, and the notifier that shows it. One key shows one notification: a
// second notice of the same key replaces the first.

#include <map>
#include <memory>
#include <string>

#include "alerts/price_alert_monitor.h"
#include "common/texts/language.h"
#include "platform/desktop/desktop_notifier.h"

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

// On the desktop's notification server, without its sound (the app plays its own).
class DesktopAlertNotifier final : public AlertNotifier {
 public:
  explicit DesktopAlertNotifier(std::shared_ptr<platform::DesktopNotifier> desktop);
  void show(const AlertNotice& notice) override;

 private:
  std::shared_ptr<platform::DesktopNotifier> desktop_;
  std::shared_ptr<std::map<std::string, uint32_t>> ids_;  // by key, as the server gave them
};

}  // namespace alerts
