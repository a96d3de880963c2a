#pragma once
// A single choice that is never empty, drawn as a row of joined buttons: radio buttons shown as
// buttons, so a press on the chosen segment keeps it chosen and assistive technology hears
// "checked" on it. Labels wrap to at most two lines; an icon, when named, stands before them.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtkmm.h>

namespace common::ui {

struct SegmentedChoiceItem {
  std::string id;     // the segment is named key + "-" + id
  std::string icon;   // icon name; empty: none
  std::string label;  // also the segment's accessible name
  int iconSize = 16;
  bool iconOnly = false;  // the label only as tooltip and accessible name (a narrow row)
};

// The row (managed, named `key`); `choose` hears the index of a segment newly chosen, never the
// one that was chosen already. `selected` out of range: the first segment stands chosen, as in
// every radio group.
Gtk::Box* segmentedChoice(const std::string& key, const std::vector<SegmentedChoiceItem>& items,
                          std::size_t selected, std::function<void(std::size_t)> choose);

// A toggle or radio button drawn as one segment (not as a check box), chosen in the accent colour.
void styleAsSegment(Gtk::ToggleButton& button);

}  // namespace common::ui
