/*
 * Limits a single child's width and centres it in whatever is left over. Measuring and allocating
 * both go through clamped(), so the height asked for matches the width the child is later given. A
 * hidden or absent child measures as zero and is not allocated.
 */
#include "common/ui/controls/clamped_column.h"

#include <algorithm>

namespace common::ui {

ClampedColumn::ClampedColumn(int maximumWidth) : maximumWidth_(maximumWidth) {
  // Without a window of its own, positions count from the parent's window, hence
  // allocation.get_x() in on_size_allocate().
  set_has_window(false);
}

void ClampedColumn::setMaximumWidth(int pixels) {
  if (pixels == maximumWidth_) return;
  maximumWidth_ = pixels;
  queue_resize();
}

// With a maximum of 600 and a child minimum of 200, 1000 gives 600, 400 stays 400 and 100 gives
// 200.
int ClampedColumn::clamped(int width) const {
  const auto* child = get_child();
  int childMinimum = 0, childNatural = 0;
  if (child && child->get_visible()) child->get_preferred_width(childMinimum, childNatural);
  // Never below what the child needs, never above the maximum otherwise.
  return std::max(childMinimum, std::min(width, maximumWidth_));
}

Gtk::SizeRequestMode ClampedColumn::get_request_mode_vfunc() const {
  return Gtk::SIZE_REQUEST_HEIGHT_FOR_WIDTH;
}

void ClampedColumn::get_preferred_width_vfunc(int& minimum, int& natural) const {
  minimum = natural = 0;
  const auto* child = get_child();
  if (!child || !child->get_visible()) return;
  child->get_preferred_width(minimum, natural);
  natural = std::max(minimum, std::min(natural, maximumWidth_));
}

void ClampedColumn::get_preferred_height_vfunc(int& minimum, int& natural) const {
  minimum = natural = 0;
  const auto* child = get_child();
  if (!child || !child->get_visible()) return;
  child->get_preferred_height(minimum, natural);
}

void ClampedColumn::get_preferred_height_for_width_vfunc(int width, int& minimum,
                                                         int& natural) const {
  minimum = natural = 0;
  const auto* child = get_child();
  if (!child || !child->get_visible()) return;
  child->get_preferred_height_for_width(clamped(width), minimum, natural);
}

void ClampedColumn::get_preferred_width_for_height_vfunc(int, int& minimum, int& natural) const {
  get_preferred_width_vfunc(minimum, natural);
}

void ClampedColumn::on_size_allocate(Gtk::Allocation& allocation) {
  set_allocation(allocation);
  auto* child = get_child();
  if (!child || !child->get_visible()) return;
  // Given 1000 and clamped to 600, the child starts 200 in. When its minimum exceeds the
  // allocation, the offset would be negative and is held at 0.
  const int width = clamped(allocation.get_width());
  Gtk::Allocation inner(allocation.get_x() + std::max(0, (allocation.get_width() - width) / 2),
                        allocation.get_y(), width, allocation.get_height());
  child->size_allocate(inner);
}

}  // namespace common::ui
