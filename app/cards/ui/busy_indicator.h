#pragma once
// The one busy indicator of a card, a card page and a card's dialog: a spinner that turns while
// it shows, with the widget name tests and the focus keeper find it by and the size it takes.
// A body that says "Loading…" is the frame's loadingContent; this is the bare indicator for a
// body of its own, a button row, an overlay or a dialog.

#include <string>

#include <gtkmm.h>

namespace cards::ui {

class BusyIndicator : public Gtk::Spinner {
 public:
  BusyIndicator() = default;
  // Named (empty: the toolkit's own name), `size` pixels square, turning.
  BusyIndicator(const std::string& name, int size);

  // Shown and turning, or stopped and hidden (kept hidden through a show_all() around it).
  void setBusy(bool busy);
};

// A managed indicator, turning; `accessibleName` (empty: none) is what a screen reader says.
BusyIndicator* busyIndicator(const std::string& name, int size,
                             const std::string& accessibleName = {});

}  // namespace cards::ui
