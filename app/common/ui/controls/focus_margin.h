#pragma once
// Keeps a focused control in a scrolled list clear of the list's edges: the toolkit scrolls a
// control that takes the focus just into view, and a focus ring drawn around a control flush
// with the edge is cut off.

#include <gtkmm.h>

namespace common::ui {

inline constexpr int kFocusMargin = 12;

// From now on a control that takes the focus inside `scroller` (its child given through
// addScrolled) scrolls in kFocusMargin clear of the edges, wherever the focus comes from (Tab,
// a click, a rebuilt row taking it back). A control that cannot stand whole in view with the
// margin keeps the place the toolkit gives it.
void keepFocusClear(Gtk::ScrolledWindow& scroller);

}  // namespace common::ui
