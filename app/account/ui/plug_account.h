#pragma once
// Connects the account to the root: the sign-in page while no one is signed in, the home screen
// after a sign-in, device facts from the key store and links through the browser; and the
// signed-in account area (plug_account_area.h).

#include <memory>

#include "core/ui/root_screens.h"
#include "platform/desktop/platform_services.h"

namespace core::ui {
class AppPlugs;
struct ApplicationOptions;
}  // namespace core::ui

namespace account::ui {

struct SignInServices;

void plugAccount(core::ui::AppPlugs& plugs);

// Makes the sign-in page the root's: device facts from the key store and the run's preference
// store, the home screen from the options' home page unless `services` names one. Also the
// page a sign-out from the settings hub returns to, through the result.
core::ui::RootScreens::Factory plugSignInScreen(
    core::ui::ApplicationOptions& options, std::shared_ptr<platform::PlatformServices> platform,
    SignInServices services);

}  // namespace account::ui
