#pragma once
// Offers the Market Brief card to the home dashboard's overview.

#include "core/ui/app_plugs.h"
#include "dashboard/ui/market_brief_hosting.h"

namespace confirmation::ui {

// The factory the plug offers.
dashboard::ui::MarketBriefCards marketBriefCards();
void plugMarketBrief(core::ui::AppPlugs& plugs);

}  // namespace confirmation::ui
