/*
 * Builds the tab bar from the tabs the offering leaves, as segments in a sideways scroller. The
 * bar keeps no state: a press on another segment reports its value through choose, and the caller
 * builds a new bar with that value selected.
 */
#include "dashboard/ui/frame/workspace_tab_bar.h"

#include "common/ui/controls/segmented_choice.h"
#include "common/ui/controls/showing_viewport.h"

namespace dashboard::ui {

Gtk::Widget* workspaceTabBar(const WorkspaceTabBar& bar, const OfferingValue& offering) {
  auto tabs = offeredWorkspaceTabs(bar.tabs, offering, bar.section);
  if (!showsWorkspaceTabBar(tabs)) return nullptr;
  std::vector<common::ui::SegmentedChoiceItem> items;
  // One past the end stands for no selection, when bar.selected is not among the offered tabs.
  std::size_t selected = tabs.size();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    items.push_back({tabs[i].value, tabs[i].icon, tabs[i].label, 16});
    if (tabs[i].value == bar.selected) selected = i;
  }
  auto* row = common::ui::segmentedChoice(bar.key, items, selected, {});
  // The choice goes out after the toggle's own handler, while the bar still stands, so a
  // caller may replace the bar at once.
  auto children = row->get_children();
  for (std::size_t i = 0; i < children.size() && i < tabs.size(); ++i) {
    auto* button = dynamic_cast<Gtk::RadioButton*>(children[i]);
    if (!button) continue;
    button->signal_toggled().connect([row, button, choose = bar.choose, value = tabs[i].value,
                                      current = bar.selected] {
      // A radio button also signals when it is switched off, so one press reaches two handlers;
      // only the button now active may report.
      if (!button->get_active() || value == current || !choose) return;
      // track_obj() ties the queued call to the row, so it is dropped if the row is destroyed
      // first.
      Glib::signal_idle().connect_once(sigc::track_obj([choose, value] { choose(value); }, *row));
    });
  }
  row->set_halign(Gtk::ALIGN_START);
  auto* scroll = Gtk::make_managed<Gtk::ScrolledWindow>();
  scroll->set_name(bar.key + "-scroll");
  scroll->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
  scroll->set_propagate_natural_height(true);
  scroll->set_propagate_natural_width(false);
  scroll->set_hexpand(true);
  scroll->set_margin_bottom(8);
  common::ui::addScrolled(*scroll, *row);
  return scroll;
}

}  // namespace dashboard::ui
