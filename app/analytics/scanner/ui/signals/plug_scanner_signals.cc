#include "analytics/scanner/ui/signals/plug_scanner_signals.h"

#include "analytics/scanner/ui/signals/scanner_signals_card.h"
#include "dashboard/ui/dashboard_run.h"

namespace scanner::ui {

void plugScannerSignals(core::ui::AppPlugs& plugs) {
  auto& cards = plugs.offer<dashboard::ui::ScannerSignalsCards>();
  cards.card = [](common::ui::AppScope& scope, dashboard::ui::DashboardRun& run,
                  dashboard::ui::ScannerSignalsHosting hosting) {
    auto card = std::make_unique<ScannerSignalsCard>(scope, run, std::move(hosting));
    dashboard::ui::ConfirmationCard made;
    made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
      if (!alive.expired()) raw->setRefreshGeneration(value);
    };
    made.widget = std::move(card);
    return made;
  };
}

}  // namespace scanner::ui
