#pragma once
// A window as the host builds it, for applications a test starts in-process: a hidden window
// holding an engine view that loads nothing, shown on the view's first frame, with the
// window-management plugin on the view's channel. Inline: only programs that link the plugins
// include it.

#include <gtk/gtk.h>

#include "engine/engine.h"
#include "plugins/window_manager/window_manager_plugin.h"

namespace support {

// `window` is set, and cleared again when the window is destroyed.
inline EngineView* newAppWindow(GtkWidget*& window, int width, int height) {
  window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  g_object_add_weak_pointer(G_OBJECT(window), reinterpret_cast<gpointer*>(&window));
  gtk_window_set_default_size(GTK_WINDOW(window), width, height);
  EngineProject* project = engine_project_new();
  engine_project_set_library_path(project, "");  // the test starts the application itself
  EngineView* view = engine_view_new(project);
  g_object_unref(project);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  gtk_widget_show(GTK_WIDGET(view));
  g_signal_connect_swapped(view, "first-frame", G_CALLBACK(gtk_widget_show), window);
  gtk_widget_realize(GTK_WIDGET(view));
  EnginePluginRegistrar* registrar = engine_plugin_registry_get_registrar_for_plugin(
      engine_view_get_registry(view), "WindowManagerPlugin");
  window_manager_plugin_register_with_registrar(registrar);
  g_object_unref(registrar);
  return view;
}

}  // namespace support
