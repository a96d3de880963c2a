// The application library's entry point: starts the application in the engine's view. This is
// where the subsystems' real start-up steps and first screens replace the default seams.

#include <memory>

#include "account/ui/sign_in_screen.h"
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
  // The home page and the sign-in page open each other (sign-in, and sign-out from settings).
  auto home = std::make_shared<core::ui::RootScreens::Factory>();
  account::ui::SignInServices signIn;
  signIn.openLink = hub.launchUrl;
  signIn.home = [home](common::ui::AppScope& scope, account::FirstLoginTipsArgs) {
    return (*home)(scope);
  };
  hub.signInPage = account::ui::plugSignInScreen(options, host->messenger(), std::move(signIn));
  *home = core::ui::homeStandIn(std::move(hub));
  options.screens.homeDashboard = *home;
  core::ui::startApplication(*host, std::move(options));
}
