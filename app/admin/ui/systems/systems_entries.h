#pragma once
// The Systems menu's own entries (API Servers, Application Releases, Audit Trail, Dashboard
// display, Reporting) and the menu's fixed order, whichever plug lent an entry first. A plug
// lends the page behind an entry by its key (SystemsMenuEntries::pages): "systems-audit-trail"
// for the audit trail, "systems-reporting" for the Reporting page; until then they open a
// titled page that says it is not ready.

#include <map>
#include <string>
#include <vector>

#include "admin/ui/systems_menu_screen.h"

namespace admin::ui {

inline constexpr char kAuditTrailEntry[] = "systems-audit-trail";
inline constexpr char kReportingEntry[] = "systems-reporting";

std::vector<SystemsMenuEntry> adminSystemsEntries();

// The entries in the menu's order (unknown keys after, as they came), each lent page in place.
std::vector<SystemsMenuEntry> arrangeSystemsMenu(
    std::vector<SystemsMenuEntry> entries,
    const std::map<std::string, SystemsMenuEntry::Page, std::less<>>& pages);

}  // namespace admin::ui
