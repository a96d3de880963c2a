#include "engine/engine.h"

#include <dlfcn.h>
#include <glib/gstdio.h>
#include <gmodule.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app_entry.h"
#include "engine/settled_start.h"
#include "first_frame_fonts.h"

namespace {

std::string programDirectory() {
  std::vector<char> buffer(4096);
  const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return ".";
  std::string path(buffer.data(), static_cast<size_t>(n));
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string defaultLibraryPath() { return programDirectory() + "/lib/libapp_library.so"; }

// The one preload of the run (the load and the library's preparation). Joined before a view
// loads and at exit, so the program never ends with a load half done.
struct Preload {
  std::thread thread;
  ~Preload() {
    if (thread.joinable()) thread.join();
  }
};

Preload& preload() {
  static Preload instance;
  return instance;
}

// Milliseconds since the process started (the kernel counts in clock ticks).
double millisecondsSinceProcessStart() {
  std::FILE* stat = std::fopen("/proc/self/stat", "r");
  if (!stat) return -1;
  char buffer[1024] = {};
  const size_t n = std::fread(buffer, 1, sizeof buffer - 1, stat);
  std::fclose(stat);
  const char* afterName = std::strrchr(buffer, ')');  // the name may hold spaces
  if (n == 0 || !afterName) return -1;
  unsigned long long startTicks = 0;
  // Field 22 is the start time; the text after ")" begins with field 3.
  if (std::sscanf(
          afterName + 2,
          "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
          &startTicks) != 1)
    return -1;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
  return (now.tv_sec + now.tv_nsec / 1e9 - startTicks / ticksPerSecond) * 1000.0;
}

// Processor time of all the process's threads so far, which a loaded machine rations.
double processorMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return used.tv_sec * 1000.0 + used.tv_nsec / 1e6;
}

// The turn after the first frame: the window's fonts are kept for the next start.
gboolean keepFontsOfFirstFrame(gpointer window) {
  if (GTK_IS_WINDOW(window) && gtk_widget_get_mapped(GTK_WIDGET(window)))
    engine::keepFirstFrameFonts(GTK_WIDGET(window));
  return G_SOURCE_REMOVE;
}

// Two seconds after the first frame the start has settled: what only it used goes back.
constexpr guint kSettleSeconds = 2;

gboolean releaseWhenSettled(gpointer library) {
  engine::releaseStartMemory(library);
  return G_SOURCE_REMOVE;
}

gboolean keepFontsAndEnd(gpointer window) {
  keepFontsOfFirstFrame(window);
  gtk_widget_destroy(GTK_WIDGET(window));
  return G_SOURCE_REMOVE;
}

// The toplevel's first painted frame. With VANTYR_STARTUP_REPORT set it prints the time since the
// process started; with the value "exit" the program then ends (for the start-up benchmark).
gboolean onFirstPaint(GtkWidget* window, cairo_t*, gpointer library) {
  g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(onFirstPaint), library);
  const char* report = g_getenv("VANTYR_STARTUP_REPORT");
  if (report) {
    std::fprintf(stderr, "first frame after %.1f ms, %.1f ms of processor time\n",
                 millisecondsSinceProcessStart(), processorMilliseconds());
    std::fflush(stderr);
  }
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE,
                  g_strcmp0(report, "exit") == 0 ? keepFontsAndEnd : keepFontsOfFirstFrame,
                  g_object_ref(window), g_object_unref);
  g_timeout_add_seconds(kSettleSeconds, releaseWhenSettled, library);
  return FALSE;
}

}  // namespace

struct _EngineProject {
  GObject parent_instance;
  std::vector<std::string>* arguments;
  std::string* libraryPath;
};

G_DEFINE_TYPE(EngineProject, engine_project, G_TYPE_OBJECT)

static void engine_project_finalize(GObject* object) {
  auto* self = ENGINE_PROJECT(object);
  delete self->arguments;
  delete self->libraryPath;
  G_OBJECT_CLASS(engine_project_parent_class)->finalize(object);
}

static void engine_project_class_init(EngineProjectClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = engine_project_finalize;
}

static void engine_project_init(EngineProject* self) {
  self->arguments = new std::vector<std::string>();
  self->libraryPath = new std::string(defaultLibraryPath());
}

EngineProject* engine_project_new(void) {
  return ENGINE_PROJECT(g_object_new(engine_project_get_type(), nullptr));
}

void engine_preload_application(void) {
  static bool started = false;
  if (std::exchange(started, true)) return;
  // The handle is never closed: the view's own dlopen of the same path returns it again.
  // Through GModule, whose lock the toolkit takes before the loader's when it opens a module on
  // the main thread meanwhile: a raw dlopen here takes them the other way round, and a library
  // initialiser that opens a module (as libsoup's does) then deadlocks with the toolkit.
  preload().thread = std::thread([path = defaultLibraryPath()] {
    GModule* module = g_module_open(
        path.c_str(), static_cast<GModuleFlags>(G_MODULE_BIND_LAZY | G_MODULE_BIND_LOCAL));
    gpointer prepare = nullptr;
    if (module && g_module_symbol(module, ENGINE_APP_PREPARE_SYMBOL, &prepare))
      reinterpret_cast<EngineAppPrepare>(prepare)();
  });
}

namespace {

// A system configuration folder of the program's own, read by the toolkit before the user's.
std::string toolkitLookDir() {
  g_autofree gchar* dir = g_build_filename(g_get_user_data_dir(), "vantyr", "toolkit", nullptr);
  return dir;
}

std::string toolkitLookFile() {
  g_autofree gchar* file =
      g_build_filename(toolkitLookDir().c_str(), "gtk-3.0", "settings.ini", nullptr);
  return file;
}

std::string toolkitLookText(bool preferDark) {
  return std::string("[Settings]\ngtk-application-prefer-dark-theme=") +
         (preferDark ? "true" : "false") + "\n";
}

}  // namespace

void engine_use_saved_toolkit_look(void) {
  if (!g_file_test(toolkitLookFile().c_str(), G_FILE_TEST_IS_REGULAR)) return;
  const gchar* old = g_getenv("XDG_CONFIG_DIRS");
  // The folders read otherwise stay (the default when unset); ours comes last, so the toolkit
  // reads it after them and it wins over a system-wide default.
  const std::string dirs =
      std::string(old && *old ? old : "/etc/xdg") + G_SEARCHPATH_SEPARATOR_S + toolkitLookDir();
  g_setenv("XDG_CONFIG_DIRS", dirs.c_str(), TRUE);
}

gboolean engine_save_toolkit_look(int prefer_dark) {
  const auto file = toolkitLookFile();
  gchar* kept = nullptr;
  const bool exists = g_file_get_contents(file.c_str(), &kept, nullptr, nullptr);
  const std::string current = exists ? kept : "";
  g_free(kept);
  if (prefer_dark < 0) return !exists || g_unlink(file.c_str()) == 0;
  const auto wanted = toolkitLookText(prefer_dark != 0);
  if (exists && current == wanted) return TRUE;
  g_autofree gchar* folder = g_path_get_dirname(file.c_str());
  if (g_mkdir_with_parents(folder, 0700) != 0) return FALSE;
  return g_file_set_contents(file.c_str(), wanted.c_str(), static_cast<gssize>(wanted.size()),
                             nullptr);
}

void engine_project_set_entrypoint_arguments(EngineProject* project, char** arguments) {
  project->arguments->clear();
  for (char** a = arguments; a && *a; ++a) project->arguments->emplace_back(*a);
}

void engine_project_set_library_path(EngineProject* project, const char* path) {
  *project->libraryPath = path;
}

// The registry is the view's; it lives exactly as long as the view.
struct _EnginePluginRegistry {
  EngineView* view;
};

class ViewAppHost;

struct _EngineView {
  GtkBin parent_instance;
  EngineProject* project;
  GdkRGBA background;
  engine::Messenger* messenger;
  EnginePluginRegistry registry;
  ViewAppHost* host;
  void* library;
  gboolean loaded;
  gboolean firstFrameSent;
};

G_DEFINE_TYPE(EngineView, engine_view, GTK_TYPE_BIN)

enum { kSignalFirstFrame, kSignalCount };
static guint viewSignals[kSignalCount];

class ViewAppHost final : public engine::AppHost {
 public:
  explicit ViewAppHost(EngineView* view) : view_(view) {}
  const std::vector<std::string>& entrypointArguments() const override {
    return *view_->project->arguments;
  }
  engine::Messenger& messenger() override { return *view_->messenger; }
  GtkContainer* rootContainer() override { return GTK_CONTAINER(view_); }
  void fail(std::string_view message) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::exit(EXIT_FAILURE);
  }

 private:
  EngineView* view_;
};

static void engine_view_dispose(GObject* object) {
  auto* self = ENGINE_VIEW(object);
  g_clear_object(&self->project);
  G_OBJECT_CLASS(engine_view_parent_class)->dispose(object);
}

static void engine_view_finalize(GObject* object) {
  auto* self = ENGINE_VIEW(object);
  delete self->host;
  delete self->messenger;
  // The application library stays loaded: callbacks of it may still sit in the main loop.
  G_OBJECT_CLASS(engine_view_parent_class)->finalize(object);
}

static gboolean engine_view_draw(GtkWidget* widget, cairo_t* cr) {
  auto* self = ENGINE_VIEW(widget);
  gdk_cairo_set_source_rgba(cr, &self->background);
  cairo_paint(cr);
  return GTK_WIDGET_CLASS(engine_view_parent_class)->draw(widget, cr);
}

static void loadApplication(EngineView* self) {
  if (self->loaded) return;
  self->loaded = TRUE;
  const std::string& path = *self->project->libraryPath;
  if (path.empty()) return;  // a view with no application (plugin tests)
  const bool report = g_getenv("VANTYR_STARTUP_REPORT") != nullptr;
  if (report)
    std::fprintf(stderr, "loading the application after %.1f ms\n",
                 millisecondsSinceProcessStart());
  if (preload().thread.joinable()) preload().thread.join();
  self->library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (report)
    std::fprintf(stderr, "application loaded after %.1f ms\n", millisecondsSinceProcessStart());
  if (!self->library) {
    self->host->fail(std::string("Unable to load the application library: ") + dlerror());
    return;
  }
  auto entry = reinterpret_cast<EngineAppEntry>(dlsym(self->library, ENGINE_APP_ENTRY_SYMBOL));
  if (!entry) {
    self->host->fail("The application library has no entry point " ENGINE_APP_ENTRY_SYMBOL);
    return;
  }
  entry(self->host);
}

static void engine_view_realize(GtkWidget* widget) {
  GTK_WIDGET_CLASS(engine_view_parent_class)->realize(widget);
  // Before the library's load is joined: its matches run while the application starts.
  GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
  if (GTK_IS_WINDOW(toplevel)) engine::matchKeptFirstFrameFonts(toplevel);
  loadApplication(ENGINE_VIEW(widget));
}

static void engine_view_add(GtkContainer* container, GtkWidget* child) {
  GTK_CONTAINER_CLASS(engine_view_parent_class)->add(container, child);
  auto* self = ENGINE_VIEW(container);
  // From now on the keyboard belongs to the application's controls: a container that can take
  // the focus itself takes every Tab and never passes it on to them.
  const bool hadFocus = gtk_widget_has_focus(GTK_WIDGET(self));
  gtk_widget_set_can_focus(GTK_WIDGET(self), FALSE);
  if (hadFocus) gtk_widget_child_focus(child, GTK_DIR_TAB_FORWARD);
  if (self->firstFrameSent) return;
  self->firstFrameSent = TRUE;
  if (g_getenv("VANTYR_STARTUP_REPORT"))
    std::fprintf(stderr, "root attached after %.1f ms\n", millisecondsSinceProcessStart());
  g_signal_connect_after(gtk_widget_get_toplevel(GTK_WIDGET(self)), "draw",
                         G_CALLBACK(onFirstPaint), self->library);
  g_signal_emit(self, viewSignals[kSignalFirstFrame], 0);
}

static void engine_view_class_init(EngineViewClass* klass) {
  G_OBJECT_CLASS(klass)->dispose = engine_view_dispose;
  G_OBJECT_CLASS(klass)->finalize = engine_view_finalize;
  GTK_WIDGET_CLASS(klass)->draw = engine_view_draw;
  GTK_WIDGET_CLASS(klass)->realize = engine_view_realize;
  GTK_CONTAINER_CLASS(klass)->add = engine_view_add;
  viewSignals[kSignalFirstFrame] =
      g_signal_new("first-frame", G_TYPE_FROM_CLASS(klass), G_SIGNAL_RUN_LAST, 0, nullptr, nullptr,
                   nullptr, G_TYPE_NONE, 0);
}

static void engine_view_init(EngineView* self) {
  gtk_widget_set_has_window(GTK_WIDGET(self), FALSE);
  gtk_widget_set_can_focus(GTK_WIDGET(self), TRUE);
  self->background = GdkRGBA{0, 0, 0, 1};
  self->messenger = new engine::Messenger();
  self->registry.view = self;
  self->host = new ViewAppHost(self);
}

EngineView* engine_view_new(EngineProject* project) {
  auto* view = ENGINE_VIEW(g_object_new(engine_view_get_type(), nullptr));
  view->project = ENGINE_PROJECT(g_object_ref(project));
  return view;
}

void engine_view_set_background_color(EngineView* view, const GdkRGBA* color) {
  view->background = *color;
  gtk_widget_queue_draw(GTK_WIDGET(view));
}

EnginePluginRegistry* engine_view_get_registry(EngineView* view) { return &view->registry; }

struct _EnginePluginRegistrar {
  GObject parent_instance;
  EngineView* view;  // weak: the registrar never keeps the view alive
  engine::Messenger* messenger;
  gchar* name;
};

G_DEFINE_TYPE(EnginePluginRegistrar, engine_plugin_registrar, G_TYPE_OBJECT)

static void engine_plugin_registrar_finalize(GObject* object) {
  auto* self = ENGINE_PLUGIN_REGISTRAR(object);
  if (self->view) g_object_remove_weak_pointer(G_OBJECT(self->view), (gpointer*)&self->view);
  g_free(self->name);
  G_OBJECT_CLASS(engine_plugin_registrar_parent_class)->finalize(object);
}

static void engine_plugin_registrar_class_init(EnginePluginRegistrarClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = engine_plugin_registrar_finalize;
}

static void engine_plugin_registrar_init(EnginePluginRegistrar*) {}

EnginePluginRegistrar* engine_plugin_registry_get_registrar_for_plugin(
    EnginePluginRegistry* registry, const gchar* plugin_name) {
  auto* registrar =
      ENGINE_PLUGIN_REGISTRAR(g_object_new(engine_plugin_registrar_get_type(), nullptr));
  registrar->view = registry->view;
  g_object_add_weak_pointer(G_OBJECT(registrar->view), (gpointer*)&registrar->view);
  registrar->messenger = registry->view->messenger;
  registrar->name = g_strdup(plugin_name);
  return registrar;
}

GtkWidget* engine_plugin_registrar_get_view(EnginePluginRegistrar* registrar) {
  return registrar->view ? GTK_WIDGET(registrar->view) : nullptr;
}

namespace engine {

Messenger& messengerOf(EnginePluginRegistrar* registrar) { return *registrar->messenger; }
Messenger& messengerOf(EngineView* view) { return *view->messenger; }

EnginePluginRegistrar* newDetachedRegistrar(Messenger& messenger, const char* pluginName) {
  auto* registrar =
      ENGINE_PLUGIN_REGISTRAR(g_object_new(engine_plugin_registrar_get_type(), nullptr));
  registrar->view = nullptr;
  registrar->messenger = &messenger;
  registrar->name = g_strdup(pluginName);
  return registrar;
}

}  // namespace engine
