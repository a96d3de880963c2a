#pragma once
// Adds the Market Confirmation card to the card catalogue: inline on the home dashboard's Market
// Confirmation workspace, on its full-screen page, and as the page of one coin.

#include "cards/ui/card_catalogue.h"

namespace confirmation::ui {

void addMarketConfirmationCard(cards::ui::CardCatalogue& catalogue);

}  // namespace confirmation::ui
