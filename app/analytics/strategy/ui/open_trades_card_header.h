#pragma once
// The Open Trades card's header, on the card kit's header row: the title, the guide, and the
// member's trade actions as icon buttons. The card frame adds Refresh after them, which its
// loading flag swaps for a spinner.

#include <functional>
#include <string>

#include <gtkmm.h>

#include "common/ui/shell/app_scope.h"

namespace strategy::ui {

// "open_trades_trade_listing" and "open_trades_place_trade" stand only when their action is
// given. Managed.
Gtk::Box* openTradesCardHeader(common::ui::AppScope& scope, const std::string& title,
                               std::function<void()> tradeListing,
                               std::function<void()> placeTrade);

}  // namespace strategy::ui
