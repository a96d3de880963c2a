#pragma once
// A scrolled list's viewport that screen readers are told shows whenever its scrolled window
// does. GTK 3 measures a viewport's own place against its own scroll offset, so once a list
// is scrolled by more than its height it reports the viewport, and so every row in it, as not
// showing: a screen reader then passes over the focused row.

#include <glibmm/extraclassinit.h>
#include <gtkmm.h>

namespace common::ui {

class ShowingViewport : public Glib::ExtraClassInit, public Gtk::Viewport {
 public:
  // Scrolls with `scroller`'s adjustments; the caller adds it to `scroller`.
  explicit ShowingViewport(Gtk::ScrolledWindow& scroller);
};

// Adds `child` to `scroller`: directly when it scrolls by itself (a Gtk::Scrollable such as a
// TreeView, TextView, Viewport or Layout), else through a ShowingViewport, where
// ScrolledWindow::add would put a plain viewport that follows the focus.
void addScrolled(Gtk::ScrolledWindow& scroller, Gtk::Widget& child);

// Takes out what addScrolled added, leaving the child whole as ScrolledWindow::remove does.
void removeScrolled(Gtk::ScrolledWindow& scroller);

}  // namespace common::ui
