#pragma once
// Lends the Price / OI screens to the program: its cards to the card catalogue and its pages to
// the Systems menu.

namespace core::ui {
class AppPlugs;
}

namespace price_oi::ui {

void plugPriceOi(core::ui::AppPlugs& plugs);

}  // namespace price_oi::ui
