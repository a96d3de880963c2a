#pragma once
// One entry of the administration's cards and lists: an icon at the left of its title, the
// entry's further lines dimmed below the title. The caller makes the row (spacing, border,
// name) and the icon (size, colour, alignment), as each list shows them.

#include <string>

#include <gtkmm.h>

namespace admin::ui {

struct EntryRowText {
  // An empty name leaves the label unnamed.
  std::string titleName{}, title{}, linesName{}, lines{};
};

void fillEntryRow(Gtk::Box& row, Gtk::Widget& icon, const EntryRowText& text);

}  // namespace admin::ui
