#pragma once
// A column that takes the width it is given up to a maximum and stands centred beyond it, so
// the lines of a page stay readable on a wide window. Its child gets the clamped width for its
// height, so wrapping labels measure at the width they are drawn at.

#include <gtkmm.h>

namespace common::ui {

class ClampedColumn : public Gtk::Bin {
 public:
  explicit ClampedColumn(int maximumWidth);
  void setMaximumWidth(int pixels);
  int maximumWidth() const { return maximumWidth_; }

 protected:
  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  void get_preferred_height_vfunc(int& minimum, int& natural) const override;
  void get_preferred_height_for_width_vfunc(int width, int& minimum, int& natural) const override;
  void get_preferred_width_for_height_vfunc(int height, int& minimum, int& natural) const override;
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  int clamped(int width) const;
  int maximumWidth_;
};

}  // namespace common::ui
