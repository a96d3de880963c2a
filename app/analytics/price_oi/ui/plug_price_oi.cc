/*
 * Builds the catalogue entry of the Price / OI analysis card and registers the screens of this
 * area. The entry's make function joins a PriceOiCard, which holds the state, to a PriceOiCardView
 * that shows it, and hands the host two callbacks that reach the card through the view.
 */
#include "analytics/price_oi/ui/plug_price_oi.h"

#include "admin/ui/plug_admin.h"
#include "analytics/price_oi/ui/leverage_flush_card.h"
#include "analytics/price_oi/ui/price_oi_card_view.h"
#include "analytics/price_oi/ui/price_oi_thresholds_screen.h"
#include "cards/card_titles.h"
#include "cards/ui/card_catalogue.h"
#include "common/ui/shell/session_preference_scope.h"
#include "core/ui/app_plugs.h"

namespace price_oi::ui {
namespace {

// `make` copies what it needs out of the scope and the host for each card; the entry itself holds
// no card.
cards::ui::CardEntry priceOiEntry() {
  cards::ui::CardEntry entry{"price_oi_analysis", cards::card_titles::kPriceOi,
                             "edit-find-symbolic"};
  entry.section = {cards::SectionGroup::Analyze, 1, 4};
  entry.fullScreen = cards::FullScreenForm::FullPage;
  entry.reloadsInPlace = true;
  entry.firstView = "SUMMARY";
  entry.make = [](common::ui::AppScope& scope, cards::CardHost host) {
    auto card = std::make_shared<PriceOiCard>(
        PriceOiCard::Services{.api = core::SessionApi(scope.states.session),
                              .clock = scope.clock,
                              .foreground = scope.foreground,
                              .preferences = host.services.preferences,
                              .scope = common::ui::preferenceScope(scope.states.session),
                              .linkedCoin = host.services.linkedCoin},
        PriceOiCard::Host{.refreshGeneration = host.refreshGeneration,
                          .onLoadingChanged = host.onLoadingChanged});
    std::function<void()> openFullScreen;
    // The host's callback takes an argument and the view's takes none, so it is wrapped with an
    // empty one. If the host has no callback the function stays empty.
    if (host.onOpenFullScreen) openFullScreen = [open = host.onOpenFullScreen] { open({}); };
    PriceOiCardView::Hosting shown{.standalone = host.mode != cards::CardMode::Inline,
                                   .availableHeight = host.height,
                                   .onOpenFullScreen = std::move(openFullScreen),
                                   .onRemove = host.onRemove};
    auto view = std::make_unique<PriceOiCardView>(scope, std::move(shown), std::move(card));
    cards::ui::MadeCard made;
    // The pointer outlives the move of the view below, as the object stays where it is; the watch
    // guards calls after its destruction.
    made.setRefreshGeneration = [raw = view.get(), alive = view->watch()](std::int64_t value) {
      if (!alive.expired()) raw->card().setRefreshGeneration(value);
    };
    // Gives an empty std::any once the view is gone, so a caller must test it before casting.
    made.settings = [raw = view.get(), alive = view->watch()]() -> std::any {
      if (alive.expired()) return {};
      return raw->card().choices();
    };
    made.widget = std::move(view);
    return made;
  };
  return entry;
}

}  // namespace

void addPriceOiCards(cards::ui::CardCatalogue& catalogue) {
  catalogue.add(priceOiEntry());
  addLeverageFlushCard(catalogue);
}

// offer() yields the shared registry of the given type, and each add fills it.
void plugPriceOi(core::ui::AppPlugs& plugs) {
  addPriceOiCards(plugs.offer<cards::ui::CardCatalogue>());
  addThresholdsScreen(plugs.offer<admin::ui::SystemsMenuEntries>());
}

}  // namespace price_oi::ui
