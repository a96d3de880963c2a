#pragma once
// The root's first screens: the sign-in page while the session has no token, the home dashboard
// while it has one. Their subsystems provide them; until then stand-ins with the same widget
// names ("sign-in-page", "home-dashboard") hold their place.

#include <functional>
#include <memory>

#include <gtkmm.h>

#include "common/ui/app_scope.h"

namespace core::ui {

struct RootScreens {
  using Factory = std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&)>;
  Factory signInPage;
  Factory homeDashboard;
};

RootScreens defaultRootScreens();

}  // namespace core::ui
