#include "common/ui/controls/wrapping_row.h"

namespace common::ui {

Gtk::FlowBox* wrappingRow(int gap, int lineGap, const std::string& key) {
  auto* row = Gtk::make_managed<Gtk::FlowBox>();
  if (!key.empty()) row->set_name(key);
  row->set_selection_mode(Gtk::SELECTION_NONE);
  row->set_homogeneous(false);
  row->set_column_spacing(gap);
  row->set_row_spacing(lineGap);
  row->set_max_children_per_line(1000);
  row->set_valign(Gtk::ALIGN_START);
  return row;
}

void addToRow(Gtk::FlowBox& row, Gtk::Widget& child) {
  row.add(child);
  // The child's own control takes the focus, not the flow box's cell around it.
  if (auto* cell = dynamic_cast<Gtk::FlowBoxChild*>(child.get_parent())) {
    cell->set_can_focus(false);
    cell->set_valign(Gtk::ALIGN_START);
  }
}

}  // namespace common::ui
