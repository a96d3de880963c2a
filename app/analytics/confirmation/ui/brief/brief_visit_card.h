#pragma once
// "Since your last visit": the member's price alerts that fired since then and the service's
// alerts, at most four rows, with the count of everything new and "See all" into the Recent
// Alerts screen on a window that covers the visit. Stateless: the Brief makes it anew at each
// build. Element key "market-brief-since".

#include <functional>
#include <span>
#include <string>

#include <gtkmm.h>
#include <nlohmann/json.hpp>

#include "alerts/price/price_alert_monitor.h"
#include "analytics/confirmation/brief/brief_visit_rules.h"
#include "common/texts/language.h"

namespace confirmation::ui {

struct SinceVisitInputs {
  BriefTime lastVisit;
  BriefTime now;
  std::span<const nlohmann::json> alertsSince;
  std::span<const alerts::PriceAlertRecord> priceAlerts;
  std::string timeZone;
};

// Managed. `openAlerts` gets the window in minutes.
Gtk::Widget* sinceLastVisitCard(texts::Language language, const SinceVisitInputs& inputs,
                                std::function<void(int minutes)> openAlerts);

}  // namespace confirmation::ui
