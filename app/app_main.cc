// The application library's entry point: starts the application in the engine's view. This is
// where the subsystems' real start-up steps and first screens replace the default seams.

#include "core/server_steps.h"
#include "core/session_steps.h"
#include "core/ui/application.h"
#include "core/ui/home_stand_in.h"
#include "core/ui/server_messages.h"
#include "core/ui/workspace_messages.h"
#include "engine/app_entry.h"

extern "C" __attribute__((visibility("default"))) void app_library_main(engine::AppHost* host) {
  auto options = core::ui::ApplicationOptions::ofBuild();
  core::plugServerSteps(options.seams);
  core::ui::plugSlowServerFollowUp(options.seams);
  core::plugSessionSteps(options.seams);
  core::ui::plugLostCompanyFollowUp(options.seams);
  core::ui::SettingsHubServices hub;
  hub.launchUrl = core::ui::pluginUrlOpener(host->messenger());
  options.screens.homeDashboard = core::ui::homeStandIn(std::move(hub));
  core::ui::startApplication(*host, std::move(options));
}
