#pragma once
// Offers the Market Brief card to the home dashboard's overview.

#include "dashboard/ui/market_brief_hosting.h"

namespace core::ui {
class AppPlugs;
}

namespace confirmation::ui {

// The factory the plug offers.
dashboard::ui::MarketBriefCards marketBriefCards();
void plugMarketBrief(core::ui::AppPlugs& plugs);

}  // namespace confirmation::ui
