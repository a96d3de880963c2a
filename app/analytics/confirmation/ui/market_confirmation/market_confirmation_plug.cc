#include "analytics/confirmation/ui/market_confirmation/market_confirmation_plug.h"

#include "analytics/confirmation/ui/market_confirmation/market_confirmation_card.h"
#include "analytics/confirmation/ui/market_confirmation/market_confirmation_page.h"
#include "dashboard/ui/dashboard_run.h"

namespace confirmation::ui {
namespace {

MarketConfirmationConfig configOf(const std::any& settings) {
  const auto* given = std::any_cast<MarketConfirmationConfig>(&settings);
  return given ? *given : defaultConfirmationConfig();
}

}  // namespace

void offerMarketConfirmationCards(core::ui::AppPlugs& plugs) {
  plugs.offer<dashboard::ui::ConfirmationCards>() = marketConfirmationCards();
}

dashboard::ui::ConfirmationCards marketConfirmationCards() {
  dashboard::ui::ConfirmationCards cards;
  cards.defaultSettings = [] { return std::any(defaultConfirmationConfig()); };
  cards.coinSettings = [](const std::string& symbol) {
    return std::any(confirmationCoinConfig(
        symbol.empty() || symbol == "ALL" ? std::nullopt : std::optional<std::string>(symbol)));
  };
  cards.cardKey = [](const std::any& settings) { return confirmationCardKey(configOf(settings)); };
  cards.card = [](common::ui::AppScope& scope, dashboard::ui::DashboardRun& run,
                  cards::SharedSymbolSelection& selection, const std::any& settings,
                  std::int64_t refreshGeneration,
                  std::optional<dashboard::ui::ConfirmationCards::Inline> hosted) {
    MarketConfirmationCard::Hosting hosting{*run.layouts};
    hosting.preferences = run.preferences;
    hosting.linkedCoin = run.linkedCoin.get();
    hosting.sharedSymbol = &selection;
    hosting.framed = !hosted;
    hosting.refreshGeneration = static_cast<int>(refreshGeneration);
    if (hosted) {
      hosting.onLoadingChanged = std::move(hosted->loadingChanged);
      if (hosted->openFullScreen)
        hosting.onOpenFullScreen =
            [open = std::move(hosted->openFullScreen)](MarketConfirmationConfig config) {
              open(std::move(config));
            };
    }
    auto card =
        std::make_unique<MarketConfirmationCard>(scope, std::move(hosting), configOf(settings));
    dashboard::ui::ConfirmationCard made;
    made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
      if (!alive.expired()) raw->setRefreshGeneration(static_cast<int>(value));
    };
    made.settings = [raw = card.get(), alive = card->watch()] {
      return alive.expired() ? std::any() : std::any(raw->load().snapshot());
    };
    made.widget = std::move(card);
    return made;
  };
  cards.page = [](common::ui::AppScope& scope, dashboard::ui::DashboardRun& run,
                  const std::string& symbol) -> std::unique_ptr<Gtk::Widget> {
    return std::make_unique<MarketConfirmationPage>(scope, *run.layouts, run.preferences,
                                                    run.linkedCoin.get(), symbol);
  };
  return cards;
}

}  // namespace confirmation::ui
