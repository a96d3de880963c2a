#pragma once
// "Recent Alerts" of the Market Brief: the five newest alerts of the chosen history window, the
// count of all of them, the window menu and "View all alerts". Stateless: the Brief makes it
// anew at each build. Element key "market-brief-alerts".

#include <functional>
#include <span>

#include <gtkmm.h>
#include <nlohmann/json.hpp>

#include "common/texts/language.h"

namespace confirmation::ui {

struct BriefAlertsInputs {
  std::span<const nlohmann::json> alerts;
  int window = 30;
};

// Managed. `changeWindow` hears the minutes chosen (after the menu closed); `viewAll` opens the
// Recent Alerts screen.
Gtk::Widget* briefAlertsSection(texts::Language language, const BriefAlertsInputs& inputs,
                                std::function<void(int minutes)> changeWindow,
                                std::function<void()> viewAll);

}  // namespace confirmation::ui
