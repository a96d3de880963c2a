#pragma once
// What the subsystems' plugs work on before the application starts: the options (start-up
// seams, the root's first screens), the run's plugin wrappers, built once from the message
// channel, and what one subsystem offers the others (its services, its screens). The entry point
// makes one, calls one plug per subsystem, then starts.

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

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

  // What a subsystem offers the plugs above it (the settings hub's services, the chart's
  // screens): one value per type, of the offering subsystem's own type, made empty when first
  // named. The plugs that fill it write only their own members; a plug that takes it reads it in
  // a `whenPlugged` step, so plug order does not matter.
  template <class T>
  T& offer() {
    auto& held = offers_[std::type_index(typeid(T))];
    if (!held) held = std::make_shared<T>();
    return *std::static_pointer_cast<T>(held);
  }

  // Runs `step` in `start()`, once every plug is in and before anything starts: where a plug
  // takes what others offer, or wraps a root screen another plug made.
  void whenPlugged(std::function<void()> step) { plugged_.push_back(std::move(step)); }

  // Runs the `whenPlugged` steps, then starts the application with what the plugs put in.
  void start();

 private:
  engine::AppHost& host_;
  ApplicationOptions options_;
  std::shared_ptr<platform::PlatformServices> platform_;
  std::shared_ptr<RootScreens> screens_;  // options_.screens as they stand at start()
  std::map<std::type_index, std::shared_ptr<void>> offers_;
  std::vector<std::function<void()>> plugged_;
};

// The run's runtime as the start-up makes it, before any screen is built: a weak hold, empty
// until then, for what a plug makes that may outlive the run. Wraps the engine-bindings step.
std::shared_ptr<const std::weak_ptr<AppRuntime>> runtimeOnceMade(ApplicationOptions& options);
inline std::shared_ptr<const std::weak_ptr<AppRuntime>> runtimeOnceMade(AppPlugs& plugs) {
  return runtimeOnceMade(plugs.options());
}

}  // namespace core::ui
