/*
 * Words the desktop notice of a price alert that has triggered and shows it. Showing records the
 * trigger with the monitor first, then builds the notice and passes it to the notifier if there is
 * one. Without a notifier the trigger is still recorded, but no text is made.
 */
#include "alerts/notices/alert_notifications.h"

#include "common/text_utilities.h"
#include "common/values/number_formats.h"

namespace alerts {

AlertNotice priceAlertNotice(const PriceAlertRecord& alert, double price, int triggerCount,
                             texts::Language language) {
  // A server's symbol is cut so a notice stays readable.
  const auto pair = common::cutToCodePoints(alert.symbol, 32) + "/USDT";
  const auto target = values::formatPrice(priceAlertTargetValue(alert).value_or(0));
  const auto now = values::formatPrice(price);
  // The direction changes only the verb; the target and the current price stand in the same order
  // either way.
  const bool up = alert.rising();
  AlertNotice notice;
  // The trigger count is passed along with the id, and the notifier uses the resulting key to
  // decide whether a notice replaces an earlier one.
  notice.key = priceAlertKey(alert.id, triggerCount);
  // The symbol goes in whole here, unlike in the visible text.
  notice.payload = priceAlertPayload(alert.id, triggerCount, alert.symbol);
  // A language without a case of its own would give a notice with key and payload but no title or
  // body.
  switch (language) {
    case texts::Language::Malay:
      notice.title = "Makluman harga " + pair;
      notice.body =
          pair + (up ? " telah naik ke " : " telah turun ke ") + target + " (kini " + now + ")";
      break;
    case texts::Language::SimplifiedChinese:
      notice.title = pair + " 价格提醒";
      notice.body = pair + (up ? " 已涨到 " : " 已跌到 ") + target + "（现价 " + now + "）";
      break;
    case texts::Language::TraditionalChinese:
      notice.title = pair + " 價格提醒";
      notice.body = pair + (up ? " 已漲到 " : " 已跌到 ") + target + "（現價 " + now + "）";
      break;
    case texts::Language::English:
      notice.title = pair + " price alert";
      notice.body =
          pair + (up ? " has risen to " : " has fallen to ") + target + " (now " + now + ")";
      break;
  }
  return notice;
}

void showPriceAlertNotification(PriceAlertMonitor& monitor, AlertNotifier* notifier,
                                texts::Language language, const PriceAlertRecord& alert,
                                double price, int triggerCount) {
  monitor.recordPriceAlertTrigger(alert, triggerCount, true, price);
  if (notifier) notifier->show(priceAlertNotice(alert, price, triggerCount, language));
}

}  // namespace alerts
