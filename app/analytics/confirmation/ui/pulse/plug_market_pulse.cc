/*
 * Registers one catalogue entry whose factory builds the card on demand. Each call makes a fresh
 * state from the host's services, hands it to a new widget and returns that widget with a setter
 * through which the host passes later refresh counts.
 */
#include "analytics/confirmation/ui/pulse/plug_market_pulse.h"

#include "analytics/confirmation/ui/pulse/market_pulse_card.h"
#include "cards/card_titles.h"
#include "common/ui/shell/session_preference_scope.h"

namespace confirmation::ui {

void addMarketPulseCard(cards::ui::CardCatalogue& catalogue) {
  cards::ui::CardEntry entry{"market_pulse", cards::card_titles::kMarketPulse,
                             "network-workgroup-symbolic"};
  entry.reloadsInPlace = true;
  entry.section = {cards::SectionGroup::Explore, 0, 5};
  entry.selection = cards::SymbolSelection::MarketPulse;
  entry.handOff = cards::FullScreenHandOff::MacdView;
  entry.make = [](common::ui::AppScope& scope, cards::CardHost host) {
    const auto generation = static_cast<int>(host.refreshGeneration);
    MarketPulseCardState::Services services{
        .api = core::SessionApi(scope.states.session),
        .preferences = host.services.preferences,
        .scope = common::ui::preferenceScope(scope.states.session),
        .sharedSymbol = host.services.marketPulseSymbol,
        .linkedCoin = host.services.linkedCoin};
    // The loading callback is copied here and moved into the hosting below, so the state has to be
    // built first.
    auto state = std::make_shared<MarketPulseCardState>(std::move(services), generation,
                                                        host.onLoadingChanged);
    std::function<void()> openFullScreen;
    // Wrapped only when the host has one: a lambda around an empty function would test as set and
    // throw when called.
    if (host.onOpenFullScreen) openFullScreen = [open = host.onOpenFullScreen] { open({}); };
    MarketPulseCard::Hosting shown{.refreshGeneration = generation,
                                   .onLoadingChanged = std::move(host.onLoadingChanged),
                                   .onOpenFullScreen = std::move(openFullScreen),
                                   .availableHeight = host.height,
                                   .framed = host.mode != cards::CardMode::Inline,
                                   .onOpenReading = std::move(host.onOpenSymbol),
                                   .layouts = host.services.layouts};
    auto card = std::make_unique<MarketPulseCard>(scope, std::move(shown), std::move(state));
    cards::ui::MadeCard made;
    // The watch expires with the card, so a late call never touches the raw pointer. Moving the
    // unique_ptr below leaves the card at the same address.
    made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
      if (!alive.expired()) raw->setRefreshGeneration(static_cast<int>(value));
    };
    made.widget = std::move(card);
    return made;
  };
  catalogue.add(std::move(entry));
}

}  // namespace confirmation::ui
