#pragma once
// The Price / OI card's Historical Outcomes: one card per market action with its horizons in a
// table, the one that holds now outlined and marked; or, when the service sends the horizons of
// one action only, that action's horizons as boxes with the notice that applies. It scrolls
// upright and takes the focus, so the arrows, Page Up/Down, Home and End scroll it. Rebuilt from
// the card's answer; keeps no state of its own.

#include <gtkmm.h>

#include "analytics/price_oi/price_oi_analysis.h"
#include "common/ui/shell/app_scope.h"

namespace price_oi::ui {

// The placeholder when neither list holds anything.
Gtk::Widget* priceOiOutcomesView(common::ui::AppScope& scope, Gtk::Widget& styleFrom,
                                 const PriceOiAnalysis& answer);

}  // namespace price_oi::ui
