#pragma once
// The whole list of a text chooser set at once, and the chooser's name for a screen reader.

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

// Names the chooser `name`, in the member's language, on the chooser and on its inner button:
// Tab puts the focus on that button, and the toolkit tells the focus there, as a toggle button
// with no name of its own and outside the chooser's children, so without it a reader says
// nothing of the chooser a member has reached. The button is told as a chooser.
void nameCombo(Gtk::ComboBox& combo, const std::string& name);

}  // namespace common::ui
