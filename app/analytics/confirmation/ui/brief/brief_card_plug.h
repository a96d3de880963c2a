#pragma once
// Offers the Market Brief card to the home dashboard's overview.

namespace core::ui {
class AppPlugs;
}
namespace dashboard::ui {
struct MarketBriefCards;
}

namespace confirmation::ui {

// The factory the plug offers.
dashboard::ui::MarketBriefCards marketBriefCards();
void plugMarketBrief(core::ui::AppPlugs& plugs);

}  // namespace confirmation::ui
