#include "common/ui/controls/combo_choices.h"

namespace common::ui {

void setComboChoices(Gtk::ComboBoxText& combo, const std::vector<ComboChoice>& choices) {
  auto* box = GTK_COMBO_BOX(combo.gobj());
  // The chooser's own layout: two text columns, the shown text and the id.
  const int textColumn = gtk_combo_box_get_entry_text_column(box);
  const int idColumn = gtk_combo_box_get_id_column(box);
  GtkListStore* store = gtk_list_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
  for (const auto& choice : choices) {
    gtk_list_store_insert_with_values(store, nullptr, -1, textColumn, choice.text.c_str(), idColumn,
                                      choice.id.c_str(), -1);
  }
  gtk_combo_box_set_model(box, GTK_TREE_MODEL(store));
  g_object_unref(store);
}

}  // namespace common::ui
