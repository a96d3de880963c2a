/*
 * Makes a row of toggle buttons act as one choice: a click sets every segment afresh from
 * `selected_` and reports only a real change. Segments and options run in parallel by index. The
 * width given to the row decides whether labels show beside the icons.
 */
#include "common/ui/pickers/icon_segmented_selector.h"
#include "common/ui/controls/accessible_names.h"

namespace common::ui {

IconSegmentedSelector::IconSegmentedSelector(std::string selected, std::vector<Option> options,
                                             std::function<void(const std::string&)> onChange,
                                             const std::string& key)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0),
      selected_(std::move(selected)),
      options_(std::move(options)),
      onChange_(std::move(onChange)) {
  set_name(key);
  get_style_context()->add_class("linked");
  for (const auto& option : options_) {
    auto segment = std::make_unique<Gtk::ToggleButton>();
    segment->set_name(key + "-" + option.value);
    segment->set_image_from_icon_name(option.icon);
    segment->set_always_show_image(true);
    nameIconButton(*segment, option.label);
    segment->set_active(option.value == selected_);
    segment->signal_clicked().connect([this, raw = segment.get(), value = option.value] {
      if (updating_) return;  // set_active() below clicks the segments it changes
      updating_ = true;
      // Compared before `selected_` is overwritten. Clicking the selected segment toggles it off,
      // and the loop puts it back without a report.
      const bool changed = value != selected_;
      selected_ = value;
      for (std::size_t i = 0; i < options_.size(); ++i) {
        segments_[i]->set_active(options_[i].value == selected_);
      }
      raw->set_active(true);  // one segment is always selected
      updating_ = false;
      if (changed && onChange_) onChange_(value);
    });
    pack_start(*segment, Gtk::PACK_EXPAND_WIDGET);
    segments_.push_back(std::move(segment));
  }
  showLabels(true);
  show_all_children();
}

void IconSegmentedSelector::on_size_allocate(Gtk::Allocation& allocation) {
  const bool wide = allocation.get_width() >= kSegmentLabelWidth;
  if (wide != showsLabels_) {
    // Changing labels alters the size request, so it waits until this allocation is over. The
    // width is read again then because it may have changed, and track_obj drops the call if the
    // selector is gone.
    Glib::signal_idle().connect_once(sigc::track_obj(
        [this] { showLabels(get_allocated_width() >= kSegmentLabelWidth); }, *this));
  }
  Gtk::Box::on_size_allocate(allocation);
}

void IconSegmentedSelector::showLabels(bool show) {
  showsLabels_ = show;
  for (std::size_t i = 0; i < options_.size(); ++i) {
    segments_[i]->set_label(show ? options_[i].label : "");
  }
}

}  // namespace common::ui
