#pragma once
// Offers the Trend Tracker card (through the card catalogue) and the server tables (with a row's
// details) to the home dashboard.

#include "cards/ui/card_catalogue.h"

namespace core::ui {
class AppPlugs;
}

namespace trend::ui {

void addTrendCards(cards::ui::CardCatalogue& catalogue);
void plugTrend(core::ui::AppPlugs& plugs);

}  // namespace trend::ui
