// The application library's entry point: starts the application in the engine's view. This is
// where the subsystems' real start-up steps and first screens replace the default seams.

#include "core/ui/application.h"
#include "engine/app_entry.h"

extern "C" __attribute__((visibility("default"))) void app_library_main(engine::AppHost* host) {
  core::ui::startApplication(*host, core::ui::ApplicationOptions::ofBuild());
}
