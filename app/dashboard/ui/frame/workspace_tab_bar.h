#pragma once
// The segmented tab bar of a dashboard workspace: one line of segments (icon and a label of at
// most two lines) that scrolls sideways when it is wider than the card, exactly one chosen,
// without check marks. Shared by every workspace with tabs.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "dashboard/dashboard_offering.h"
#include "dashboard/frame/workspace_tabs.h"

namespace dashboard::ui {

struct WorkspaceTabBar {
  std::string key;  // the bar's element key; each segment is key + "-" + its value
  std::vector<WorkspaceTab> tabs;
  std::string selected;
  // Hears a segment other than the selected one; the caller stores it and rebuilds the bar.
  std::function<void(const std::string&)> choose;
  // With a section id, a restricted offering keeps only the views it lists for the section.
  std::optional<std::string> section;
};

// The bar (managed), or nullptr when fewer than two segments are left.
Gtk::Widget* workspaceTabBar(const WorkspaceTabBar& bar, const OfferingValue& offering);

}  // namespace dashboard::ui
