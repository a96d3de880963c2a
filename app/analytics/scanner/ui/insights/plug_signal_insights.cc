#include "analytics/scanner/ui/insights/plug_signal_insights.h"

#include "analytics/scanner/ui/insights/signal_insights_card.h"
#include "dashboard/ui/dashboard_run.h"

namespace scanner::ui {

void plugSignalInsights(core::ui::AppPlugs& plugs) {
  auto& cards = plugs.offer<dashboard::ui::ScannerInsightsCards>();
  cards.card = [](common::ui::AppScope& scope, dashboard::ui::ScannerInsightsHosting hosting) {
    auto card = std::make_unique<SignalInsightsCard>(scope, std::move(hosting));
    dashboard::ui::ConfirmationCard made;
    made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
      if (!alive.expired()) raw->setRefreshGeneration(value);
    };
    made.widget = std::move(card);
    return made;
  };
}

}  // namespace scanner::ui
