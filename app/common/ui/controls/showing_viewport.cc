#include "common/ui/controls/showing_viewport.h"

#include <gtk/gtk-a11y.h>

namespace common::ui {
namespace {

AtkObjectClass* containerAccessibleClass = nullptr;

AtkStateSet* viewportStates(AtkObject* accessible) {
  AtkStateSet* states = containerAccessibleClass->ref_state_set(accessible);
  GtkWidget* viewport = gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
  GtkWidget* scroller = viewport ? gtk_widget_get_parent(viewport) : nullptr;
  if (!scroller) return states;
  AtkStateSet* outer = atk_object_ref_state_set(gtk_widget_get_accessible(scroller));
  // The viewport fills its scrolled window: it shows exactly when that does.
  if (gtk_widget_get_mapped(viewport) && atk_state_set_contains_state(outer, ATK_STATE_SHOWING))
    atk_state_set_add_state(states, ATK_STATE_SHOWING);
  else
    atk_state_set_remove_state(states, ATK_STATE_SHOWING);
  g_object_unref(outer);
  return states;
}

void accessibleClassInit(gpointer klass, gpointer) {
  containerAccessibleClass = ATK_OBJECT_CLASS(g_type_class_peek_parent(klass));
  ATK_OBJECT_CLASS(klass)->ref_state_set = viewportStates;
}

GType accessibleType() {
  static const GType type = g_type_register_static_simple(
      GTK_TYPE_CONTAINER_ACCESSIBLE, "VantyrShowingViewportAccessible",
      sizeof(GtkContainerAccessibleClass), accessibleClassInit, sizeof(GtkContainerAccessible),
      nullptr, GTypeFlags{});
  return type;
}

void viewportClassInit(void* klass, void*) {
  gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(klass), accessibleType());
}

}  // namespace

ShowingViewport::ShowingViewport(Gtk::ScrolledWindow& scroller)
    : Glib::ObjectBase("VantyrShowingViewport"),
      Glib::ExtraClassInit(viewportClassInit),
      Gtk::Viewport(scroller.get_hadjustment(), scroller.get_vadjustment()) {}

void addScrolled(Gtk::ScrolledWindow& scroller, Gtk::Widget& child) {
  if (GTK_IS_SCROLLABLE(child.gobj())) {
    scroller.add(child);
    return;
  }
  auto* viewport = Gtk::make_managed<ShowingViewport>(scroller);
  // Tab scrolls to the focused row, as in the viewport ScrolledWindow::add makes.
  viewport->set_focus_hadjustment(scroller.get_hadjustment());
  viewport->set_focus_vadjustment(scroller.get_vadjustment());
  viewport->show();
  viewport->add(child);
  scroller.add(*viewport);
}

void removeScrolled(Gtk::ScrolledWindow& scroller) {
  // The child leaves the viewport first, or the viewport would destroy it with itself.
  if (auto* viewport = dynamic_cast<ShowingViewport*>(scroller.get_child()))
    if (viewport->get_child()) viewport->remove();
  scroller.remove();
}

}  // namespace common::ui
