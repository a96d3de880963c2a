#pragma once
// A row of segments, one per option, exactly one selected: icons with the label as tooltip, and
// the label as text too when the selector has at least 360 pixels.

#include <functional>
#include <string>
#include <vector>

#include <gtkmm.h>

namespace common::ui {

inline constexpr int kSegmentLabelWidth = 360;

class IconSegmentedSelector : public Gtk::Box {
 public:
  struct Option {
    std::string value;
    std::string icon;  // icon name
    std::string label;
  };
  // Segment keys: key + "-" + value.
  IconSegmentedSelector(std::string selected, std::vector<Option> options,
                        std::function<void(const std::string&)> onChange, const std::string& key);

  bool showsLabels() const { return showsLabels_; }

 protected:
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  void showLabels(bool show);

  std::string selected_;
  std::vector<Option> options_;
  std::function<void(const std::string&)> onChange_;
  std::vector<std::unique_ptr<Gtk::ToggleButton>> segments_;
  bool showsLabels_ = true;
  bool updating_ = false;
};

}  // namespace common::ui
