#include "dashboard/ui/my_coins/plug_my_coins.h"

#include <utility>

#include "common/settings_hub/ui/settings_hub_screen.h"
#include "core/ui/app_plugs.h"
#include "dashboard/ui/my_coins/my_coins_screen.h"

namespace dashboard::ui {

void plugMyCoins(core::ui::AppPlugs& plugs) {
  auto page = [](common::ui::AppScope& scope, std::function<void()> onBack) {
    return std::unique_ptr<Gtk::Widget>(
        std::make_unique<MyCoinsScreen>(scope, MyCoinsServices{}, std::move(onBack)));
  };
  plugs.offer<MyCoinsScreens>().myCoins = page;
  // Set as the plug runs, not in a later step: the dashboard copies the hub's services in its.
  plugs.offer<common::settings_hub::ui::SettingsHubServices>()
      .pages[common::settings_hub::SettingsHubRow::MyCoins] = page;
}

}  // namespace dashboard::ui
