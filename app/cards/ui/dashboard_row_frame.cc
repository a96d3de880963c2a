/*
 * Measures how far the row lies below the top of the full-screen card and sets side margins when
 * it is close. Mapping and each size allocation request a measurement, and measurePending_ merges
 * requests until measure() runs.
 */
#include "cards/ui/dashboard_row_frame.h"

#include "cards/ui/full_screen_card_host.h"
#include "common/ui/shell/post_frame.h"

namespace cards::ui {

DashboardRowFrame::DashboardRowFrame(std::unique_ptr<Gtk::Widget> child)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      inset_(Gtk::ORIENTATION_VERTICAL, 0),
      child_(std::move(child)) {
  set_name("dashboard-row-frame");
  inset_.set_name("dashboard-row-frame-inset");
  FullScreenScope::markWithoutKey(inset_);
  if (child_) inset_.pack_start(*child_, Gtk::PACK_EXPAND_WIDGET);
  pack_start(inset_, Gtk::PACK_EXPAND_WIDGET);
}

DashboardRowFrame::~DashboardRowFrame() {
  // `child_` owns the widget, so it must leave the box before the members are destroyed.
  if (child_) inset_.remove(*child_);
}

void DashboardRowFrame::on_map() {
  Gtk::Box::on_map();
  scheduleMeasure();
}

void DashboardRowFrame::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Box::on_size_allocate(allocation);
  scheduleMeasure();
}

void DashboardRowFrame::scheduleMeasure() {
  if (measurePending_ || !get_parent() || !FullScreenScope::of(*get_parent())) return;
  measurePending_ = true;
  common::ui::runAfterFrame(*this, [this] { measure(); });  // never once the frame is gone
}

void DashboardRowFrame::measure() {
  measurePending_ = false;
  if (!get_mapped() || !get_parent()) return;
  const auto* scope = FullScreenScope::of(*get_parent());
  bool near = false;
  int x = 0, y = 0;
  // An offset of 37 gets the margins, 38 does not.
  if (scope && scope->card && translate_coordinates(*scope->card, 0, 0, x, y))
    near = y < kRowFrameNearTop;
  // New margins cause another allocation and so another measurement; stopping at an unchanged
  // result ends that cycle.
  if (near == nearTop_) return;
  nearTop_ = near;
  inset_.set_margin_start(near ? kRowFrameStartInset : 0);
  inset_.set_margin_end(near ? kRowFrameEndInset : 0);
}

}  // namespace cards::ui
