/*
 * Turns a list of hour counts into a segmented choice and translates the picked position back into
 * hours.
 */
#include "cards/ui/hours_window_choice.h"

#include <algorithm>

#include "common/ui/controls/segmented_choice.h"

namespace cards::ui {

Gtk::Widget* hoursWindowChoice(const std::string& name, const std::vector<int>& windows, int shown,
                               const std::string& label, std::function<void(int)> pick) {
  std::vector<common::ui::SegmentedChoiceItem> segments;
  for (const int hours : windows)
    segments.push_back({std::to_string(hours), "", std::to_string(hours) + "h"});
  // A window not found gives the list's size, one past the last segment: with windows 1, 4 and 24,
  // a shown 6 yields 3.
  const auto at = std::find(windows.begin(), windows.end(), shown) - windows.begin();
  auto* window = common::ui::segmentedChoice(name, segments, static_cast<std::size_t>(at),
                                             [windows, pick = std::move(pick)](std::size_t index) {
                                               // Works on the callback's own copy of the list,
                                               // which outlives the caller's.
                                               if (index < windows.size()) pick(windows[index]);
                                             });
  window->set_halign(Gtk::ALIGN_START);
  window->get_accessible()->set_name(label);
  window->set_tooltip_text(label);
  return window;
}

}  // namespace cards::ui
