#pragma once
// "Lifecycle alerts": the switch, the stages to be alerted on entering, the per-coin cooldown,
// and the actions "Alert history" (opened over this dialog), "Cancel" and "Save". A save writes
// the stored settings into the card, closes the dialog and says so on the card's screen; a
// failed one keeps the dialog and the member's choices.

#include <memory>

#include "analytics/trend/trend_tracker_card.h"
#include "common/ui/shell/app_scope.h"

namespace trend::ui {

// The dialog's root is keyed "trend-tracker-alerts-dialog".
void openLifecycleAlertsDialog(common::ui::AppScope& scope,
                               const std::shared_ptr<TrendTrackerCard>& card);

}  // namespace trend::ui
