/*
 * Lays a fixed number of items out as a list or a grid, by the column count that fits its width.
 * Layout changes and size allocations both lead to followWidth(), which updates columns_ and
 * queues an idle rebuild() when that differs from builtColumns_. Each rebuild asks the config for
 * every item again, so item(index) must be able to build the same item repeatedly.
 */
#include "dashboard/ui/frame/widget_card_collection.h"

#include "common/ui/colours/widget_colours.h"
#include "dashboard/frame/card_grid.h"

namespace dashboard::ui {

WidgetCardCollection::WidgetCardCollection(common::CardLayouts& layouts, Config config)
    : layouts_(layouts), config_(std::move(config)) {
  set_name("card_collection_" + config_.cardKey);
  set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  set_propagate_natural_height(true);
  holder_.set_border_width(static_cast<unsigned>(std::max(config_.padding, 0)));
  add(holder_);
  layoutChanges_ =
      layouts_.cardLayoutNotifier(config_.cardKey).observe([this](const auto&) { followWidth(); });
  sizeWatch_ = signal_size_allocate().connect([this](Gtk::Allocation&) { followWidth(); });
  rebuild();
  show_all();
}

// Both callbacks capture this, so neither may run once destruction has begun.
WidgetCardCollection::~WidgetCardCollection() {
  sizeWatch_.disconnect();
  pendingRebuild_.disconnect();
}

void WidgetCardCollection::followWidth() {
  const auto layout = layouts_.cardLayoutNotifier(config_.cardKey).value();
  const int width = get_allocated_width();
  // GTK reports a width of 1 before the first allocation, passed on here as 0. Padding counts on
  // both sides: 12 takes 24.
  columns_ = gridColumns(layout, width > 1 ? width : 0, 2.0 * config_.padding);
  // While a rebuild is queued only columns_ moves on; the rebuild reads the newest value, so
  // passing through several widths builds once.
  if (columns_ == builtColumns_ || pendingRebuild_.connected()) return;
  // Never inside the allocation that asked for it.
  pendingRebuild_ = Glib::signal_idle().connect([this] {
    rebuild();
    return false;
  });
}

Gtk::Widget* WidgetCardCollection::framedItem(std::size_t index) {
  auto item = config_.item(index);
  auto* widget = Gtk::manage(item.release());
  if (!config_.framed) return widget;
  auto* frame = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  frame->set_name("card_item_frame");
  common::ui::setWidgetCss(
      *frame,
      "* { border: 1px solid alpha(@vantyr_outline, 0.6); border-radius: 10px; "
      "padding: 8px; }");
  frame->pack_start(*widget, Gtk::PACK_EXPAND_WIDGET);
  return frame;
}

void WidgetCardCollection::rebuild() {
  // The old box leaves the holder before the assignment below destroys it together with its
  // managed items.
  if (content_) holder_.remove(*content_);
  builtColumns_ = columns_;
  content_ = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, columns_ < 2 ? 0 : kGridGap);
  if (columns_ < 2) {
    content_->set_name("card_list_" + config_.cardKey);
    for (std::size_t i = 0; i < config_.itemCount; ++i) {
      if (i > 0 && config_.separator)
        content_->pack_start(*Gtk::manage(config_.separator().release()), Gtk::PACK_SHRINK);
      content_->pack_start(*framedItem(i), Gtk::PACK_SHRINK);
    }
  } else {
    content_->set_name("card_grid_" + config_.cardKey);
    const auto columns = static_cast<std::size_t>(columns_);
    for (std::size_t r = 0; r < gridRows(config_.itemCount, columns_); ++r) {
      auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, kGridGap);
      row->set_name("card_grid_row");
      row->set_homogeneous(true);
      for (std::size_t c = 0; c < columns; ++c) {
        const auto index = r * columns + c;
        // Empty boxes fill the last row: with 5 items in 3 columns, index 5 has none. Without the
        // filler the homogeneous row would stretch its two cells.
        Gtk::Widget* cell =
            index < config_.itemCount ? framedItem(index) : Gtk::make_managed<Gtk::Box>();
        cell->set_valign(Gtk::ALIGN_START);
        row->pack_start(*cell, Gtk::PACK_EXPAND_WIDGET);
      }
      content_->pack_start(*row, Gtk::PACK_SHRINK);
    }
  }
  holder_.pack_start(*content_, Gtk::PACK_SHRINK);
  content_->show_all();
}

}  // namespace dashboard::ui
