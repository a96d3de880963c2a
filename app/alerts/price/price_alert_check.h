#pragma once
// What one price check asks of the service: for each enabled alert not already under way whose
// coin has a price, a trigger report when an armed alert's price has reached its target, or a
// rearm when a fired every-time alert's price has moved back. Fired once and daily alerts wait
// for the service to arm them again. An alert whose target is no number is left out alone.

#include <set>
#include <span>
#include <vector>

#include "alerts/price/alert_price_source.h"
#include "alerts/price/price_alert_record.h"

namespace alerts {

struct PriceAlertStep {
  enum class Kind { report, rearm };
  Kind kind = Kind::report;
  int id = 0;
  double price = 0;
  bool operator==(const PriceAlertStep&) const = default;
};

// In list order.
std::vector<PriceAlertStep> priceAlertSteps(std::span<const PriceAlertRecord> alerts,
                                            const TickerPrices& prices,
                                            const std::set<int>& inFlight);

}  // namespace alerts
