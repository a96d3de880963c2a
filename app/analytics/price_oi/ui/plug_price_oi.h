#pragma once
// Adds the Price / OI Insights card to the card catalogue.

namespace core::ui {
class AppPlugs;
}
namespace cards::ui {
class CardCatalogue;
}

namespace price_oi::ui {

void plugPriceOi(core::ui::AppPlugs& plugs);
// The card's entry; also for tests that fill a catalogue without the plugs.
void addPriceOiCards(cards::ui::CardCatalogue& catalogue);

}  // namespace price_oi::ui
