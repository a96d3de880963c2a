#pragma once
// The root's first screens: the sign-in page while the session has no token, the home dashboard
// while it has one. Their subsystems provide them; until then stand-ins with the same widget
// names ("sign-in-page", "home-dashboard") hold their place.

#include "common/ui/shell/screen_factory.h"

namespace core::ui {

struct RootScreens {
  using Factory = common::ui::ScreenFactory;
  Factory signInPage;
  Factory homeDashboard;
};

RootScreens defaultRootScreens();

}  // namespace core::ui
