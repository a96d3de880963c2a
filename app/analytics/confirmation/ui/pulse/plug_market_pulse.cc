#include "analytics/confirmation/ui/pulse/plug_market_pulse.h"

#include "analytics/confirmation/ui/pulse/market_pulse_card.h"
#include "common/ui/shell/session_preference_scope.h"
#include "dashboard/ui/dashboard_run.h"

namespace confirmation::ui {

void plugMarketPulse(core::ui::AppPlugs& plugs) {
  auto& cards = plugs.offer<dashboard::ui::MarketPulseCards>();
  cards.card = [](common::ui::AppScope& scope, dashboard::ui::MarketPulseHosting hosting) {
    const auto generation = static_cast<int>(hosting.refreshGeneration);
    MarketPulseCardState::Services services{
        .api = core::SessionApi(scope.states.session),
        .preferences = hosting.preferences,
        .scope = common::ui::preferenceScope(scope.states.session),
        .sharedSymbol = hosting.sharedSymbol,
        .linkedCoin = hosting.linkedCoin};
    auto state = std::make_shared<MarketPulseCardState>(std::move(services), generation,
                                                        hosting.onLoadingChanged);
    MarketPulseCard::Hosting shown{.refreshGeneration = generation,
                                   .onLoadingChanged = std::move(hosting.onLoadingChanged),
                                   .onOpenFullScreen = std::move(hosting.onOpenFullScreen),
                                   .availableHeight = hosting.availableHeight,
                                   .framed = hosting.framed,
                                   .onOpenReading = std::move(hosting.onOpenReading),
                                   .layouts = hosting.layouts};
    auto card = std::make_unique<MarketPulseCard>(scope, std::move(shown), std::move(state));
    dashboard::ui::ConfirmationCard made;
    made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
      if (!alive.expired()) raw->setRefreshGeneration(static_cast<int>(value));
    };
    made.widget = std::move(card);
    return made;
  };
}

}  // namespace confirmation::ui
