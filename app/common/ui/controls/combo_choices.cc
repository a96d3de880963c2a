#include "common/ui/controls/combo_choices.h"

namespace common::ui {
namespace {

void findToggle(GtkWidget* widget, gpointer found) {
  auto*& button = *static_cast<GtkWidget**>(found);
  if (button) return;
  if (GTK_IS_TOGGLE_BUTTON(widget)) {
    button = widget;
    return;
  }
  // The button stands in the chooser's own box, which only a walk with the internals reaches.
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), findToggle, found);
}

}  // namespace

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

void nameCombo(Gtk::ComboBox& combo, const std::string& name) {
  combo.get_accessible()->set_name(name);
  GtkWidget* button = nullptr;
  gtk_container_forall(GTK_CONTAINER(combo.gobj()), findToggle, &button);
  if (!button) return;
  // Told as the chooser it opens, under the chooser's name: the member reached the chooser.
  AtkObject* told = gtk_widget_get_accessible(button);
  atk_object_set_name(told, name.c_str());
  atk_object_set_role(told, ATK_ROLE_COMBO_BOX);
}

}  // namespace common::ui
