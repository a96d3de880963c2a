#pragma once
// Adds the Market Pulse card to the card catalogue: the home dashboard's Market Pulse workspace
// and its full-screen page make it from there.

#include "cards/ui/card_catalogue.h"

namespace confirmation::ui {

void addMarketPulseCard(cards::ui::CardCatalogue& catalogue);

}  // namespace confirmation::ui
