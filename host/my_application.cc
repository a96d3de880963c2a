#include "my_application.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include "engine/engine.h"
#include "generated_plugin_registrant.h"

namespace {
constexpr char kApplicationId[] = "com.vantyr.desktop";
constexpr char kTitle[] = "Vantyr";
}  // namespace

struct _MyApplication {
  GtkApplication parent_instance;
  char** entrypoint_arguments;
  bool unset_gl_after_init;
};

G_DEFINE_TYPE(MyApplication, my_application, GTK_TYPE_APPLICATION)

// The window's icon is the desktop entry's, found by the program's own location: installed, in
// the prefix's share/ two folders above it; in the build folder, in the bundle beside it. A
// folder the icon theme already searches (an install in /usr) is not added again. Added before
// the theme first loads, where it costs nothing (and stays when the start narrows the search
// path for its first frame and gives it back).
static void add_application_icon_folder() {
  std::vector<char> buffer(4096);
  const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return;
  g_autofree gchar* program_dir = g_path_get_dirname(std::string(buffer.data(), n).c_str());
  GtkIconTheme* theme = gtk_icon_theme_get_default();
  for (const char* relative : {"../../share/icons", "share/icons"}) {
    g_autofree gchar* joined = g_build_filename(program_dir, relative, nullptr);
    g_autofree gchar* icons = g_canonicalize_filename(joined, nullptr);
    g_autofree gchar* hicolor = g_build_filename(icons, "hicolor", nullptr);
    if (!g_file_test(hicolor, G_FILE_TEST_IS_DIR)) continue;
    g_auto(GStrv) path = nullptr;
    gtk_icon_theme_get_search_path(theme, &path, nullptr);
    if (!g_strv_contains(path, icons)) gtk_icon_theme_append_search_path(theme, icons);
    return;
  }
}

// The largest icon a window is given. The toolkit draws the largest it has into the X11 icon
// pixmap through a shared-memory image whose pages it keeps for the rest of the run: from the
// 512 px icon, 2 MB resident for good.
constexpr gint kLargestWindowIcon = 256;

// Looking the icon up reads the whole icon theme (about 13 ms), so it is set the turn after the
// first frame, as the default of every window (the shown one takes it at once): the desktop
// entry's icon at each size the theme has up to the largest above (a drawing at 48 px, as the
// toolkit loads it), or by name when the theme has no size of it.
static gboolean name_application_icon(gpointer) {
  GtkIconTheme* theme = gtk_icon_theme_get_default();
  g_autofree gint* sizes = gtk_icon_theme_get_icon_sizes(theme, kApplicationId);
  std::vector<gint> wanted;
  for (gint* size = sizes; size && *size; ++size) {
    const gint pixels = *size < 0 ? 48 : *size;
    if (pixels <= kLargestWindowIcon &&
        std::find(wanted.begin(), wanted.end(), pixels) == wanted.end())
      wanted.push_back(pixels);
  }
  GList* icons = nullptr;
  for (const gint pixels : wanted)
    if (GdkPixbuf* icon = gtk_icon_theme_load_icon(theme, kApplicationId, pixels,
                                                   static_cast<GtkIconLookupFlags>(0), nullptr))
      icons = g_list_append(icons, icon);
  if (icons)
    gtk_window_set_default_icon_list(icons);
  else
    gtk_window_set_default_icon_name(kApplicationId);
  g_list_free_full(icons, g_object_unref);
  return G_SOURCE_REMOVE;
}

static gboolean icon_after_first_draw(GtkWidget* window, cairo_t*, gpointer) {
  g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(icon_after_first_draw),
                                       nullptr);
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, name_application_icon, nullptr, nullptr);
  return FALSE;
}

static void first_frame_cb(MyApplication* /*self*/, EngineView* view) {
  GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
  g_signal_connect_after(window, "draw", G_CALLBACK(icon_after_first_draw), nullptr);
  gtk_widget_show(window);
}

// A plain title under an X11 window manager other than GNOME Shell; a header bar otherwise.
static bool use_plain_title(GtkWindow* window) {
#ifdef GDK_WINDOWING_X11
  GdkScreen* screen = gtk_window_get_screen(window);
  if (GDK_IS_X11_SCREEN(screen)) {
    const gchar* wm_name = gdk_x11_screen_get_window_manager_name(screen);
    return wm_name == nullptr || std::strcmp(wm_name, "GNOME Shell") != 0;
  }
#endif
  return false;
}

static void my_application_activate(GApplication* application) {
  MyApplication* self = MY_APPLICATION(application);
  add_application_icon_folder();
  GtkWindow* window = GTK_WINDOW(gtk_application_window_new(GTK_APPLICATION(application)));

  if (use_plain_title(window)) {
    gtk_window_set_title(window, kTitle);
  } else {
    GtkHeaderBar* header_bar = GTK_HEADER_BAR(gtk_header_bar_new());
    gtk_widget_set_name(GTK_WIDGET(header_bar), "header-bar");
    gtk_widget_show(GTK_WIDGET(header_bar));
    gtk_header_bar_set_title(header_bar, kTitle);
    gtk_header_bar_set_show_close_button(header_bar, TRUE);
    gtk_window_set_titlebar(window, GTK_WIDGET(header_bar));
  }

  gtk_window_set_default_size(window, 1280, 720);

  EngineProject* project = engine_project_new();
  engine_project_set_entrypoint_arguments(project, self->entrypoint_arguments);

  EngineView* view = engine_view_new(project);
  GdkRGBA background;
  gdk_rgba_parse(&background, "#000000");
  engine_view_set_background_color(view, &background);
  gtk_widget_show(GTK_WIDGET(view));
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));

  g_signal_connect_swapped(view, "first-frame", G_CALLBACK(first_frame_cb), self);
  gtk_widget_realize(GTK_WIDGET(view));

  fl_register_plugins(engine_view_get_registry(view));

  gtk_widget_grab_focus(GTK_WIDGET(view));
  g_object_unref(project);
}

// The registration's session bus (found, or started, by a helper program) is connected on a
// thread while the toolkit starts, and GIO's modules (which the theme's load asks for) load on
// another: where their cache is older than the modules, GIO opens each of them. While a library
// loads, the loader lets no other thread open a module or start a thread, and the toolkit does
// both as it starts, as does the bus connection (its worker thread); all of that done first, the
// application library (and the toolkit bindings it pulls in) loads while the toolkit parses its
// theme at start-up.
// Returns the connection (or null), to be released once the registration holds its own.
static GDBusConnection* start_toolkit_and_library(MyApplication* self) {
  GDBusConnection* bus = nullptr;
  std::thread connecting([&bus] { bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr); });
  std::thread modules([] { g_vfs_get_default(); });
  const bool started = gtk_init_check(nullptr, nullptr);
  // The toolkit itself takes a variable out here (the start-up notification's). Ours was added
  // last, so taking it out moves no other under a thread that reads the environment.
  if (self->unset_gl_after_init) g_unsetenv("GDK_GL");
  connecting.join();
  modules.join();
  // Without a display the toolkit's own start at registration reports it and ends the program.
  if (started) engine_preload_application();
  return bus;
}

static gboolean my_application_local_command_line(GApplication* application, gchar*** arguments,
                                                  int* exit_status) {
  MyApplication* self = MY_APPLICATION(application);
  // The program name is not an entry-point argument.
  self->entrypoint_arguments = g_strdupv(*arguments + 1);

  g_autoptr(GDBusConnection) bus = start_toolkit_and_library(self);
  g_autoptr(GError) error = nullptr;
  if (!g_application_register(application, nullptr, &error)) {
    g_warning("Failed to register: %s", error->message);
    *exit_status = 1;
    return TRUE;
  }

  g_application_activate(application);
  *exit_status = 0;
  return TRUE;
}

static void my_application_startup(GApplication* application) {
  G_APPLICATION_CLASS(my_application_parent_class)->startup(application);
}

static void my_application_shutdown(GApplication* application) {
  G_APPLICATION_CLASS(my_application_parent_class)->shutdown(application);
}

static void my_application_dispose(GObject* object) {
  MyApplication* self = MY_APPLICATION(object);
  g_clear_pointer(&self->entrypoint_arguments, g_strfreev);
  G_OBJECT_CLASS(my_application_parent_class)->dispose(object);
}

static void my_application_class_init(MyApplicationClass* klass) {
  G_APPLICATION_CLASS(klass)->activate = my_application_activate;
  G_APPLICATION_CLASS(klass)->local_command_line = my_application_local_command_line;
  G_APPLICATION_CLASS(klass)->startup = my_application_startup;
  G_APPLICATION_CLASS(klass)->shutdown = my_application_shutdown;
  G_OBJECT_CLASS(klass)->dispose = my_application_dispose;
}

static void my_application_init(MyApplication*) {}

MyApplication* my_application_new(bool unset_gl_after_init) {
  g_set_prgname(kApplicationId);
  MyApplication* self =
      MY_APPLICATION(g_object_new(my_application_get_type(), "application-id", kApplicationId,
                                  "flags", G_APPLICATION_NON_UNIQUE, nullptr));
  self->unset_gl_after_init = unset_gl_after_init;
  return self;
}
