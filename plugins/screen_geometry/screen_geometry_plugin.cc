/*
 * Answers one method with the size, work area and scale factor of a monitor, read afresh from GDK
 * at each call. The monitor is chosen from the view's window where possible, with fallbacks for a
 * window not yet shown or a plugin without a view.
 */
#include "plugins/screen_geometry/screen_geometry_plugin.h"

#include <memory>
#include <string>

#include "plugins/common/method_args.h"
#include "plugins/common/view_ref.h"

namespace {

using engine::MethodResult;
using nlohmann::json;

constexpr char kChannel[] = "vantyr/screen_geometry";

json rectJson(const GdkRectangle& r) {
  return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

class ScreenGeometryPlugin {
 public:
  explicit ScreenGeometryPlugin(EnginePluginRegistrar* registrar) : view_(registrar) {}

  void handle(const std::string& method, const json&, engine::Reply reply) {
    if (method != "getScreenGeometry") return reply(plugins::unknownMethod(method));
    GdkMonitor* monitor = currentMonitor();
    if (!monitor) return reply(MethodResult::error("unavailable", "No monitor is known"));
    GdkRectangle geometry;
    GdkRectangle workArea;
    // GDK measures in application pixels: a width of 1920 with a scale factor of 2 stands for 3840
    // device pixels.
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &workArea);
    reply(MethodResult::success({{"width", geometry.width},
                                 {"height", geometry.height},
                                 {"workArea", rectJson(workArea)},
                                 {"scaleFactor", gdk_monitor_get_scale_factor(monitor)}}));
  }

 private:
  // Tries the window's monitor, then the primary one, then the first in the list. Null means there
  // is no display or no monitor.
  GdkMonitor* currentMonitor() const {
    GdkDisplay* display =
        view_.view() ? gtk_widget_get_display(view_.view()) : gdk_display_get_default();
    if (!display) return nullptr;
    if (GtkWindow* window = view_.window()) {
      // A GtkWindow has no GdkWindow until it is realized; before that the fallbacks below decide.
      if (GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window)))
        return gdk_display_get_monitor_at_window(display, surface);
    }
    // Some desktops name no primary monitor, as is usual under Wayland, so null is an ordinary
    // result here.
    if (GdkMonitor* primary = gdk_display_get_primary_monitor(display)) return primary;
    return gdk_display_get_n_monitors(display) > 0 ? gdk_display_get_monitor(display, 0) : nullptr;
  }

  plugins::ViewRef view_;
};

}  // namespace

// The lambda's shared pointer keeps the plugin and its ViewRef alive with the handler.
void screen_geometry_plugin_register_with_registrar(EnginePluginRegistrar* registrar) {
  auto plugin = std::make_shared<ScreenGeometryPlugin>(registrar);
  engine::messengerOf(registrar).setMethodHandler(
      kChannel, [plugin](const std::string& method, const json& args, engine::Reply reply) {
        plugin->handle(method, args, std::move(reply));
      });
}
