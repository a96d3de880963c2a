#pragma once
// The BTC Leverage Flush card: the status banner with its count of signs, the table of measures,
// the funding settlements and the check times, over LeverageFlushCard. Inline it draws its own
// header with Refresh; on the full-screen page the page draws those. Made again from the load's
// state after every change, once a turn.

#include <cstdint>
#include <memory>
#include <optional>

#include <gtkmm.h>

#include "analytics/price_oi/leverage_flush.h"
#include "cards/card_host.h"
#include "cards/ui/card_catalogue.h"
#include "cards/ui/card_view.h"
#include "common/lifetime_token.h"
#include "common/ui/shell/app_scope.h"

namespace price_oi::ui {

// The catalogue's "leverage_flush": administrators and sub-administrators, Internal tools.
void addLeverageFlushCard(cards::ui::CardCatalogue& catalogue);

class LeverageFlushCardView : public cards::ui::CardView {
 public:
  // `random` spreads the timer (GLib's generator when empty).
  LeverageFlushCardView(common::ui::AppScope& scope, cards::CardHost host,
                        std::function<double()> random = {});

  LeverageFlushCard& card() { return *card_; }
  void setRefreshGeneration(std::int64_t generation) { card_->setRefreshGeneration(generation); }
  std::weak_ptr<void> watch() const { return lifetime_.watch(); }

 private:
  static Config frameConfig(common::ui::AppScope& scope, LeverageFlushCardView* view,
                            const cards::CardHost& host);
  void rebuild() override;
  std::unique_ptr<Gtk::Widget> content();

  common::ui::AppScope& scope_;
  cards::CardHost host_;
  std::unique_ptr<LeverageFlushCard> card_;
  common::Subscription changes_;
  common::LifetimeToken lifetime_;
};

}  // namespace price_oi::ui
