#include "dashboard/ui/my_coins/plug_my_coins.h"

#include <memory>
#include <utility>

#include "common/settings_hub/ui/settings_hub_screen.h"
#include "core/ui/app_plugs.h"
#include "dashboard/ui/my_coins/my_coins_screen.h"

namespace dashboard::ui {

void plugMyCoins(core::ui::AppPlugs& plugs) {
  // Filled once every plug is in: the company subsystem offers "Request a coin".
  auto services = std::make_shared<MyCoinsServices>();
  plugs.whenPlugged([&plugs, services] { *services = plugs.offer<MyCoinsServices>(); });
  auto page = [services](common::ui::AppScope& scope, std::function<void()> onBack) {
    return std::unique_ptr<Gtk::Widget>(
        std::make_unique<MyCoinsScreen>(scope, *services, std::move(onBack)));
  };
  plugs.offer<MyCoinsScreens>().myCoins = page;
  // Set as the plug runs, not in a later step: the dashboard copies the hub's services in its.
  plugs.offer<common::settings_hub::ui::SettingsHubServices>()
      .pages[common::settings_hub::SettingsHubRow::MyCoins] = page;
}

}  // namespace dashboard::ui
