#pragma once
// Adds the Market Forecast card to the card catalogue, and the forecast registry to the
// administrators' Systems menu.

#include "admin/ui/systems_menu_screen.h"
#include "cards/ui/card_catalogue.h"

namespace core::ui {
class AppPlugs;
}

namespace forecast::ui {

// The forecast registry's entry in the administrators' Systems menu.
admin::ui::SystemsMenuEntry forecastRegistryMenuEntry();

void addForecastCards(cards::ui::CardCatalogue& catalogue);
void plugForecast(core::ui::AppPlugs& plugs);

}  // namespace forecast::ui
