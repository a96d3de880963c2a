/*
 * Opens an address for a launch call and answers once the outcome is known. handle checks the
 * method, the argument and then isOpenableUrl, and answers at once when one of them fails. An
 * accepted address goes to GIO's asynchronous launch, and onLaunched sends the answer later from
 * the main loop, with the Reply carried between the two on the heap.
 */
#include "plugins/url_launcher/url_launcher_plugin.h"

#include <memory>
#include <string>

#include "plugins/common/method_args.h"
#include "plugins/common/view_ref.h"
#include "plugins/url_launcher/url_policy.h"

namespace {

using engine::MethodResult;

constexpr char kChannel[] = "vantyr/url_launcher";

void onLaunched(GObject*, GAsyncResult* result, gpointer data) {
  // Takes back ownership of the Reply allocated in handle, so it is freed on the error path as
  // well as on success.
  std::unique_ptr<engine::Reply> reply(static_cast<engine::Reply*>(data));
  g_autoptr(GError) error = nullptr;
  if (!g_app_info_launch_default_for_uri_finish(result, &error)) {
    (*reply)(MethodResult::error("launch_failed",
                                 std::string("Unable to open the address: ") + error->message));
    return;
  }
  (*reply)(MethodResult::success());
}

class UrlLauncherPlugin {
 public:
  explicit UrlLauncherPlugin(EnginePluginRegistrar* registrar) : view_(registrar) {}

  void handle(const std::string& method, const nlohmann::json& args, engine::Reply reply) {
    if (method != "launch") return reply(plugins::unknownMethod(method));
    const auto url = plugins::stringArg(args, "url");
    if (!url) return reply(plugins::invalidArgument("An address is required"));
    if (!plugins::isOpenableUrl(*url))
      return reply(MethodResult::error("refused", "This address is not opened"));
    g_autoptr(GAppLaunchContext) context = launchContext();
    g_app_info_launch_default_for_uri_async(url->c_str(), context, nullptr, onLaunched,
                                            new engine::Reply(std::move(reply)));
  }

 private:
  // The display's context, so the desktop can show the launch and focus the new window.
  GAppLaunchContext* launchContext() const {
    // Without a view the default display serves; with no display at all the context is null, which
    // the launch call accepts.
    GdkDisplay* display =
        view_.view() ? gtk_widget_get_display(view_.view()) : gdk_display_get_default();
    if (!display) return nullptr;
    return G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display));
  }

  plugins::ViewRef view_;
};

}  // namespace

void url_launcher_plugin_register_with_registrar(EnginePluginRegistrar* registrar) {
  // The handler's copy of this pointer keeps the plugin alive after registration returns.
  auto plugin = std::make_shared<UrlLauncherPlugin>(registrar);
  engine::messengerOf(registrar).setMethodHandler(
      kChannel, [plugin](const std::string& method, const nlohmann::json& args,
                         engine::Reply reply) { plugin->handle(method, args, std::move(reply)); });
}
