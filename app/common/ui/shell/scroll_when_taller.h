#pragma once
// A page that scrolls only once it is taller than its place. It stands directly in its place
// while it fits, and moves into a scrolled window (the keyboard focus followed, see
// focus_in_view.h) the first time its place is smaller. Like a scrolled window it asks for
// little height, so the window never grows for the page. A scrolled window with its viewport
// costs a start more than a whole page of controls, and most windows never need one.

#include <gtkmm.h>

namespace common::ui {

class ScrollWhenTaller : public Gtk::Bin {
 public:
  // `page` is managed by the caller's tree; its name and the scrolled window's are the walks'.
  ScrollWhenTaller(Gtk::Container& page, std::string scrollerName);
  ~ScrollWhenTaller() override;

  // The scrolled window once the page has needed one, null before.
  Gtk::ScrolledWindow* scroller() { return scroller_; }

 protected:
  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void get_preferred_width_vfunc(int& minimum, int& natural) const override;
  void get_preferred_height_vfunc(int& minimum, int& natural) const override;
  void get_preferred_height_for_width_vfunc(int width, int& minimum, int& natural) const override;
  void get_preferred_width_for_height_vfunc(int height, int& minimum, int& natural) const override;
  void on_size_allocate(Gtk::Allocation& allocation) override;
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;

 private:
  void startScrolling();

  Gtk::Container& page_;
  std::string scrollerName_;
  Gtk::ScrolledWindow* scroller_ = nullptr;
  sigc::connection pendingSwitch_;
};

}  // namespace common::ui
