#include "plugins/window_manager/window_manager_plugin.h"

#include <memory>
#include <string>

#include "plugins/common/method_args.h"
#include "plugins/common/view_ref.h"

namespace {

using engine::MethodResult;
using nlohmann::json;

constexpr char kChannel[] = "vantyr/window_manager";

// Follows the window holding the view and turns its signals into events on the channel.
class WindowManagerPlugin {
 public:
  explicit WindowManagerPlugin(EnginePluginRegistrar* registrar)
      : view_(registrar), messenger_(engine::messengerOf(registrar)) {}

  ~WindowManagerPlugin() { detach(); }
  WindowManagerPlugin(const WindowManagerPlugin&) = delete;
  WindowManagerPlugin& operator=(const WindowManagerPlugin&) = delete;

  // Connects to the view's current window; a no-op when already connected to it.
  GtkWindow* attach() {
    GtkWindow* current = view_.window();
    if (current == window_) return window_;
    detach();
    if (!current) return nullptr;
    window_ = current;
    g_object_add_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
    handlers_[0] = g_signal_connect(window_, "delete-event", G_CALLBACK(onDelete), this);
    handlers_[1] = g_signal_connect(window_, "focus-in-event", G_CALLBACK(onFocusIn), this);
    handlers_[2] = g_signal_connect(window_, "focus-out-event", G_CALLBACK(onFocusOut), this);
    handlers_[3] = g_signal_connect(window_, "window-state-event", G_CALLBACK(onState), this);
    return window_;
  }

  void handle(const std::string& method, const json& args, engine::Reply reply) {
    if (method == "setPreventClose") {
      const auto value = plugins::boolArg(args, "value");
      if (!value) return reply(plugins::invalidArgument("A truth value is required"));
      preventClose_ = *value;
      attach();
      return reply(MethodResult::success());
    }
    if (method == "isPreventClose") return reply(MethodResult::success(preventClose_));
    if (method != "ensureInitialized" && method != "destroy" && method != "focus" &&
        method != "setTitle")
      return reply(plugins::unknownMethod(method));

    GtkWindow* window = attach();
    if (!window) return reply(plugins::noWindow());
    if (method == "destroy") {
      // The view and its messenger go with the window, while signals of the dying window may
      // still fire: disconnect first, and touch nothing of the messenger afterwards (`reply`
      // posts to the main loop on its own).
      detach();
      gtk_widget_destroy(GTK_WIDGET(window));
      return reply(MethodResult::success());
    }
    if (method == "focus") {
      gtk_window_present(window);
      if (GtkWidget* view = view_.view()) gtk_widget_grab_focus(view);
    } else if (method == "setTitle") {
      const auto title = plugins::stringArg(args, "title");
      if (!title) return reply(plugins::invalidArgument("A title is required"));
      gtk_window_set_title(window, title->c_str());
      // A header bar shows its own title, not the window's.
      if (GtkWidget* bar = gtk_window_get_titlebar(window); bar && GTK_IS_HEADER_BAR(bar))
        gtk_header_bar_set_title(GTK_HEADER_BAR(bar), title->c_str());
    }
    reply(MethodResult::success());
  }

 private:
  void detach() {
    if (!window_) return;
    for (gulong& handler : handlers_) {
      if (handler) g_signal_handler_disconnect(window_, handler);
      handler = 0;
    }
    g_object_remove_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
    window_ = nullptr;
  }

  void send(const char* event) { messenger_.sendEvent(kChannel, {{"event", event}}); }

  static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data) {
    auto* self = static_cast<WindowManagerPlugin*>(data);
    if (!self->preventClose_) return FALSE;  // GTK destroys the window
    self->send("close");
    return TRUE;
  }

  static gboolean onFocusIn(GtkWidget*, GdkEventFocus*, gpointer data) {
    static_cast<WindowManagerPlugin*>(data)->send("focus");
    return FALSE;
  }

  static gboolean onFocusOut(GtkWidget*, GdkEventFocus*, gpointer data) {
    static_cast<WindowManagerPlugin*>(data)->send("blur");
    return FALSE;
  }

  static gboolean onState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
    auto* self = static_cast<WindowManagerPlugin*>(data);
    struct Change {
      GdkWindowState flag;
      const char* on;
      const char* off;
    };
    static constexpr Change kChanges[] = {
        {GDK_WINDOW_STATE_ICONIFIED, "minimize", "restore"},
        {GDK_WINDOW_STATE_MAXIMIZED, "maximize", "unmaximize"},
        {GDK_WINDOW_STATE_FULLSCREEN, "enter-full-screen", "leave-full-screen"},
    };
    for (const auto& change : kChanges) {
      if (event->changed_mask & change.flag)
        self->send(event->new_window_state & change.flag ? change.on : change.off);
    }
    return FALSE;
  }

  plugins::ViewRef view_;
  engine::Messenger& messenger_;  // the view's; it outlives this plugin
  GtkWindow* window_ = nullptr;   // weak; the window the handlers below are connected to
  gulong handlers_[4] = {};
  bool preventClose_ = false;
};

}  // namespace

void window_manager_plugin_register_with_registrar(EnginePluginRegistrar* registrar) {
  auto plugin = std::make_shared<WindowManagerPlugin>(registrar);
  plugin->attach();  // events flow from the start when the view already sits in its window
  engine::messengerOf(registrar).setMethodHandler(
      kChannel, [plugin](const std::string& method, const json& args, engine::Reply reply) {
        plugin->handle(method, args, std::move(reply));
      });
}
