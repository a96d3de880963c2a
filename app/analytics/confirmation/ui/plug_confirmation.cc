#include "analytics/confirmation/ui/plug_confirmation.h"

#include "analytics/confirmation/ui/plug_market_pulse.h"

namespace confirmation::ui {

void plugConfirmation(core::ui::AppPlugs& plugs) { plugMarketPulse(plugs); }

}  // namespace confirmation::ui
