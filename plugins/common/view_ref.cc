/*
 * Follows the view through a GObject weak pointer, which sets view_ to null when the view goes
 * away.
 */
#include "plugins/common/view_ref.h"

namespace plugins {

ViewRef::ViewRef(EnginePluginRegistrar* registrar)
    : view_(engine_plugin_registrar_get_view(registrar)) {
  if (view_) g_object_add_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
}

// Without this, GObject would later write null into the freed ViewRef.
ViewRef::~ViewRef() {
  if (view_) g_object_remove_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
}

GtkWindow* ViewRef::window() const {
  if (!view_) return nullptr;
  GtkWidget* toplevel = gtk_widget_get_toplevel(view_);
  // For a view not yet placed in a window, GTK returns the topmost ancestor, which may be the view
  // itself.
  if (!gtk_widget_is_toplevel(toplevel) || !GTK_IS_WINDOW(toplevel)) return nullptr;
  return GTK_WINDOW(toplevel);
}

}  // namespace plugins
