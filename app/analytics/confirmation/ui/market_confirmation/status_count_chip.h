#pragma once
// One counting chip of the Market Confirmation status strip: its icon in the chip's colour, then
// the label, a blank and the count, in a pill. Chosen, it is framed and tinted in its colour;
// otherwise framed in the theme's outline. A press (mouse or keyboard) runs its action.

#include <functional>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/colors/chart_colors.h"

namespace confirmation::ui {

struct StatusCountChip {
  std::string key;   // the widget's name
  std::string icon;  // icon name
  std::string label;
  int count = 0;
  common::Argb colour = 0xFF9E9E9E;  // none: the theme's primary colour
  bool primary = false;
  bool selected = false;
  std::optional<std::string> tooltip;
  std::function<void()> onTap;
};

// The chip's one text: label, a blank and the count.
std::string statusCountChipText(const StatusCountChip& chip);

class StatusCountChipButton : public Gtk::ToggleButton {
 public:
  StatusCountChipButton(StatusCountChip chip, bool wide);
  const StatusCountChip& chip() const { return chip_; }

 private:
  StatusCountChip chip_;
  Gtk::Box row_{Gtk::ORIENTATION_HORIZONTAL, 5};
  Gtk::Image icon_;
  Gtk::Label text_;
  bool settling_ = false;
};

}  // namespace confirmation::ui
