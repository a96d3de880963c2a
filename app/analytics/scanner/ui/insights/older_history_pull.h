#pragma once
// The pull past the oldest end of the tiles and the lanes, fed from a widget's raw pointer
// events: presses, moves and releases go to the card state, and the widget still gets them.

#include <functional>
#include <string>

#include <gtkmm.h>

#include "analytics/scanner/insights/signal_insights_load.h"

namespace scanner::ui {

chart::PointerKind pointerKindOf(GdkEvent* event);
// The buttons held (the primary as chart::kPrimaryButton, the secondary as 2), counting the one
// just pressed.
int pointerButtons(unsigned state, int pressed);
void listenForOlderHistoryPull(Gtk::Widget& widget, SignalInsightsLoad& load,
                               std::function<std::string()> target);

}  // namespace scanner::ui
