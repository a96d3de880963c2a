#include "analytics/scanner/ui/plug_scanner.h"

#include "analytics/scanner/ui/card/scanner_intelligence_card_widget.h"
#include "dashboard/ui/dashboard_run.h"

namespace scanner::ui {

void plugScanner(core::ui::AppPlugs& plugs) {
  ScannerSaveFile saveFile = [platform = plugs.platform()](
                                 platform::SaveFileRequest request,
                                 platform::Callback<std::optional<std::string>> done) {
    platform::saveFileWithDialog(platform->fileDialogs(), std::move(request), std::move(done));
  };
  auto& cards = plugs.offer<dashboard::ui::ScannerIntelligenceCards>();
  cards.card = [saveFile](common::ui::AppScope& scope, dashboard::ui::DashboardRun& run,
                          dashboard::ui::ScannerIntelligenceHosting hosting) {
    ScannerIntelligenceCard::Services services{.api = core::SessionApi(scope.states.session),
                                               .clock = scope.clock,
                                               .foreground = scope.foreground,
                                               .preferences = run.preferences,
                                               .linkedCoin = run.linkedCoin.get(),
                                               .random = {}};
    ScannerIntelligenceHost host{.sharedSymbol = hosting.sharedSymbol,
                                 .refreshGeneration = hosting.refreshGeneration,
                                 .onLoadingChanged = std::move(hosting.onLoadingChanged),
                                 .onOpenFullScreen = std::move(hosting.onOpenFullScreen),
                                 .framed = hosting.framed};
    auto card = std::make_unique<ScannerIntelligenceCardWidget>(
        scope, &run,
        std::make_unique<ScannerIntelligenceCard>(std::move(services), std::move(host)), saveFile);
    dashboard::ui::ConfirmationCard made;
    made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
      if (!alive.expired()) raw->setRefreshGeneration(value);
    };
    made.widget = std::move(card);
    return made;
  };
}

}  // namespace scanner::ui
