#pragma once
// Children laid out left to right, wrapping onto further lines. The row and its cells take no
// keyboard stops of their own: the children's own controls take the focus.

#include <string>

#include <gtkmm.h>

namespace common::ui {

// `gap` between children, `lineGap` between lines; `key` names the row when given.
Gtk::FlowBox* wrappingRow(int gap, int lineGap, const std::string& key = {});
void addToRow(Gtk::FlowBox& row, Gtk::Widget& child);

}  // namespace common::ui
