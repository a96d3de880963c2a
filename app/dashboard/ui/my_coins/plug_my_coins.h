#pragma once
// Connects My Coins to the root: the settings hub's "My Coins" row opens it, and the dashboard's
// own entries (its Me menu, its notice of a member without coins, its search) take it from
// MyCoinsScreens and reload the dashboard when it is left.

#include <functional>
#include <memory>

#include <gtkmm.h>

#include "common/ui/shell/app_scope.h"

namespace core::ui {
class AppPlugs;
}

namespace dashboard::ui {

// What My Coins lends the screens above it.
struct MyCoinsScreens {
  // The screen as a page with a way back.
  std::function<std::unique_ptr<Gtk::Widget>(common::ui::AppScope&, std::function<void()> onBack)>
      myCoins;
};

void plugMyCoins(core::ui::AppPlugs& plugs);

}  // namespace dashboard::ui
