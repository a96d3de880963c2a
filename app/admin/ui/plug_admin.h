#pragma once
// Connects the platform administration to the running program: the settings hub's Systems row
// opens the Systems menu, whose entries other subsystems lend through
// `plugs.offer<SystemsMenuEntries>()` (the forecast its registry).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "admin/ui/systems_menu_screen.h"

namespace core::ui {
class AppPlugs;
}

namespace admin::ui {

// The Systems menu's entries, shown in the menu's own order. `pages` lends the page behind an
// entry by its key (systems_entries.h names the keys).
struct SystemsMenuEntries {
  std::vector<SystemsMenuEntry> entries;
  std::map<std::string, SystemsMenuEntry::Page, std::less<>> pages;
};

void plugAdmin(core::ui::AppPlugs& plugs);

// The Users page with `search` in its field, as the settings hub and the alerts open it.
std::unique_ptr<Gtk::Widget> usersAdminPage(common::ui::AppScope& scope, std::string search,
                                            std::function<void()> onBack);

}  // namespace admin::ui
