/*
 * Registers a catalogue entry whose make function builds a SignalInsightsCard for a given scope
 * and host.
 */
#include "analytics/scanner/ui/insights/plug_signal_insights.h"

#include "analytics/scanner/ui/insights/signal_insights_card.h"
#include "cards/card_titles.h"

namespace scanner::ui {

void addSignalInsightsCard(cards::ui::CardCatalogue& catalogue) {
  cards::ui::CardEntry entry{"scanner_signal_analysis", cards::card_titles::kScannerSignalInsights,
                             "view-list-symbolic"};
  entry.reloadsInPlace = true;
  entry.selection = cards::SymbolSelection::Scanner;
  entry.make = [](common::ui::AppScope& scope, cards::CardHost host) {
    auto card = std::make_unique<SignalInsightsCard>(scope, std::move(host));
    cards::ui::MadeCard made;
    // The callback may be kept longer than the widget, so it holds a raw pointer together with a
    // weak watch and does nothing once the card is gone.
    made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
      if (!alive.expired()) raw->setRefreshGeneration(value);
    };
    made.widget = std::move(card);
    return made;
  };
  catalogue.add(std::move(entry));
}

}  // namespace scanner::ui
