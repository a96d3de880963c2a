#pragma once
// A shadow book's details over the window's pages: its name (a link to its trades), badges and
// profiles, the eight figures, and the guard split, trigger funnel and comparison with the
// control book when the book carries them. It shows the copy it was opened with; Close or
// Escape leaves it.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/colors/chart_colors.h"
#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"

namespace macd::ui {

// The book link closes the dialog first, then hands its key to `openBookTrades` (an empty key
// only closes). The dialog's root is keyed "macd-shadow-details-dialog".
void showShadowBookDetails(common::ui::ModalHost& modals, const nlohmann::json& book,
                           ::texts::Language language, const common::ColorSet& colours, bool narrow,
                           std::function<void(const std::string&)> openBookTrades);

}  // namespace macd::ui
