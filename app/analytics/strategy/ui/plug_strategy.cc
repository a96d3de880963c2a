/*
 * Connects the strategy screens to the rest of the app through the plug registry. The dashboard
 * receives a struct of functions that build or open the trade screens, and the card catalogue
 * receives an entry whose maker builds the signals card on demand. Plugging stores these
 * functions; the screens and cards themselves are made later, when a host calls them.
 */
#include "analytics/strategy/ui/plug_strategy.h"

#include "analytics/strategy/ui/new_trade_screen.h"
#include "analytics/strategy/ui/open_trades_card_header.h"
#include "analytics/strategy/ui/pnl_report_screen.h"
#include "analytics/strategy/ui/strategic_opportunity_card.h"
#include "analytics/strategy/ui/trade_edit_sheet.h"
#include "analytics/strategy/ui/trade_views.h"
#include "cards/card_titles.h"
#include "core/ui/app_plugs.h"
#include "market_data/market_data_context.h"

namespace strategy::ui {

dashboard::ui::StrategyTradeScreens strategyTradeScreens() {
  dashboard::ui::StrategyTradeScreens screens;
  screens.newTrade = [](common::ui::AppScope& scope, std::function<void()> created) {
    // The screen hands back the stored trade, while the dashboard's callback takes no argument, so
    // this adapter drops the trade. An empty callback is skipped.
    return makeNewSimulatedTradeScreen({scope, market_data::MarketDataContext::shared(),
                                        [created = std::move(created)](const StrategyTrade&) {
                                          if (created) created();
                                        }});
  };
  screens.tradeListing = [](common::ui::AppScope& scope) { return makeTradeListingScreen(scope); };
  screens.manageOpenTrade = [](common::ui::AppScope& scope, const nlohmann::json& row,
                               std::function<void()> reload) {
    manageOpenTradeOfSymbol(scope, row, std::move(reload));
  };
  screens.tradeIdCell = [](const common::ui::AppScope& scope, const std::string& text,
                           const nlohmann::json& row, std::function<void()> manage) {
    return premiumTradeSymbolCell(scope, text, row, std::move(manage));
  };
  screens.cardHeader = [](common::ui::AppScope& scope, const std::string& title,
                          std::function<void()> tradeListing, std::function<void()> placeTrade) {
    return openTradesCardHeader(scope, title, std::move(tradeListing), std::move(placeTrade));
  };
  return screens;
}

void addStrategyCards(
    cards::ui::CardCatalogue& catalogue,
    std::function<void(common::ui::AppScope&, common::GenericTableQuery)> openTable) {
  cards::ui::CardEntry entry{"strategy_signals", cards::card_titles::kStrategySignals,
                             "find-location-symbolic"};
  entry.reloadsInPlace = true;
  entry.section = {cards::SectionGroup::Explore, 2, 8};
  // The page shows it in its dashboard form, with its own guide, layout and legend buttons.
  entry.fullScreen = cards::FullScreenForm::DashboardForm;
  // The host's guide follows the category shown.
  entry.firstView = std::string(categoryName(StrategySignalSettings{}.category));
  entry.make = [openTable](common::ui::AppScope& scope, cards::CardHost host) {
    // The maker may run more than once, so `openTable` is copied into the card and stays usable
    // for the next one.
    auto card = std::make_unique<StrategicOpportunityCard>(scope, std::move(host), openTable);
    cards::ui::MadeCard made;
    // Both hooks may be called after the card is gone, so they test the watch handle before
    // touching the raw pointer. They are set up before the card is moved into `made.widget`; the
    // move passes ownership on and leaves the pointer valid.
    made.setRefreshGeneration = [raw = card.get(), alive = card->watch()](std::int64_t value) {
      if (!alive.expired()) raw->setRefreshGeneration(value);
    };
    // Once the card is gone this returns an empty `any`, so a caller has to test for a value
    // before casting.
    made.settings = [raw = card.get(), alive = card->watch()]() -> std::any {
      if (alive.expired()) return {};
      return raw->load().state().settings;
    };
    made.widget = std::move(card);
    return made;
  };
  catalogue.add(std::move(entry));
}

void plugStrategy(core::ui::AppPlugs& plugs) {
  plugs.offer<dashboard::ui::StrategyTradeScreens>() = strategyTradeScreens();
  // The report screens need the registry itself, so they are added here and not in
  // strategyTradeScreens(). This must follow the assignment above, which replaces the whole
  // struct.
  plugs.offer<dashboard::ui::StrategyTradeScreens>().pnlReport = pnlReportScreens(plugs);
  // The server tables' screens are the trend subsystem's, offered whatever the plug order.
  auto tables = std::make_shared<dashboard::ui::ServerTableScreens>();
  plugs.whenPlugged(
      [&plugs, tables] { *tables = plugs.offer<dashboard::ui::ServerTableScreens>(); });
  addStrategyCards(plugs.offer<cards::ui::CardCatalogue>(),
                   [tables](common::ui::AppScope& scope, common::GenericTableQuery query) {
                     // `tables` is shared with the callback above, which fills it. Until then the
                     // inner function is empty and opening a table does nothing.
                     if (tables->tables)
                       scope.navigator.push(tables->tables(scope, std::move(query)));
                   });
}

}  // namespace strategy::ui
