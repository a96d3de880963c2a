#pragma once
// Connects the platform administration to the running program: the settings hub's Systems row
// opens the Systems menu, whose entries other subsystems lend through
// `plugs.offer<SystemsMenuEntries>()` (the forecast its registry).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "admin/ui/systems_menu_screen.h"

namespace core::ui {
class AppPlugs;
}

namespace admin::ui {

// The Systems menu's entries, in the order the plugs add them.
struct SystemsMenuEntries {
  std::vector<SystemsMenuEntry> entries;
};

void plugAdmin(core::ui::AppPlugs& plugs);

// The Users page with `search` in its field, as the settings hub and the alerts open it.
std::unique_ptr<Gtk::Widget> usersAdminPage(common::ui::AppScope& scope, std::string search,
                                            std::function<void()> onBack);

}  // namespace admin::ui
