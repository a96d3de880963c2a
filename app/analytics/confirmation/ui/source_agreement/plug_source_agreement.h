#pragma once
// Adds the Source Agreement card to the card catalogue: the home dashboard's Market Confirmation
// workspace and its full-screen page make it from there.

#include "cards/ui/card_catalogue.h"

namespace confirmation::ui {

void addSourceAgreementCard(cards::ui::CardCatalogue& catalogue);

}  // namespace confirmation::ui
