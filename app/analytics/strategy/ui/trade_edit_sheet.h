#pragma once
// The edit and close sheet of one trade, a bottom sheet as high as the window (it scrolls):
// an open trade's stops, targets, note and confidence, saved as they are or with a close at an
// exit price; a trade that is not open shows only that it is closed. In close mode the close
// section comes first. Main-loop thread only.

#include <functional>

#include "analytics/strategy/trade_record.h"
#include "common/ui/shell/app_scope.h"

namespace strategy::ui {

// `done(true)` after a save or close the service took; `done(false)` when it was dismissed.
void showTradeEditSheet(common::ui::AppScope& scope, const StrategyTrade& trade, bool closeMode,
                        std::function<void(bool)> done);

// The dashboard's id-cell action: the row symbol's open trade in the close sheet. `reload` runs
// when the open trades should be read again (none left, or the sheet saved).
void manageOpenTradeOfSymbol(common::ui::AppScope& scope, const nlohmann::json& row,
                             std::function<void()> reload);

}  // namespace strategy::ui
