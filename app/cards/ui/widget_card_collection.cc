/*
 * Shows numbered items as a list or as a grid of equal columns, making them in batches as the
 * reader nears the end. Changes of width or layout reach followWidth(), which queues a full
 * rebuild() when the column count differs; scrolling reaches followScroll(), which queues
 * appendBatch(). Both wait for an idle turn, and a waiting rebuild holds new batches back. built_
 * counts the items made so far.
 */
#include "cards/ui/widget_card_collection.h"

#include <algorithm>

#include "cards/card_grid.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/showing_viewport.h"

namespace cards::ui {

WidgetCardCollection::WidgetCardCollection(common::CardLayouts& layouts, Config config)
    : layouts_(layouts), config_(std::move(config)) {
  set_name("card_collection_" + config_.cardKey);
  set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
  set_propagate_natural_height(true);
  // A negative padding would become a huge number in the unsigned cast.
  holder_.set_border_width(static_cast<unsigned>(std::max(config_.padding, 0)));
  common::ui::addScrolled(*this, holder_);
  layoutChanges_ =
      layouts_.cardLayoutNotifier(config_.cardKey).observe([this](const auto&) { followWidth(); });
  sizeWatch_ = signal_size_allocate().connect([this](Gtk::Allocation&) { followWidth(); });
  if (config_.batch > 0) {
    // The keyboard's focus moving down the list scrolls it, which makes the next batch.
    holder_.set_focus_vadjustment(get_vadjustment());
    scrollWatch_ = get_vadjustment()->signal_value_changed().connect([this] { followScroll(); });
    // Reacts to the extent as well as the position, so batches keep coming without any scrolling
    // while the content is too short.
    extentWatch_ = get_vadjustment()->signal_changed().connect([this] { followScroll(); });
  }
  rebuild();
  show_all();
}

WidgetCardCollection::~WidgetCardCollection() {
  // These handlers and idle callbacks capture this collection and must not run while it is being
  // taken down.
  sizeWatch_.disconnect();
  pendingRebuild_.disconnect();
  pendingBatch_.disconnect();
  scrollWatch_.disconnect();
  extentWatch_.disconnect();
}

void WidgetCardCollection::followScroll() {
  if (built_ >= config_.itemCount || pendingBatch_.connected() || pendingRebuild_.connected())
    return;
  const auto adjustment = get_vadjustment();
  const double page = adjustment->get_page_size();
  // Asks for more once less than one further page lies below the visible one. With a page of 400
  // and an extent of 2000, a position of 1100 waits and 1200 loads. A page of 0 means there is no
  // size yet.
  if (page <= 0 || adjustment->get_value() + 2 * page < adjustment->get_upper()) return;
  // Never inside the allocation that moved the adjustment.
  pendingBatch_ = Glib::signal_idle().connect([this] {
    appendBatch();
    return false;
  });
}

void WidgetCardCollection::followWidth() {
  const auto layout = layouts_.cardLayoutNotifier(config_.cardKey).value();
  const int width = get_allocated_width();
  // GTK reports a width of 1 before the first allocation, passed on here as 0. columns_ is updated
  // even while a rebuild waits, so that rebuild uses the latest count.
  columns_ = gridColumns(layout, width > 1 ? width : 0, 2.0 * config_.padding);
  if (columns_ == builtColumns_ || pendingRebuild_.connected()) return;
  // Never inside the allocation that asked for it.
  pendingRebuild_ = Glib::signal_idle().connect([this] {
    rebuild();
    return false;
  });
}

// Takes the item over from the callback as a managed widget; the container it is packed into then
// owns it, directly or through the frame.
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
  // A waiting batch was meant for the content about to be replaced.
  pendingBatch_.disconnect();
  if (content_) holder_.remove(*content_);
  builtColumns_ = columns_;
  // Starts again with the first batch; items further down are made anew only when followScroll()
  // asks for them.
  built_ = 0;
  content_ = std::make_unique<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, columns_ < 2 ? 0 : kGridGap);
  content_->set_name((columns_ < 2 ? "card_list_" : "card_grid_") + config_.cardKey);
  holder_.pack_start(*content_, Gtk::PACK_SHRINK);
  appendBatch();
  content_->show();
}

void WidgetCardCollection::appendBatch() {
  const std::size_t count = config_.itemCount;
  // A batch of 0 or less makes every item in one go.
  std::size_t upto = config_.batch > 0 ? std::min(count, built_ + config_.batch) : count;
  if (columns_ < 2) {
    for (std::size_t i = built_; i < upto; ++i) {
      // The index runs over the whole list, so the first item of a later batch also gets its
      // separator, and only the very first item has none.
      if (i > 0 && config_.separator) {
        auto* separator = Gtk::manage(config_.separator().release());
        content_->pack_start(*separator, Gtk::PACK_SHRINK);
        separator->show_all();
      }
      auto* item = framedItem(i);
      content_->pack_start(*item, Gtk::PACK_SHRINK);
      item->show_all();
    }
  } else {
    const auto columns = static_cast<std::size_t>(columns_);
    // With 3 columns, batches of 10 and 25 items, the end goes from 10 up to 12, then from 22 to
    // 24, and last to 25.
    upto = std::min(count, (upto + columns - 1) / columns * columns);  // whole rows
    for (std::size_t first = built_; first < upto; first += columns) {
      auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, kGridGap);
      row->set_name("card_grid_row");
      row->set_homogeneous(true);
      for (std::size_t c = 0; c < columns; ++c) {
        const auto index = first + c;
        // Empty boxes fill up the last row, since a homogeneous row would otherwise stretch its
        // few cells: item 25 of 3 columns stands beside two of them.
        Gtk::Widget* cell = index < count ? framedItem(index) : Gtk::make_managed<Gtk::Box>();
        cell->set_valign(Gtk::ALIGN_START);
        row->pack_start(*cell, Gtk::PACK_EXPAND_WIDGET);
      }
      content_->pack_start(*row, Gtk::PACK_SHRINK);
      row->show_all();
    }
  }
  // In a grid this is a multiple of the column count until the items run out, so the next batch
  // starts on a fresh row.
  built_ = upto;
}

}  // namespace cards::ui
