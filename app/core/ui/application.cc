/*
 * Builds the start options of the shipped program and runs the start-up sequence inside the
 * engine's container. One heap-allocated Application holds what a start makes, and the sequence's
 * endings reach it by raw pointer: they fill in the root or the error screen, or pass a failure to
 * the host. The container's destroy signal ends it all.
 */
#include "core/ui/application.h"

#include <gtkmm.h>

#include "core/build_config.h"
#include "core/startup/asset_location.h"
#include "core/ui/configuration_error_app.h"
#include "core/ui/root_app.h"
#include "core/ui/start_icon_theme.h"
#include "platform/storage/preference_store.h"

namespace core::ui {
namespace {

// What one start of the application made; deleted when the engine's view is destroyed.
struct Application {
  engine::AppHost& host;
  GtkContainer* container;
  std::shared_ptr<StartupSequence> sequence;
  std::unique_ptr<StartIconTheme> startIcons;
  std::unique_ptr<RootApp> root;
  std::unique_ptr<ConfigurationErrorApp> configurationError;

  void attach(Gtk::Widget& widget) {
    Glib::wrap(container)->add(widget);
    widget.show();
  }
};

}  // namespace

ApplicationOptions ApplicationOptions::ofBuild() {
  return {platform::PreferenceStore::defaultFile(),
          packagedAssetDirectory() / ".env",
          std::string(defaultServerBaseUrl()),
          platform::glibClock(),
          defaultAppSeams(),
          defaultRootScreens(),
          {},
          packagedAssetDirectory() / "icons"};
}

void startApplication(engine::AppHost& host, ApplicationOptions options) {
  auto* app = new Application{host, host.rootContainer(), nullptr, nullptr, nullptr, nullptr};
  // The view's "destroy" runs before it drops its children, so the root leaves cleanly.
  g_signal_connect_data(
      app->container, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
        // The root goes before the sequence, because it uses the runtime by reference and the
        // sequence holds a share of it. The Application itself is deleted later, when the signal's
        // closure is released.
        auto* self = static_cast<Application*>(data);
        self->root.reset();
        self->configurationError.reset();
        self->sequence.reset();
        self->startIcons.reset();
      }),
      app, [](gpointer data, GClosure*) { delete static_cast<Application*>(data); },
      GConnectFlags(0));

  auto bindings = std::move(options.seams.initEngineBindings);
  // Wraps the step so that gtkmm is initialised before the other bindings run. With no binding
  // set, done is called here, or the sequence would wait at this step.
  options.seams.initEngineBindings = [bindings](AppRuntime& runtime, AppSeams::Done done) {
    Gtk::Main::init_gtkmm_internals();
    if (bindings)
      bindings(runtime, std::move(done));
    else
      done({});
  };
  // Copied after the wrap, since options.seams is moved into the sequence below while the root
  // needs the seams too.
  auto seams = options.seams;
  auto screens = options.screens;
  StartupSequence::Endings endings{
      [app, seams, screens, startIcons = options.startIcons](std::shared_ptr<AppRuntime> runtime) {
        // Without a session the first frame is a sign-in page, whose icons the copy holds.
        if (!startIcons.empty() && !runtime->session->hasToken())
          app->startIcons = std::make_unique<StartIconTheme>(startIcons);
        app->root = std::make_unique<RootApp>(*runtime, seams, screens);
        app->attach(*app->root);
        if (app->startIcons) app->startIcons->restoreAfterFirstDraw(*app->root);
      },
      [app](const std::string& message) {
        app->configurationError = std::make_unique<ConfigurationErrorApp>(message);
        app->attach(*app->configurationError);
      },
      [app](const std::string& message) { app->host.fail(message); },
      [app] {
        // An expiry before the root exists has no page to leave, so it is ignored.
        if (app->root) app->root->showSessionExpired();
      }};
  app->sequence = StartupSequence::start(
      {host.messenger(), std::move(options.clock), std::move(options.preferenceFile),
       std::move(options.envFile), std::move(options.buildServerAddress)},
      std::move(options.seams), std::move(endings), std::move(options.trace));
}

}  // namespace core::ui
