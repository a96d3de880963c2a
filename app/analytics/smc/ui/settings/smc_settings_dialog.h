#pragma once
// The member's SMC settings dialog, opened from the chart's SMC badge over the chart's window:
// the rule, the alerts and their history, and the setups of all coins. `onSaved` runs after a
// successful save while the dialog's host still stands (the chart then reloads its overlay).

#include <functional>
#include <string>

#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"
#include "core/session/session_api.h"

namespace smc::ui {

void openSmcSettingsDialog(common::ui::ModalHost& host, const core::SessionApi& api,
                           ::texts::Language language, const std::string& symbol,
                           const std::string& timeframe, std::function<void()> onSaved);

}  // namespace smc::ui
