#include "company/ui/designer/designer_choice.h"

#include <gtk/gtk-a11y.h>

namespace company::ui {
namespace {

struct ChoiceAccessible {
  GtkComboBoxAccessible parent;
};
struct ChoiceAccessibleClass {
  GtkComboBoxAccessibleClass parent_class;
};

GType choice_accessible_get_type();
G_DEFINE_TYPE(ChoiceAccessible, choice_accessible, GTK_TYPE_COMBO_BOX_ACCESSIBLE)

// Whether the focus is on the choice's inner button (the choice never takes it itself).
bool holdsFocus(GtkWidget* choice) {
  auto* window = gtk_widget_get_toplevel(choice);
  if (!GTK_IS_WINDOW(window)) return false;
  auto* focus = gtk_window_get_focus(GTK_WINDOW(window));
  return focus && gtk_widget_has_focus(focus) && gtk_widget_is_ancestor(focus, choice);
}

AtkStateSet* refStateSet(AtkObject* object) {
  auto* states = ATK_OBJECT_CLASS(choice_accessible_parent_class)->ref_state_set(object);
  if (auto* choice = gtk_accessible_get_widget(GTK_ACCESSIBLE(object));
      choice && holdsFocus(choice))
    atk_state_set_add_state(states, ATK_STATE_FOCUSED);
  return states;
}

void choice_accessible_class_init(ChoiceAccessibleClass* type) {
  ATK_OBJECT_CLASS(type)->ref_state_set = refStateSet;
}

void choice_accessible_init(ChoiceAccessible*) {}

}  // namespace

DesignerChoice::DesignerChoice() : Glib::ObjectBase("VantyrDesignerChoice") {
  // The class of this widget alone: every other choice keeps the toolkit's accessible.
  static const bool typed = [this] {
    gtk_widget_class_set_accessible_type(GTK_WIDGET_GET_CLASS(gobj()),
                                         choice_accessible_get_type());
    return true;
  }();
  (void)typed;
  // The focus coming to the inner button or leaving it is told as the choice's.
  signal_set_focus_child().connect([this](Gtk::Widget* child) {
    atk_object_notify_state_change(gtk_widget_get_accessible(GTK_WIDGET(gobj())), ATK_STATE_FOCUSED,
                                   child != nullptr);
  });
}

void DesignerChoice::setAccessibleName(const std::string& name) {
  get_accessible()->set_name(name);
}

}  // namespace company::ui
