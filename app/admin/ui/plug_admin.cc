#include "admin/ui/plug_admin.h"

#include <memory>
#include <utility>

#include "common/settings_hub/ui/settings_hub_screen.h"
#include "core/ui/app_plugs.h"

namespace admin::ui {

void plugAdmin(core::ui::AppPlugs& plugs) {
  // The page is set as the plug runs (the dashboard copies the hub's services in its step); the
  // entries are taken once every plug has lent its own.
  auto entries = std::make_shared<std::vector<SystemsMenuEntry>>();
  plugs.offer<common::settings_hub::ui::SettingsHubServices>()
      .pages[common::settings_hub::SettingsHubRow::Systems] =
      [entries](common::ui::AppScope& scope, std::function<void()> onBack) {
        return std::unique_ptr<Gtk::Widget>(
            std::make_unique<SystemsMenuScreen>(scope, *entries, std::move(onBack)));
      };
  plugs.whenPlugged([&plugs, entries] { *entries = plugs.offer<SystemsMenuEntries>().entries; });
}

}  // namespace admin::ui
