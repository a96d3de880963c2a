/*
 * Gives the dashboard a maker function for the Source Agreement card.
 */
#include "analytics/confirmation/ui/plug_source_agreement.h"

#include "analytics/confirmation/ui/source_agreement_card.h"
#include "dashboard/ui/dashboard_run.h"

namespace confirmation::ui {

void plugSourceAgreement(core::ui::AppPlugs& plugs) {
  auto& cards = plugs.offer<dashboard::ui::SourceAgreementCards>();
  cards.card = [](common::ui::AppScope& scope,
                  dashboard::ui::SourceAgreementHost host) -> std::unique_ptr<Gtk::Widget> {
    // Without a shared symbol no card is made and the caller gets null, so it must test the
    // result.
    if (!host.sharedSymbol) return nullptr;
    return std::make_unique<SourceAgreementCard>(scope, std::move(host));
  };
}

}  // namespace confirmation::ui
