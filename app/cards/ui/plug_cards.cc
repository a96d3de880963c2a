/*
 * Offers the card catalogue to the plugs it is given.
 */
#include "cards/ui/plug_cards.h"

#include "cards/ui/card_catalogue.h"
#include "core/ui/app_plugs.h"

namespace cards::ui {

void plugCards(core::ui::AppPlugs& plugs) { plugs.offer<CardCatalogue>(); }

}  // namespace cards::ui
