#pragma once
// Offers the Market Confirmation card and its coin page to the home dashboard.

#include "core/ui/app_plugs.h"
#include "dashboard/ui/dashboard_run.h"

namespace confirmation::ui {

// The factories the dashboard builds the card and the page with.
dashboard::ui::ConfirmationCards marketConfirmationCards();
void offerMarketConfirmationCards(core::ui::AppPlugs& plugs);

}  // namespace confirmation::ui
