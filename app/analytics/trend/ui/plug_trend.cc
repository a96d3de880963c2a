/*
 * Fills the dashboard's and the card catalogue's offers with factories; screens and cards are made
 * later, when a factory is called. For the card, the factory builds the state from the host's
 * services, wraps the host's callbacks, and gives both to the widget. The host gets back the
 * widget and a function that passes a new refresh generation to its state.
 */
#include "analytics/trend/ui/plug_trend.h"

#include "analytics/trend/ui/tables/generic_table_view.h"
#include "analytics/trend/ui/tables/generic_tables_screen.h"
#include "analytics/trend/ui/trend_tracker_widget.h"
#include "cards/card_titles.h"
#include "cards/linked_coin_service.h"
#include "common/ui/shell/session_preference_scope.h"
#include "core/ui/app_plugs.h"
#include "dashboard/ui/dashboard_screens.h"

namespace trend::ui {

// Two factories go into the offered screens, one for whole tables and one for a single row's
// details, and the card is added to the offered catalogue. Each query is taken by value and moved
// into the screen it opens.
void plugTrend(core::ui::AppPlugs& plugs) {
  auto& screens = plugs.offer<dashboard::ui::ServerTableScreens>();
  screens.tables = [](common::ui::AppScope& scope, common::GenericTableQuery query) {
    return std::make_unique<tables::GenericTablesScreen>(scope, std::move(query));
  };
  screens.rowDetails = [](common::ui::AppScope& scope, common::GenericTableRowQuery query) {
    return std::make_unique<tables::GenericTableView>(scope, std::move(query));
  };
  addTrendCards(plugs.offer<cards::ui::CardCatalogue>());
}

void addTrendCards(cards::ui::CardCatalogue& catalogue) {
  cards::ui::CardEntry entry{"trend_tracker", cards::card_titles::kTrendTracker, "go-up-symbolic"};
  entry.reloadsInPlace = true;
  entry.section = {cards::SectionGroup::Explore, 1, 6};
  // Until its coin list hands a coin over itself, the page keeps the linked coin's hand-off.
  entry.handOff = cards::FullScreenHandOff::ScannerInsights;
  entry.pageHandOff = true;
  entry.make = [](common::ui::AppScope& scope, cards::CardHost host) {
    // May be null, so it is checked at the moment a coin is selected; without the service the
    // selection does nothing.
    auto* linked = host.services.linkedCoin;
    TrendTrackerCard::Services services{.api = core::SessionApi(scope.states.session),
                                        .clock = scope.clock,
                                        .foreground = scope.foreground,
                                        .preferences = host.services.preferences,
                                        .scope = common::ui::preferenceScope(scope.states.session),
                                        .selectLinkedCoin = [linked](const std::string& coin) {
                                          if (linked) linked->selectLinkedCoin(coin);
                                        }};
    auto state = std::make_shared<TrendTrackerCard>(
        std::move(services), TrendTrackerCard::Host{.refreshGeneration = host.refreshGeneration,
                                                    .onLoadingChanged = host.onLoadingChanged});
    std::function<void()> openFullScreen;
    // Wrapped only when the host has an opener. A lambda around an empty function would itself
    // count as set, and the widget could not tell that there is nothing to open.
    if (host.onOpenFullScreen) openFullScreen = [open = host.onOpenFullScreen] { open({}); };
    std::function<void(const std::string&)> openSymbol;
    // The same holds here. The wrapper adds the empty second argument the host's callback takes,
    // so the widget passes just the coin.
    if (host.onOpenSymbol)
      openSymbol = [open = host.onOpenSymbol](const std::string& coin) { open(coin, {}); };
    TrendTrackerWidget::Hosting shown{.onOpenFullScreen = std::move(openFullScreen),
                                      .onOpenSymbol = std::move(openSymbol),
                                      .availableHeight = host.height,
                                      .fullScreen = host.mode != cards::CardMode::Inline,
                                      .layouts = host.services.layouts};
    auto card = std::make_unique<TrendTrackerWidget>(scope, std::move(shown), std::move(state));
    cards::ui::MadeCard made;
    // The host may call this after the widget is gone, so the raw pointer is used only while the
    // watch has not expired. Both are taken before the move below, which leaves `card` empty.
    made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
      if (!alive.expired()) raw->card().setRefreshGeneration(value);
    };
    made.widget = std::move(card);
    return made;
  };
  catalogue.add(std::move(entry));
}

}  // namespace trend::ui
