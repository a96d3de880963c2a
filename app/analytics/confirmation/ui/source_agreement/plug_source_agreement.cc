/*
 * Registers the source agreement card in the catalogue as an entry whose factory builds a new card
 * for a given scope and host, and hands it back with a refresh hook.
 */
#include "analytics/confirmation/ui/source_agreement/plug_source_agreement.h"

#include "analytics/confirmation/ui/source_agreement/source_agreement_card.h"
#include "cards/card_titles.h"

namespace confirmation::ui {

void addSourceAgreementCard(cards::ui::CardCatalogue& catalogue) {
  cards::ui::CardEntry entry{"multi_source_confirmation", cards::card_titles::kSourceAgreement,
                             "folder-documents-symbolic"};
  entry.reloadsInPlace = true;
  entry.selection = cards::SymbolSelection::Confirmation;
  entry.handOff = cards::FullScreenHandOff::ScannerInsights;
  entry.make = [](common::ui::AppScope& scope, cards::CardHost host) {
    auto card = std::make_unique<SourceAgreementCard>(scope, std::move(host));
    cards::ui::MadeCard made;
    // Taken before the move below empties `card`. The raw pointer does not keep the card alive, so
    // a refresh after its destruction must find `alive` expired and do nothing.
    made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
      if (!alive.expired()) raw->setRefreshGeneration(value);
    };
    made.widget = std::move(card);
    return made;
  };
  catalogue.add(std::move(entry));
}

}  // namespace confirmation::ui
