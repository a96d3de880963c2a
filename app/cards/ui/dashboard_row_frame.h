#pragma once
// The frame around a card's control row (view switch, filters, toolbar). In the landscape
// full-screen host the host's Back and Refresh buttons float over the card's top start corner
// and "Exit full screen" over its top end corner: a row that sits at the top of the host's card
// is moved clear of them. Anywhere else the row is shown as it is.

#include <memory>

#include <gtkmm.h>

namespace cards::ui {

inline constexpr int kRowFrameNearTop = 38;     // a top edge less than this far down is covered
inline constexpr int kRowFrameStartInset = 80;  // Back and Refresh
inline constexpr int kRowFrameEndInset = 44;    // Exit full screen

class DashboardRowFrame : public Gtk::Box {
 public:
  explicit DashboardRowFrame(std::unique_ptr<Gtk::Widget> child);
  ~DashboardRowFrame() override;

  bool nearTop() const { return nearTop_; }

 protected:
  void on_map() override;
  void on_size_allocate(Gtk::Allocation& allocation) override;

 private:
  // Once at a time, after the frame being drawn: the row's offset from the top of the host's
  // card decides the inset.
  void scheduleMeasure();
  void measure();

  Gtk::Box inset_;  // marked as an area without a host, so frames inside it stay as they are
  std::unique_ptr<Gtk::Widget> child_;
  bool nearTop_ = false;
  bool measurePending_ = false;
};

}  // namespace cards::ui
