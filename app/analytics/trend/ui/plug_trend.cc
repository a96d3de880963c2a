#include "analytics/trend/ui/plug_trend.h"

#include "analytics/trend/ui/tables/generic_table_view.h"
#include "analytics/trend/ui/tables/generic_tables_screen.h"
#include "analytics/trend/ui/trend_tracker_widget.h"
#include "cards/linked_coin_service.h"
#include "common/ui/shell/session_preference_scope.h"
#include "dashboard/ui/dashboard_run.h"

namespace trend::ui {

void plugTrend(core::ui::AppPlugs& plugs) {
  auto& screens = plugs.offer<dashboard::ui::ServerTableScreens>();
  screens.tables = [](common::ui::AppScope& scope, common::GenericTableQuery query) {
    return std::make_unique<tables::GenericTablesScreen>(scope, std::move(query));
  };
  screens.rowDetails = [](common::ui::AppScope& scope, common::GenericTableRowQuery query) {
    return std::make_unique<tables::GenericTableView>(scope, std::move(query));
  };
  auto& cards = plugs.offer<dashboard::ui::TrendTrackerCards>();
  cards.card = [](common::ui::AppScope& scope, dashboard::ui::TrendTrackerHosting hosting) {
    auto* linked = hosting.linkedCoin;
    TrendTrackerCard::Services services{.api = core::SessionApi(scope.states.session),
                                        .clock = scope.clock,
                                        .foreground = scope.foreground,
                                        .preferences = hosting.preferences,
                                        .scope = common::ui::preferenceScope(scope.states.session),
                                        .selectLinkedCoin = [linked](const std::string& coin) {
                                          if (linked) linked->selectLinkedCoin(coin);
                                        }};
    auto state = std::make_shared<TrendTrackerCard>(
        std::move(services), TrendTrackerCard::Host{.refreshGeneration = hosting.refreshGeneration,
                                                    .onLoadingChanged = hosting.onLoadingChanged});
    TrendTrackerWidget::Hosting shown{.onOpenFullScreen = std::move(hosting.onOpenFullScreen),
                                      .onOpenSymbol = std::move(hosting.onOpenSymbol),
                                      .availableHeight = hosting.availableHeight,
                                      .fullScreen = hosting.fullScreen,
                                      .layouts = hosting.layouts};
    auto card = std::make_unique<TrendTrackerWidget>(scope, std::move(shown), std::move(state));
    dashboard::ui::ConfirmationCard made;
    made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
      if (!alive.expired()) raw->card().setRefreshGeneration(value);
    };
    made.widget = std::move(card);
    return made;
  };
}

}  // namespace trend::ui
