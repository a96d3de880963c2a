/*
 * Describes the Scanner Signals card to the catalogue and supplies the function that builds it for
 * a host.
 */
#include "analytics/scanner/ui/signals/plug_scanner_signals.h"

#include "analytics/scanner/ui/signals/scanner_signals_card.h"
#include "cards/card_titles.h"

namespace scanner::ui {

void addScannerSignalsCard(cards::ui::CardCatalogue& catalogue) {
  cards::ui::CardEntry entry{"scanner_signals", cards::card_titles::kScannerSignals,
                             "network-wireless-symbolic"};
  entry.reloadsInPlace = true;
  // The page shows it in its dashboard form.
  entry.fullScreen = cards::FullScreenForm::DashboardForm;
  entry.selection = cards::SymbolSelection::Scanner;
  entry.firstView = "bar";
  entry.make = [](common::ui::AppScope& scope, cards::CardHost host) {
    auto card = std::make_unique<ScannerSignalsCard>(scope, std::move(host));
    cards::ui::MadeCard made;
    // The hook can be called after the card is gone, so it checks the watch before using the raw
    // pointer. Moving the unique_ptr below leaves the card at the same address.
    made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
      if (!alive.expired()) raw->setRefreshGeneration(value);
    };
    made.widget = std::move(card);
    return made;
  };
  catalogue.add(std::move(entry));
}

}  // namespace scanner::ui
