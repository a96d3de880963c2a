#pragma once
// A rounded status chip: a pill tinted with its colour, with optional icons, an emphasised
// (coloured, bold) or plain label, a tooltip and an optional tap.

#include <functional>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/colors/chart_colors.h"
#include "common/shared_enums.h"

namespace common::ui {

struct AppChipConfig {
  std::string label;
  Argb color = 0xFF9E9E9E;
  std::optional<std::string> leadingIcon;  // icon names
  std::optional<std::string> trailingIcon;
  AppChipSize size = AppChipSize::Regular;
  bool emphasis = false;
  std::optional<std::string> tooltip;
  std::optional<std::string> accessibleLabel;
  std::function<void()> onTap;
  std::optional<int> maxWidth;
  std::optional<std::string> key;
};

class AppChip : public Gtk::EventBox {
 public:
  explicit AppChip(AppChipConfig config);

  const AppChipConfig& config() const { return config_; }
  void tap();  // what a click does
  // A new label in the chip's own colour and weight, for a chip that stands for one thing after
  // another (a row kept as a list scrolls).
  void setLabel(std::string label);

 protected:
  bool on_button_release_event(GdkEventButton* event) override;
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;

 private:
  void showLabel();

  AppChipConfig config_;
  Gtk::Box row_{Gtk::ORIENTATION_HORIZONTAL, 0};
  Gtk::Image leading_;
  Gtk::Label label_;
  Gtk::Image trailing_;
};

}  // namespace common::ui
