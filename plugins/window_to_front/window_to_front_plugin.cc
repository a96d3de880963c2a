/*
 * Handles activate by asking for the view's window, deiconifying it and presenting it. Success
 * means that these requests were made, not that the window manager has raised the window. The
 * window is asked for on each call, so the class keeps no window pointer of its own.
 */
#include "plugins/window_to_front/window_to_front_plugin.h"

#include <memory>
#include <string>

#include "plugins/common/method_args.h"
#include "plugins/common/view_ref.h"

namespace {

constexpr char kChannel[] = "vantyr/window_to_front";

class WindowToFrontPlugin {
 public:
  explicit WindowToFrontPlugin(EnginePluginRegistrar* registrar) : view_(registrar) {}

  void handle(const std::string& method, const nlohmann::json&, engine::Reply reply) {
    if (method != "activate") return reply(plugins::unknownMethod(method));
    GtkWindow* window = view_.window();
    if (!window) return reply(plugins::noWindow());
    // Presenting alone leaves a minimised window iconified under some window managers.
    gtk_window_deiconify(window);
    gtk_window_present(window);
    reply(engine::MethodResult::success());
  }

 private:
  plugins::ViewRef view_;
};

}  // namespace

void window_to_front_plugin_register_with_registrar(EnginePluginRegistrar* registrar) {
  // Captured by the handler below, which keeps the plugin alive once this function returns.
  auto plugin = std::make_shared<WindowToFrontPlugin>(registrar);
  engine::messengerOf(registrar).setMethodHandler(
      kChannel, [plugin](const std::string& method, const nlohmann::json& args,
                         engine::Reply reply) { plugin->handle(method, args, std::move(reply)); });
}
