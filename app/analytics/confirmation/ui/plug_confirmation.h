#pragma once
// Connects the market confirmation cards (Market Confirmation, Market Pulse, Source Agreement,
// Market Brief) to the home dashboard: the first three through the card catalogue.

#include "cards/ui/card_catalogue.h"

namespace core::ui {
class AppPlugs;
}

namespace confirmation::ui {

void addConfirmationCards(cards::ui::CardCatalogue& catalogue);
void plugConfirmation(core::ui::AppPlugs& plugs);

}  // namespace confirmation::ui
