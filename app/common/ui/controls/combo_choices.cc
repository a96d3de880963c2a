#include "common/ui/controls/combo_choices.h"

#include <gtk/gtk-a11y.h>

namespace common::ui {
namespace {

// A chooser's accessible that is focused while the chooser's inner button holds the focus.
struct ChooserAccessible {
  GtkComboBoxAccessible parent;
};
struct ChooserAccessibleClass {
  GtkComboBoxAccessibleClass parent_class;
};

GType chooser_accessible_get_type();
G_DEFINE_TYPE(ChooserAccessible, chooser_accessible, GTK_TYPE_COMBO_BOX_ACCESSIBLE)

// The toolkit's own key for the object a widget's focus is told on instead of the widget's. It
// sets it for a combo box's button only when the button is the combo's own child, and the
// button stands in an inner box.
constexpr const char* kToldFocusOn = "gail-focus-object";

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

GtkWidget* innerButton(GtkWidget* combo) {
  GtkWidget* button = nullptr;
  gtk_container_forall(GTK_CONTAINER(combo), findToggle, &button);
  return button;
}

// The inner button, not a chooser's text entry, which stands in the tree and is told itself.
bool buttonHoldsFocus(GtkWidget* combo) {
  auto* window = gtk_widget_get_toplevel(combo);
  if (!GTK_IS_WINDOW(window)) return false;
  auto* focus = gtk_window_get_focus(GTK_WINDOW(window));
  return focus && GTK_IS_TOGGLE_BUTTON(focus) && gtk_widget_has_focus(focus) &&
         gtk_widget_is_ancestor(focus, combo);
}

AtkStateSet* refStateSet(AtkObject* object) {
  auto* states = ATK_OBJECT_CLASS(chooser_accessible_parent_class)->ref_state_set(object);
  if (auto* combo = gtk_accessible_get_widget(GTK_ACCESSIBLE(object));
      combo && buttonHoldsFocus(combo))
    atk_state_set_add_state(states, ATK_STATE_FOCUSED);
  return states;
}

void chooser_accessible_class_init(ChooserAccessibleClass* type) {
  ATK_OBJECT_CLASS(type)->ref_state_set = refStateSet;
}

void chooser_accessible_init(ChooserAccessible*) {}

GQuark toldAsChooser() {
  static const GQuark quark = g_quark_from_static_string("vantyr-told-as-chooser");
  return quark;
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
  auto* widget = GTK_WIDGET(combo.gobj());
  // Set once on the chooser's class (the wrapper's, shared by every chooser of its kind): each
  // chooser's accessible, made at its first naming or later, is then of that type.
  const GType type = G_OBJECT_TYPE(widget);
  if (!g_type_get_qdata(type, toldAsChooser())) {
    gtk_widget_class_set_accessible_type(GTK_WIDGET_GET_CLASS(widget),
                                         chooser_accessible_get_type());
    g_type_set_qdata(type, toldAsChooser(), GINT_TO_POINTER(1));
  }
  AtkObject* chooser = gtk_widget_get_accessible(widget);
  atk_object_set_name(chooser, name.c_str());
  if (combo.get_has_entry())
    if (auto* entry = gtk_bin_get_child(GTK_BIN(widget)))
      atk_object_set_name(gtk_widget_get_accessible(entry), name.c_str());
  auto* button = innerButton(widget);
  if (!button) return;
  AtkObject* told = gtk_widget_get_accessible(button);
  if (G_TYPE_CHECK_INSTANCE_TYPE(chooser, chooser_accessible_get_type())) {
    // The focus coming to the button or leaving it is told on the chooser.
    if (!g_object_get_data(G_OBJECT(told), kToldFocusOn))
      g_object_set_data_full(G_OBJECT(told), kToldFocusOn, g_object_ref(chooser), g_object_unref);
    return;
  }
  // A chooser whose accessible was made before: the button is told as the chooser, by its name.
  atk_object_set_name(told, name.c_str());
  atk_object_set_role(told, ATK_ROLE_COMBO_BOX);
}

}  // namespace common::ui
