#include "core/ui/app_plugs.h"

#include <utility>

namespace core::ui {

AppPlugs::AppPlugs(engine::AppHost& host, ApplicationOptions options)
    : host_(host),
      options_(std::move(options)),
      platform_(std::make_shared<platform::PlatformServices>(host.messenger())),
      screens_(std::make_shared<RootScreens>()) {}

RootScreens::Factory AppPlugs::rootScreen(RootScreens::Factory RootScreens::*which) const {
  return [screens = screens_, which](common::ui::AppScope& scope) -> std::unique_ptr<Gtk::Widget> {
    const auto& screen = (*screens).*which;
    return screen ? screen(scope) : nullptr;
  };
}

void AppPlugs::start() {
  for (auto& step : std::exchange(plugged_, {})) step();
  offers_.clear();
  *screens_ = options_.screens;
  startApplication(host_, std::move(options_));
}

}  // namespace core::ui
