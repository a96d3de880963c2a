#pragma once
// The lifecycle history dialog of one coin, over the card in the window's modal host: the note,
// the 24h / 7d / 30d segments, the now card and the coin's transitions, asked again every
// minute while it is open. Closing it drops the history with any answer still on its way.

#include <string>

#include "common/ui/shell/app_scope.h"

namespace trend::ui {

// Does nothing without a session token.
void openLifecycleHistory(common::ui::AppScope& scope, const std::string& symbol);

}  // namespace trend::ui
