#pragma once
// A field's hint is also what it says aloud: the hint vanishes once typed into, and a screen
// reader needs a name that stays.

#include <string>

#include <gtkmm.h>

namespace common::ui {

inline void setPlaceholder(Gtk::Entry& entry, const std::string& text) {
  entry.set_placeholder_text(text);
  entry.get_accessible()->set_name(text);
}

}  // namespace common::ui
