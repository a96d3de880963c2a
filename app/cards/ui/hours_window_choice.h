#pragma once
// The window of hours a card's answer covers, as one row of segments ("1h", "4h", …) at the start
// of the card's filters: the shown window marked, a pick handed on.

#include <functional>
#include <string>
#include <vector>

#include <gtkmm.h>

namespace cards::ui {

// Named `name` (managed); `label` is its accessible name and tooltip. A `shown` window that is
// not among `windows` marks none.
Gtk::Widget* hoursWindowChoice(const std::string& name, const std::vector<int>& windows, int shown,
                               const std::string& label, std::function<void(int)> pick);

}  // namespace cards::ui
