#pragma once
// Adds the Scanner Signals card to the card catalogue, for the dashboard's scanner workspace and
// its full-screen page.

#include "cards/ui/card_catalogue.h"

namespace scanner::ui {

void addScannerSignalsCard(cards::ui::CardCatalogue& catalogue);

}  // namespace scanner::ui
