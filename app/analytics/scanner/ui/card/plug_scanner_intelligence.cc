/*
 * Registers the scanner card with the catalogue and supplies the function that asks where to save
 * a file. The catalogue entry holds a factory; each call builds the services and host settings,
 * then the card, then the widget that owns it. The caller gets the widget together with a function
 * for passing on refresh generations.
 */
#include "analytics/scanner/ui/card/plug_scanner_intelligence.h"

#include "analytics/scanner/ui/card/scanner_intelligence_card_widget.h"
#include "cards/card_titles.h"
#include "core/ui/app_plugs.h"

namespace scanner::ui {

void addScannerIntelligenceCard(cards::ui::CardCatalogue& catalogue, ScannerSaveFile saveFile) {
  cards::ui::CardEntry entry{"scanner_intelligence", cards::card_titles::kScannerIntelligence,
                             "emblem-shared-symbolic"};
  entry.reloadsInPlace = true;
  entry.section = {cards::SectionGroup::Explore, 3, 9};
  entry.selection = cards::SymbolSelection::Scanner;
  // The host is taken by value, so its loading callback can be moved out below; its services are
  // still read after that and must not be moved.
  entry.make = [saveFile](common::ui::AppScope& scope, cards::CardHost host) {
    ScannerIntelligenceCard::Services services{.api = core::SessionApi(scope.states.session),
                                               .clock = scope.clock,
                                               .foreground = scope.foreground,
                                               .preferences = host.services.preferences,
                                               .linkedCoin = host.services.linkedCoin,
                                               .random = {}};
    std::function<void()> openFullScreen;
    // Stays empty when the host offers no full screen, instead of wrapping a call to an empty
    // function.
    if (host.onOpenFullScreen) openFullScreen = [open = host.onOpenFullScreen] { open({}); };
    ScannerIntelligenceHost shown{.sharedSymbol = host.services.scannerSymbol,
                                  .refreshGeneration = host.refreshGeneration,
                                  .onLoadingChanged = std::move(host.onLoadingChanged),
                                  .onOpenFullScreen = std::move(openFullScreen),
                                  .framed = host.mode != cards::CardMode::Inline};
    auto card = std::make_unique<ScannerIntelligenceCardWidget>(
        scope, host.services,
        std::make_unique<ScannerIntelligenceCard>(std::move(services), std::move(shown)), saveFile);
    cards::ui::MadeCard made;
    // Made before the widget is moved into the result, while card still points to it. The raw
    // pointer stays valid across that move, and the watch stops calls that come after the widget
    // is gone.
    made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
      if (!alive.expired()) raw->setRefreshGeneration(value);
    };
    made.widget = std::move(card);
    return made;
  };
  catalogue.add(std::move(entry));
}

ScannerSaveFile scannerSaveFile(core::ui::AppPlugs& plugs) {
  // The returned function keeps its own platform handle and no reference to plugs; the file
  // dialogs are looked up at each call.
  return [platform = plugs.platform()](platform::SaveFileRequest request,
                                       platform::Callback<std::optional<std::string>> done) {
    platform::saveFileWithDialog(platform->fileDialogs(), std::move(request), std::move(done));
  };
}

}  // namespace scanner::ui
