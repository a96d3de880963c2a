#pragma once
// A text choice of the designer whose focus a screen reader finds. Tab puts the focus on the
// choice's inner button, which stands in no accessibility tree: the choice itself is told as
// focused while its button holds the focus, so the focused object is the named choice.

#include <string>

#include <gtkmm.h>

namespace company::ui {

class DesignerChoice : public Gtk::ComboBoxText {
 public:
  DesignerChoice();
  // What a screen reader says for the choice.
  void setAccessibleName(const std::string& name);
};

}  // namespace company::ui
