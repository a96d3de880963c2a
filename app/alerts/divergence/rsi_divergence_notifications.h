#pragma once
// The desktop notice of an RSI divergence the service allowed to notify, in the member's
// language: the pair and timeframe, the kind in words, and whether the candle is still open.

#include <cstdint>

#include "alerts/divergence/rsi_divergence_alert_monitor.h"
#include "alerts/notices/alert_notifications.h"

namespace alerts {

AlertNotice rsiDivergenceNotice(const RsiDivergenceAlertRecord& alert, bool up,
                                std::int64_t signalMs, bool early, texts::Language language);

// Lists the trigger as live, then shows its notice when there is a notifier.
void showRsiDivergenceNotification(RsiDivergenceAlertMonitor& monitor, AlertNotifier* notifier,
                                   texts::Language language, const RsiDivergenceAlertRecord& alert,
                                   bool up, std::int64_t signalMs, bool early);

}  // namespace alerts
