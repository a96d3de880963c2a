#include "analytics/strategy/ui/plug_strategy.h"

#include "analytics/strategy/ui/new_trade_screen.h"
#include "analytics/strategy/ui/open_trades_card_header.h"
#include "analytics/strategy/ui/pnl_report_screen.h"
#include "analytics/strategy/ui/trade_edit_sheet.h"
#include "analytics/strategy/ui/trade_views.h"
#include "core/ui/app_plugs.h"
#include "market_data/market_data_context.h"

namespace strategy::ui {

dashboard::ui::StrategyTradeScreens strategyTradeScreens() {
  dashboard::ui::StrategyTradeScreens screens;
  screens.newTrade = [](common::ui::AppScope& scope, std::function<void()> created) {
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

void plugStrategy(core::ui::AppPlugs& plugs) {
  plugs.offer<dashboard::ui::StrategyTradeScreens>() = strategyTradeScreens();
  plugs.offer<dashboard::ui::StrategyTradeScreens>().pnlReport = pnlReportScreens(plugs);
}

}  // namespace strategy::ui
