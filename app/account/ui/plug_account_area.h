#pragma once
// Connects the signed-in account area to the running program: the settings hub's Profiles,
// Authenticator and Companies pages (added to the hub's offered services), and the first-login
// check around the root's home screen, whichever subsystem makes it. Part of the account's plug.

#include "common/ui/shell/screen_factory.h"

namespace core::ui {
class AppPlugs;
}

namespace account::ui {

// The Profiles page's entries that other subsystems lend through `plugs.offer<ProfileScreens>()`;
// one left empty opens a titled stand-in.
struct ProfileScreens {
  common::ui::ScreenFactory macdProfileSettings;
  common::ui::ScreenFactory alertSounds;
};

void plugAccountArea(core::ui::AppPlugs& plugs);

}  // namespace account::ui
