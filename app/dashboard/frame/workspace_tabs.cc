/*
 * Filters a tab bar's segments by the section's offered views, keeping their order; without a
 * section, or with an unrestricted offering, all segments pass.
 */
#include "dashboard/frame/workspace_tabs.h"

namespace dashboard {

std::vector<WorkspaceTab> offeredWorkspaceTabs(const std::vector<WorkspaceTab>& tabs,
                                               const OfferingValue& offering,
                                               const std::optional<std::string>& section) {
  if (!section) return tabs;
  std::vector<WorkspaceTab> out;
  for (const auto& tab : tabs)
    if (offering.isViewOffered(*section, tab.value)) out.push_back(tab);
  return out;
}

}  // namespace dashboard
