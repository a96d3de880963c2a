/*
 * Compares each enabled alert with its symbol's current price and lists what should follow,
 * changing no alert itself; alerts in flight, without a price or without a target are passed over.
 */
#include "alerts/price/price_alert_check.h"

namespace alerts {

std::vector<PriceAlertStep> priceAlertSteps(std::span<const PriceAlertRecord> alerts,
                                            const TickerPrices& prices,
                                            const std::set<int>& inFlight) {
  std::vector<PriceAlertStep> steps;
  for (const auto& alert : alerts) {
    if (!alert.enabled || inFlight.contains(alert.id)) continue;
    const auto price = prices.find(normalizeAlertSymbol(alert.symbol));
    if (price == prices.end()) continue;
    const auto target = priceAlertTargetValue(alert);
    if (!target) continue;
    const bool reached = priceAlertReached(alert.rising(), price->second, *target);
    // While the price stays at the target, a disarmed alert gives no step; it must first leave the
    // target to be rearmed.
    if (alert.armed && reached)
      steps.push_back({PriceAlertStep::Kind::report, alert.id, price->second});
    else if (!alert.armed && !reached && alert.frequency == PriceAlertFrequency::everyTime)
      steps.push_back({PriceAlertStep::Kind::rearm, alert.id, price->second});
  }
  return steps;
}

}  // namespace alerts
