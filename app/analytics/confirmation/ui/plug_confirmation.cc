#include "analytics/confirmation/ui/plug_confirmation.h"

#include "analytics/confirmation/ui/brief/brief_card_plug.h"
#include "analytics/confirmation/ui/market_confirmation/market_confirmation_plug.h"
#include "analytics/confirmation/ui/pulse/plug_market_pulse.h"
#include "analytics/confirmation/ui/source_agreement/plug_source_agreement.h"

namespace confirmation::ui {

void plugConfirmation(core::ui::AppPlugs& plugs) {
  offerMarketConfirmationCards(plugs);
  plugSourceAgreement(plugs);
  plugMarketPulse(plugs);
  plugMarketBrief(plugs);
}

}  // namespace confirmation::ui
