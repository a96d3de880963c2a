// A stand-in application library for host tests. It writes what it saw to the file named by
// HOST_PROBE_OUT as JSON lines: the entry-point arguments and whether the window was mapped at
// entry, then, once the window is shown, its size and title bar. HOST_PROBE_HOLD keeps the window
// open and reports the sizes of the windows' default icons once they are set; otherwise the probe
// destroys it so the program ends. HOST_PROBE_FONTS: the root shows an entry and text in fonts of
// its own, and the window ends a moment after it first drew.

#include <gmodule.h>
#include <gtk/gtk.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/app_entry.h"
#include "engine/engine.h"

namespace {

// Whether the library was loaded on a thread besides the main one, as the host's preload does.
bool loadedOffMainThread = false;
__attribute__((constructor)) void onLoad() {
  loadedOffMainThread = gettid() != getpid();
  // HOST_PROBE_SLOW_LOAD: a load that takes a while and opens a module while it runs, as a
  // library's own initialiser does, while the toolkit opens its modules on the main thread.
  if (std::getenv("HOST_PROBE_SLOW_LOAD")) {
    usleep(300'000);
    if (GModule* self = g_module_open(nullptr, G_MODULE_BIND_LAZY)) g_module_close(self);
  }
}

// Whether the library's preparation ran before the entry point, and on which thread.
bool prepared = false;
bool preparedOffMainThread = false;

void report(const nlohmann::json& line) {
  const char* path = std::getenv("HOST_PROBE_OUT");
  if (!path) return;
  std::ofstream(path, std::ios::app) << line.dump() << "\n" << std::flush;
}

// The sizes of the windows' default icons once the host has set them (it does so the turn after
// the first frame), or none after five seconds.
gboolean reportDefaultIcons(gpointer) {
  static int turns = 0;
  GList* icons = gtk_window_get_default_icon_list();
  if (!icons && ++turns < 50) return G_SOURCE_CONTINUE;
  std::vector<int> sizes;
  for (GList* icon = icons; icon; icon = icon->next)
    sizes.push_back(gdk_pixbuf_get_width(GDK_PIXBUF(icon->data)));
  g_list_free(icons);
  report({{"event", "icons"}, {"sizes", sizes}});
  return G_SOURCE_REMOVE;
}

gboolean onMapped(GtkWidget* window, GdkEvent*, gpointer) {
  int width = 0, height = 0;
  gtk_window_get_size(GTK_WINDOW(window), &width, &height);
  GtkWidget* titlebar = gtk_window_get_titlebar(GTK_WINDOW(window));
  const bool headerBar = titlebar && GTK_IS_HEADER_BAR(titlebar);
  const char* title = headerBar ? gtk_header_bar_get_title(GTK_HEADER_BAR(titlebar))
                                : gtk_window_get_title(GTK_WINDOW(window));
  report(
      {{"event", "mapped"},
       {"pid", getpid()},
       {"width", width},
       {"height", height},
       {"headerBar", headerBar},
       {"closeButton", headerBar && gtk_header_bar_get_show_close_button(GTK_HEADER_BAR(titlebar))},
       {"title", title ? title : ""}});
  if (std::getenv("HOST_PROBE_HOLD")) g_timeout_add(100, reportDefaultIcons, nullptr);
  if (!std::getenv("HOST_PROBE_HOLD") && !std::getenv("HOST_PROBE_FONTS")) {
    g_idle_add(
        [](gpointer w) -> gboolean {
          gtk_widget_destroy(GTK_WIDGET(w));
          return G_SOURCE_REMOVE;
        },
        window);
  }
  return FALSE;
}

void setCss(GtkWidget* widget, const char* css) {
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css, -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

GtkWidget* rootWithFonts() {
  // The entry takes the box's size, as a page's text does: before it has a parent it measures in
  // the toolkit's default one.
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
  setCss(box, "box { font-size: 15px; }");
  GtkWidget* heading = gtk_label_new("Probe heading");
  setCss(heading, "label { font-size: 21px; font-weight: bold; }");
  GtkWidget* text = gtk_label_new("A line of probe text that wraps where the window is narrow");
  gtk_label_set_line_wrap(GTK_LABEL(text), TRUE);
  gtk_container_add(GTK_CONTAINER(box), heading);
  gtk_container_add(GTK_CONTAINER(box), text);
  gtk_container_add(GTK_CONTAINER(box), gtk_entry_new());
  gtk_widget_show_all(box);
  return box;
}

gboolean endAfterFirstDraw(GtkWidget* window, cairo_t*, gpointer) {
  g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(endAfterFirstDraw),
                                       nullptr);
  g_timeout_add(
      300,
      [](gpointer w) -> gboolean {
        gtk_widget_destroy(GTK_WIDGET(w));
        return G_SOURCE_REMOVE;
      },
      window);
  return FALSE;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void app_library_prepare() {
  prepared = true;
  preparedOffMainThread = gettid() != getpid();
}

extern "C" __attribute__((visibility("default"))) void app_library_main(engine::AppHost* host) {
  GtkWidget* view = GTK_WIDGET(host->rootContainer());
  GtkWidget* window = gtk_widget_get_toplevel(view);
  gboolean preferDark = FALSE;
  g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &preferDark,
               nullptr);
  report({{"event", "entry"},
          {"arguments", host->entrypointArguments()},
          {"mappedAtEntry", gtk_widget_get_mapped(window) != FALSE},
          {"loadedOffMainThread", loadedOffMainThread},
          {"preparedBeforeEntry", prepared},
          {"preparedOffMainThread", preparedOffMainThread},
          {"preferDarkAtEntry", preferDark != FALSE},
          {"glSetting", std::getenv("GDK_GL") ? std::getenv("GDK_GL") : ""}});
  // HOST_PROBE_KEEP_LOOK: the variant to keep for the next start (1 dark, 0 light, -1 none).
  if (const char* look = std::getenv("HOST_PROBE_KEEP_LOOK"))
    report({{"event", "kept"}, {"ok", engine_save_toolkit_look(std::atoi(look)) != FALSE}});
  g_signal_connect(window, "map-event", G_CALLBACK(onMapped), nullptr);
  // Attach the root a little later, so a window shown before the first frame would be seen.
  g_timeout_add(
      200,
      [](gpointer data) -> gboolean {
        auto* view = GTK_WIDGET(data);
        report({{"event", "before-root"},
                {"mapped", gtk_widget_get_mapped(gtk_widget_get_toplevel(view)) != FALSE}});
        GtkWidget* window = gtk_widget_get_toplevel(view);
        GtkWidget* root = nullptr;
        if (std::getenv("HOST_PROBE_FONTS")) {
          root = rootWithFonts();
          g_signal_connect_after(window, "draw", G_CALLBACK(endAfterFirstDraw), nullptr);
        } else {
          root = gtk_label_new("probe");
          gtk_widget_show(root);
        }
        gtk_container_add(GTK_CONTAINER(view), root);
        return G_SOURCE_REMOVE;
      },
      view);
}
