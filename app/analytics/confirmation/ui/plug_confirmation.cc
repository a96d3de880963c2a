/*
 * Gathers the cards' own registration functions: plugConfirmation takes the catalogue offered by
 * the plugs and has addConfirmationCards fill it, then hands the plugs themselves to
 * plugMarketBrief.
 */
#include "analytics/confirmation/ui/plug_confirmation.h"

#include "analytics/confirmation/ui/brief/brief_card_plug.h"
#include "analytics/confirmation/ui/market_confirmation/market_confirmation_plug.h"
#include "analytics/confirmation/ui/pulse/plug_market_pulse.h"
#include "analytics/confirmation/ui/source_agreement/plug_source_agreement.h"
#include "core/ui/app_plugs.h"

namespace confirmation::ui {

void addConfirmationCards(cards::ui::CardCatalogue& catalogue) {
  addMarketConfirmationCard(catalogue);
  addSourceAgreementCard(catalogue);
  addMarketPulseCard(catalogue);
}

void plugConfirmation(core::ui::AppPlugs& plugs) {
  addConfirmationCards(plugs.offer<cards::ui::CardCatalogue>());
  plugMarketBrief(plugs);
}

}  // namespace confirmation::ui
