/*
 * Starts GTK, searches widget trees, saves widgets as PNG files and moves the keyboard focus
 * without needing a window manager to grant it. The functions that take widgets need a GTK that
 * has started, so ensureGtk must have returned true before them.
 */
#include "support/screens/widgets.h"

#include <cairo.h>

#include <filesystem>

namespace support {

bool ensureGtk() {
  // Tried once per process: without a display this stays false, and unlike gtk_init it does not
  // end the program.
  static const bool ok = gtk_init_check(nullptr, nullptr);
  return ok;
}

GtkWidget* findWidget(GtkWidget* root, std::string_view name) {
  if (!root) return nullptr;
  // A widget that was never named answers with its type name, such as GtkButton. Parents are
  // tested before children, so the outermost match wins along a branch.
  if (name == gtk_widget_get_name(root)) return root;
  if (!GTK_IS_CONTAINER(root)) return nullptr;
  GtkWidget* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(root));
  for (GList* c = children; c && !found; c = c->next) found = findWidget(GTK_WIDGET(c->data), name);
  g_list_free(children);
  return found;
}

bool saveWidgetPng(GtkWidget* widget, const std::string& path) {
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  // GTK reports 1 by 1 for a widget that has not been laid out yet.
  if (width <= 1 || height <= 1) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  gtk_widget_draw(widget, cr);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

std::string screenshotPath(std::string_view fileName) {
  const std::filesystem::path dir =
      std::filesystem::path(VANTYR_BUNDLE_DIR).parent_path() / "test-screenshots";
  std::filesystem::create_directories(dir);
  return (dir / fileName).string();
}

void holdKeyboard(GtkWidget* window) {
  if (gtk_window_has_toplevel_focus(GTK_WINDOW(window))) return;
  GdkEvent* focusIn = gdk_event_new(GDK_FOCUS_CHANGE);
  // gdk_event_free drops the event's reference to its window, so one is added here. The widget
  // must be realized to have a GdkWindow.
  focusIn->focus_change.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
  focusIn->focus_change.in = TRUE;
  gtk_widget_send_focus_change(window, focusIn);
  gdk_event_free(focusIn);
}

std::string moveFocus(GtkWidget* window, GtkDirectionType direction) {
  holdKeyboard(window);
  gtk_widget_child_focus(window, direction);
  auto* focus = gtk_window_get_focus(GTK_WINDOW(window));
  return focus ? gtk_widget_get_name(focus) : "";
}

std::vector<std::string> menuItemRoles(GtkWidget* menu) {
  std::vector<std::string> roles;
  GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
  for (GList* c = children; c; c = c->next) {
    auto* item = GTK_WIDGET(c->data);
    // Radio items derive from check items, so they are reported as checkable too.
    roles.push_back(GTK_IS_CHECK_MENU_ITEM(item)
                        ? "checkable"
                        : atk_role_get_name(atk_object_get_role(gtk_widget_get_accessible(item))));
  }
  g_list_free(children);
  return roles;
}

}  // namespace support
