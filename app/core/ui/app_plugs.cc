/*
 * Collects what the plugs change, runs their postponed steps, fixes the root's screens and then
 * hands the options to startApplication.
 */
#include "core/ui/app_plugs.h"

#include <utility>

namespace core::ui {

AppPlugs::AppPlugs(engine::AppHost& host, ApplicationOptions options)
    : host_(host),
      options_(std::move(options)),
      platform_(std::make_shared<platform::PlatformServices>(host.messenger())),
      screens_(std::make_shared<RootScreens>()) {}

// The factory shares screens_, so it works after this object is gone; an empty screen gives
// nullptr.
RootScreens::Factory AppPlugs::rootScreen(RootScreens::Factory RootScreens::*which) const {
  return [screens = screens_, which](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    const auto& screen = (*screens).*which;
    return screen ? screen(scope) : nullptr;
  };
}

void AppPlugs::start() {
  // The steps may still change options_, so screens_ is filled after them and before options_ is
  // moved away.
  for (auto& step : std::exchange(plugged_, {})) step();
  offers_.clear();
  *screens_ = options_.screens;
  startApplication(host_, std::move(options_));
}

std::shared_ptr<const std::weak_ptr<AppRuntime>> runtimeOnceMade(ApplicationOptions& options) {
  auto runtime = std::make_shared<std::weak_ptr<AppRuntime>>();
  auto bindings = std::move(options.seams.initEngineBindings);
  // The weak hold is set before the wrapped step runs, so that step can already use it.
  options.seams.initEngineBindings = [runtime, bindings](AppRuntime& made, AppSeams::Done done) {
    *runtime = made.weak_from_this();
    if (bindings)
      bindings(made, std::move(done));
    else
      done({});
  };
  return runtime;
}

}  // namespace core::ui
