#pragma once
// Offers the Market Confirmation card and its coin page to the home dashboard.

#include "core/ui/app_plugs.h"

namespace confirmation::ui {

void offerMarketConfirmationCards(core::ui::AppPlugs& plugs);

}  // namespace confirmation::ui
