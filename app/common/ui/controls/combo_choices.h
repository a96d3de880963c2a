#pragma once
// The whole list of a text chooser set at once, and the one way a chooser is named for a screen
// reader.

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

// Names the chooser `name`, in the member's language; called again when the language changes.
// Tab puts the focus on the chooser's inner button, which the toolkit tells as a nameless
// toggle button outside the accessibility tree: through this the chooser itself, in the tree,
// named and told as a chooser, is the focused object, and the focus coming to the button or
// leaving it is told on it. A chooser with a text entry names the entry too. Every chooser of
// the program is named through this.
void nameCombo(Gtk::ComboBox& combo, const std::string& name);

}  // namespace common::ui
