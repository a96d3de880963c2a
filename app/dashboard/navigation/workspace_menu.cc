/*
 * Derives the workspace menu's texts and rows from the session fields passed in, keeping nothing
 * between calls, so a changed session needs a new call.
 */
#include "dashboard/navigation/workspace_menu.h"

#include "common/text_utilities.h"
#include "dashboard/home_texts.h"

namespace dashboard {

bool showsWorkspaceSwitcher(const core::SessionState::Fields& fields) {
  return fields.tenants.size() >= 2;
}

std::string workspaceChipText(const core::SessionState::Fields& fields, texts::Language language) {
  // Trimmed before the test, so a name of blanks only counts as missing and gives the general
  // label.
  const auto name = common::trimText(fields.tenantName.value_or(""));
  return name.empty() ? std::string(home_texts::kWorkspace.form(language)) : name;
}

std::vector<WorkspaceMenuItem> workspaceMenuItems(const core::SessionState::Fields& fields,
                                                  texts::Language language) {
  std::vector<WorkspaceMenuItem> items;
  for (const auto& tenant : fields.tenants) {
    // The match is exact, and this one flag picks both the subtitle and the item's company mark.
    const bool company = tenant.tenantType == "COMPANY";
    items.push_back(
        {tenant.id, tenant.name,
         std::string((company ? home_texts::kCompanyWorkspace : home_texts::kPersonalWorkspace)
                         .form(language)),
         company, fields.tenantId == tenant.id});
  }
  return items;
}

}  // namespace dashboard
