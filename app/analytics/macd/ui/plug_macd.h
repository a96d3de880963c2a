#pragma once
// Offers the MACD Signal Insights and Shadow Books cards to the card catalogue, MACD Profile
// Settings to the Profiles page and MACD Settings to the administrators' Systems menu.

#include "admin/ui/systems_menu_screen.h"
#include "cards/ui/card_catalogue.h"

namespace core::ui {
class AppPlugs;
}

namespace macd::ui {

// The Systems menu's "MACD Settings", for administrators only.
admin::ui::SystemsMenuEntry macdSettingsMenuEntry();

// MACD Signal Insights and, for administrators, the MACD Shadow Books.
void addMacdCards(cards::ui::CardCatalogue& catalogue);
void plugMacd(core::ui::AppPlugs& plugs);

}  // namespace macd::ui
