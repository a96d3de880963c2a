#pragma once
// Keeps the keyboard focus inside a scrolled list visible: the toolkit scrolls to the focus
// when the focus moves, but not when the visible part shrinks under a focus that stays (the
// message bar appearing below the page, a smaller window).

#include <gtkmm.h>

namespace common::ui {

// `content` is the container inside `scroll` whose focus children follow.
void followFocus(Gtk::Container& content, Gtk::ScrolledWindow& scroll);

}  // namespace common::ui
