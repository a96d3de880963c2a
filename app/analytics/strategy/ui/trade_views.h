#pragma once
// The small views of a trade in other screens: one row of the Trade Listing, and the id cell
// of a strategy_trades table (the id, a premium trade's badge and, where the member may manage
// trades, the way to edit or close it).

#include <functional>
#include <string>

#include <gtkmm.h>

#include "analytics/strategy/trade_record.h"
#include "common/ui/shell/app_scope.h"

namespace strategy::ui {

// A pressable row: direction badge, symbol · direction · leverage and margin, the stops, and
// the status with the PnL. Managed.
Gtk::Widget* openTradeRow(const common::ui::AppScope& scope, const StrategyTrade& trade,
                          std::function<void()> tap);

// `manage` empty: only the id and the badge. Managed.
Gtk::Widget* premiumTradeSymbolCell(const common::ui::AppScope& scope, const std::string& text,
                                    const nlohmann::json& row, std::function<void()> manage);

// "Trade Listing": the trades of a status and symbol (at most 50), a row opening its edit sheet.
std::unique_ptr<Gtk::Widget> makeTradeListingScreen(common::ui::AppScope& scope);

}  // namespace strategy::ui
