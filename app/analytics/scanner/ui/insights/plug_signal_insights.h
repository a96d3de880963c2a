#pragma once
// Adds the Scanner Signal Insights card to the card catalogue, for the dashboard's scanner
// workspace and its full-screen page.

#include "cards/ui/card_catalogue.h"

namespace scanner::ui {

void addSignalInsightsCard(cards::ui::CardCatalogue& catalogue);

}  // namespace scanner::ui
