#include "analytics/confirmation/ui/plug_confirmation.h"

#include "analytics/confirmation/ui/market_confirmation_plug.h"

namespace confirmation::ui {

void plugConfirmation(core::ui::AppPlugs& plugs) { offerMarketConfirmationCards(plugs); }

}  // namespace confirmation::ui
