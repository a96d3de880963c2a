#pragma once
// "Trading (Simulated)": places one simulated trade. Symbols come from the member's coins; a
// chosen symbol shows the exchange's price as a reference (again 15 s after each answer, until
// one fails) and fills in the leverage and margin mode of the coin's last trade. Every stop can
// be set as a price or as ROI on the margin. Answers of an earlier symbol, an earlier defaults
// lookup or a screen that has gone are dropped. Main-loop thread only.

#include <functional>
#include <memory>

#include <gtkmm.h>

#include "analytics/strategy/trade_record.h"
#include "common/ui/shell/app_scope.h"
#include "market_data/market_data_context.h"

namespace strategy::ui {

struct NewTradeServices {
  common::ui::AppScope& scope;
  market_data::MarketDataContext market;
  // After a placement, with the stored trade.
  std::function<void(const StrategyTrade&)> created;
};

std::unique_ptr<Gtk::Widget> makeNewSimulatedTradeScreen(NewTradeServices services);

}  // namespace strategy::ui
