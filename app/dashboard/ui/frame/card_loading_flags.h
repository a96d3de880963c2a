#pragma once
// The handlers the dashboard gives its cards as their loading callback: the card's loading flag
// (the progress sign in its header) is stored after the frame being laid out, so a card that
// reports while the dashboard builds it never rebuilds the dashboard in the middle of a layout.

#include <string>
#include <string_view>

#include <gtkmm.h>

#include "dashboard/home_dashboard_state.h"

namespace dashboard::ui {

inline constexpr std::string_view kMarketConfirmationCard = "market_confirmation";

// Nothing when the flag already has the value. `dashboard` is the widget that owns `state`; a
// store still waiting for the frame when it goes is dropped.
void setCardLoadingFlag(Gtk::Widget& dashboard, HomeDashboardState& state, std::string_view card,
                        bool value);
void setConfirmationLoadingFlag(Gtk::Widget& dashboard, HomeDashboardState& state, bool value);

}  // namespace dashboard::ui
