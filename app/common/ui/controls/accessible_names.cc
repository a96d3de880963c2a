/*
 * Adjusts the ATK objects behind GTK widgets, from which a screen reader takes names, descriptions
 * and roles. An entry's icons are not widgets of their own, so they are reached as accessible
 * children of the entry and recognised by their icon role. Where a widget has no accessible
 * object, the ATK steps are skipped.
 */
#include "common/ui/controls/accessible_names.h"

#include <atk/atk.h>

namespace common::ui {
namespace {

void silence(AtkObject* object) {
  if (!object) return;
  atk_object_set_name(object, "");
  atk_object_set_description(object, "");
  atk_object_set_role(object, ATK_ROLE_REDUNDANT_OBJECT);
}

}  // namespace

void markDecorative(Gtk::Image& icon) {
  silence(gtk_widget_get_accessible(GTK_WIDGET(icon.gobj())));
}

void markEntryIconsDecorative(Gtk::Entry& entry) {
  auto* accessible = gtk_widget_get_accessible(GTK_WIDGET(entry.gobj()));
  if (!accessible) return;
  // The toolkit makes the icons' objects when asked for them and names them by their icon.
  for (int i = 0, n = atk_object_get_n_accessible_children(accessible); i < n; ++i) {
    // This call returns a new reference, which has to be released below, unlike the entry's own
    // accessible, which is borrowed.
    AtkObject* child = atk_object_ref_accessible_child(accessible, i);
    // A child silenced earlier no longer has the icon role and is passed over.
    if (child && atk_object_get_role(child) == ATK_ROLE_ICON) silence(child);
    if (child) g_object_unref(child);
  }
}

void nameEntryIcon(Gtk::Entry& entry, Gtk::EntryIconPosition position, const std::string& name) {
  auto* accessible = gtk_widget_get_accessible(GTK_WIDGET(entry.gobj()));
  if (!accessible) return;
  // The icons' objects stand in order, the primary one first when there is one.
  const bool hasPrimary =
      gtk_entry_get_icon_storage_type(entry.gobj(), GTK_ENTRY_ICON_PRIMARY) != GTK_IMAGE_EMPTY;
  // With both icons present the secondary one is child 1; standing alone it is child 0.
  const int index = position == Gtk::ENTRY_ICON_SECONDARY && hasPrimary ? 1 : 0;
  if (index >= atk_object_get_n_accessible_children(accessible)) return;
  AtkObject* child = atk_object_ref_accessible_child(accessible, index);
  if (!child) return;
  if (atk_object_get_role(child) == ATK_ROLE_ICON) {
    if (name.empty())
      silence(child);
    else
      atk_object_set_name(child, name.c_str());
  }
  g_object_unref(child);
}

void nameIconButton(Gtk::Button& button, const std::string& name) {
  // An empty name leaves the button as it was, including its tooltip.
  if (name.empty()) return;
  button.set_tooltip_text(name);
  auto* accessible = gtk_widget_get_accessible(GTK_WIDGET(button.gobj()));
  if (!accessible) return;
  atk_object_set_name(accessible, name.c_str());
  atk_object_set_description(accessible, "");  // the tooltip says the name again
}

void describeAsValue(Gtk::Widget& widget, const std::string& caption, const std::string& value) {
  auto* accessible = gtk_widget_get_accessible(widget.gobj());
  if (!accessible) return;
  // The role is set along with the texts so that the widget is announced as a caption with a
  // value, whatever kind of widget it is.
  atk_object_set_role(accessible, ATK_ROLE_LABEL);
  atk_object_set_name(accessible, caption.c_str());
  atk_object_set_description(accessible, value.c_str());
}

}  // namespace common::ui
