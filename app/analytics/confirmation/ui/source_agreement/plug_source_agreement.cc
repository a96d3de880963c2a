#include "analytics/confirmation/ui/source_agreement/plug_source_agreement.h"

#include "analytics/confirmation/ui/source_agreement/source_agreement_card.h"
#include "dashboard/ui/dashboard_run.h"

namespace confirmation::ui {

void plugSourceAgreement(core::ui::AppPlugs& plugs) {
  auto& cards = plugs.offer<dashboard::ui::SourceAgreementCards>();
  cards.card = [](common::ui::AppScope& scope, dashboard::ui::DashboardRun& run,
                  cards::SharedSymbolSelection& selection,
                  dashboard::ui::SourceAgreementHost host) {
    auto card = std::make_unique<SourceAgreementCard>(scope, run, selection, std::move(host));
    dashboard::ui::ConfirmationCard made;
    made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
      if (!alive.expired()) raw->setRefreshGeneration(value);
    };
    made.widget = std::move(card);
    return made;
  };
}

}  // namespace confirmation::ui
