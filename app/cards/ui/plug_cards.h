#pragma once
// Connects the card kit to the root: the catalogue stands before any subsystem adds its cards,
// so every plug and the hosts that make cards find the same one.

namespace core::ui {
class AppPlugs;
}

namespace cards::ui {

void plugCards(core::ui::AppPlugs& plugs);

}  // namespace cards::ui
