#pragma once
// Lends the Price / OI screens to the program: its cards to the card catalogue and its pages to
// the Systems menu.

namespace core::ui {
class AppPlugs;
}
namespace cards::ui {
class CardCatalogue;
}

namespace price_oi::ui {

void plugPriceOi(core::ui::AppPlugs& plugs);
// The cards' entries; also for tests that fill a catalogue without the plugs.
void addPriceOiCards(cards::ui::CardCatalogue& catalogue);

}  // namespace price_oi::ui
