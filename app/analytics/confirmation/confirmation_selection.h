#pragma once
// The coin one card of the confirmation family (Market Confirmation, Source Agreement) shows,
// tied to the family's shared selection of the dashboard: the card fills the selection while it
// is empty, follows it when a sibling card moves it, and writes the member's pick into it and
// into the dashboard's linked coin. Main-loop thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/observable.h"

namespace cards {
class LinkedCoinService;
class SharedSymbolSelection;
}  // namespace cards

namespace confirmation {

class ConfirmationCardSymbol {
 public:
  explicit ConfirmationCardSymbol(std::string symbol = "ALL") : symbol_(std::move(symbol)) {}
  ConfirmationCardSymbol(const ConfirmationCardSymbol&) = delete;
  ConfirmationCardSymbol& operator=(const ConfirmationCardSymbol&) = delete;

  const std::string& symbol() const { return symbol_; }
  // The card's own choice (its stored settings); the selection is not written.
  void setSymbol(std::string symbol) { symbol_ = std::move(symbol); }
  cards::SharedSymbolSelection* sharedSymbol() const { return shared_; }

  // Listens to `selection` from now on (none: to nothing; the previous one is let go) and
  // syncs with it at once. `followed` runs each time the selection moved the card's symbol:
  // the card redraws (the symbol only filters what is loaded, so no reload).
  void useSharedSymbol(cards::SharedSymbolSelection* selection, std::function<void()> followed);

 private:
  friend bool followSharedConfirmationSymbol(ConfirmationCardSymbol&);
  std::string symbol_;
  cards::SharedSymbolSelection* shared_ = nullptr;
  std::function<void()> followed_;
  common::Subscription listening_;
};

// The selection is restored synchronously when the dashboard starts, so a stored coin is in
// place before any card syncs: the card's symbol fills only an empty selection, then the card
// takes the selection's.
void syncSharedConfirmationSymbol(ConfirmationCardSymbol& card);
// The selection's symbol becomes the card's when it differs; true when it did.
bool followSharedConfirmationSymbol(ConfirmationCardSymbol& card);
// The member's pick: nothing for none or an empty text; normalised while the card shares a
// selection; when it differs from the card's symbol it becomes the card's, the selection's and
// the linked coin (`linked` may be none). True when the card's symbol changed.
bool selectConfirmationSymbol(ConfirmationCardSymbol& card, std::optional<std::string_view> symbol,
                              cards::LinkedCoinService* linked);

}  // namespace confirmation
