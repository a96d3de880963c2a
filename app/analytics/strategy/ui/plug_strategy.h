#pragma once
// Lends the simulated trades' screens to the home dashboard's open-trades card, and adds the
// Strategic Opportunity Insights card to the card catalogue.

#include <functional>

#include "cards/ui/card_catalogue.h"
#include "common/generic_table_query.h"
#include "dashboard/ui/dashboard_screens.h"

namespace core::ui {
class AppPlugs;
}

namespace strategy::ui {

// What the plug offers; also for tests that host the dashboard without the plugs.
dashboard::ui::StrategyTradeScreens strategyTradeScreens();

// The strategy signals' card; `openTable` opens a server table as a page (none: its symbols open
// nothing).
void addStrategyCards(
    cards::ui::CardCatalogue& catalogue,
    std::function<void(common::ui::AppScope&, common::GenericTableQuery)> openTable);

void plugStrategy(core::ui::AppPlugs& plugs);

}  // namespace strategy::ui
