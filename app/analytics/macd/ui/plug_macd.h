#pragma once
// Offers the MACD Signal Insights and Shadow Books cards to the card catalogue, MACD Profile
// Settings to the Profiles page and MACD Settings to the administrators' Systems menu.

#include <memory>

#include "admin/ui/systems_menu_screen.h"
#include "cards/ui/card_catalogue.h"
#include "common/ui/shell/screen_factory.h"

namespace core::ui {
class AppPlugs;
}

namespace macd::ui {

// The Systems menu's "MACD Settings", for administrators only; its Alert Controls opens
// `alertControls` (none or empty: a stand-in).
admin::ui::SystemsMenuEntry macdSettingsMenuEntry(
    std::shared_ptr<const common::ui::ScreenFactory> alertControls = nullptr);

// MACD Signal Insights and, for administrators, the MACD Shadow Books.
void addMacdCards(cards::ui::CardCatalogue& catalogue);
void plugMacd(core::ui::AppPlugs& plugs);

}  // namespace macd::ui
