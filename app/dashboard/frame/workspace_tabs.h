#pragma once
// The segments of a workspace's tab bar (Market Confirmation, Trends Info and the analytics
// workspaces): a restricted offering keeps only the views it lists for the section, and a bar
// with fewer than two segments left is not shown.

#include <optional>
#include <string>
#include <vector>

#include "dashboard/dashboard_offering.h"

namespace dashboard {

struct WorkspaceTab {
  std::string value;  // the view id
  std::string icon;   // icon name
  std::string label;
  bool operator==(const WorkspaceTab&) const = default;
};

// The segments the bar shows, in order; every one when no section is given.
std::vector<WorkspaceTab> offeredWorkspaceTabs(const std::vector<WorkspaceTab>& tabs,
                                               const OfferingValue& offering,
                                               const std::optional<std::string>& section);
inline bool showsWorkspaceTabBar(const std::vector<WorkspaceTab>& offered) {
  return offered.size() >= 2;
}

}  // namespace dashboard
