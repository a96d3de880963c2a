#pragma once
// What the subsystems' plugs work on before the application starts: the options (start-up
// seams, the root's first screens) and the run's plugin wrappers, built once from the message
// channel. The entry point makes one, calls one plug per subsystem, then starts.

#include <memory>

#include "core/ui/application.h"
#include "core/ui/root_screens.h"
#include "engine/app_entry.h"
#include "platform/desktop/platform_services.h"

namespace core::ui {

class AppPlugs {
 public:
  explicit AppPlugs(engine::AppHost& host,
                    ApplicationOptions options = ApplicationOptions::ofBuild());

  ApplicationOptions& options() { return options_; }
  const std::shared_ptr<platform::PlatformServices>& platform() const { return platform_; }

  // One of the root's first screens as the plugs leave it, looked up when a screen is built,
  // so plugs may name each other's screens whatever their order.
  RootScreens::Factory rootScreen(RootScreens::Factory RootScreens::*which) const;

  // Starts the application with what the plugs put in.
  void start();

 private:
  engine::AppHost& host_;
  ApplicationOptions options_;
  std::shared_ptr<platform::PlatformServices> platform_;
  std::shared_ptr<RootScreens> screens_;  // options_.screens as they stand at start()
};

}  // namespace core::ui
