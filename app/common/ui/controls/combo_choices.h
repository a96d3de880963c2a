#pragma once
// The whole list of a text chooser set at once.

#include <string>
#include <vector>

#include <gtkmm.h>

namespace common::ui {

struct ComboChoice {
  std::string id;
  std::string text;
};

// Replaces the rows of `combo` with `choices`, in order, leaving none chosen; the replacement
// emits no "changed" (choosing after it does). Appended one by one, every row and each of its
// two cells had the chooser and its popup list measure and lay out their rows again: filled
// into a list nothing watches and handed over whole, they are laid out once.
void setComboChoices(Gtk::ComboBoxText& combo, const std::vector<ComboChoice>& choices);

}  // namespace common::ui
