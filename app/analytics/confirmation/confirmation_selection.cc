/*
 * Keeps one card's symbol in step with the shared selection, in both directions. Changes elsewhere
 * arrive through the listener and followSharedConfirmationSymbol; the card's own pick leaves
 * through selectConfirmationSymbol.
 */
#include "analytics/confirmation/confirmation_selection.h"

#include "cards/linked_coin_service.h"
#include "cards/shared_symbol_selection.h"
#include "common/markets/dashboard_symbols.h"

namespace confirmation {

void ConfirmationCardSymbol::useSharedSymbol(cards::SharedSymbolSelection* selection,
                                             std::function<void()> followed) {
  // The old listener goes first, so it can't run with the new selection or callback half in place.
  // The new one captures `this`, so the card must stay at its address.
  listening_.reset();
  shared_ = selection;
  followed_ = std::move(followed);
  if (!shared_) return;
  // Every listener hears every change, this card's own included: it then finds its symbol
  // unchanged and does nothing.
  listening_ = shared_->observe([this] {
    if (followSharedConfirmationSymbol(*this) && followed_) followed_();
  });
  // A symbol taken over in this first sync doesn't run `followed` directly, because the result of
  // the follow is dropped there.
  syncSharedConfirmationSymbol(*this);
}

void syncSharedConfirmationSymbol(ConfirmationCardSymbol& card) {
  auto* shared = card.sharedSymbol();
  if (!shared) return;
  shared->setSharedSymbolIfUnset(card.symbol());
  followSharedConfirmationSymbol(card);
}

bool followSharedConfirmationSymbol(ConfirmationCardSymbol& card) {
  const auto* shared = card.shared_;
  if (!shared || !shared->symbol() || *shared->symbol() == card.symbol_) return false;
  card.symbol_ = *shared->symbol();
  return true;
}

bool selectConfirmationSymbol(ConfirmationCardSymbol& card, std::optional<std::string_view> symbol,
                              cards::LinkedCoinService* linked) {
  if (!symbol || symbol->empty()) return false;
  auto* shared = card.sharedSymbol();
  std::string chosen(*symbol);
  if (shared) {
    auto normalized = common::normalizeDashboardSymbol(*symbol);
    if (!normalized) return false;  // blanks only
    chosen = std::move(*normalized);
  }
  if (chosen == card.symbol()) return false;
  // The card's symbol is written before the shared one, so the card's own listener sees no
  // difference and skips `followed_`.
  card.setSymbol(chosen);
  if (shared) shared->setSharedSymbol(chosen);
  if (linked) linked->selectLinkedCoin(chosen);
  return true;
}

}  // namespace confirmation
