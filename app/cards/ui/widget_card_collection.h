#pragma once
// The items of a dashboard card (one per coin, signal or setup): one per row in the list layout,
// side by side in the grid layout, as many columns as the width allows (gridColumns). It follows
// the card's stored layout and its own width. A collection of many items makes them in batches
// as the member scrolls near its end, so a thousand items cost what the first screenful costs.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <gtkmm.h>

#include "common/card_layouts.h"
#include "common/observable.h"

namespace cards::ui {

class WidgetCardCollection : public Gtk::ScrolledWindow {
 public:
  struct Config {
    std::string cardKey;
    std::size_t itemCount = 0;
    std::function<std::unique_ptr<Gtk::Widget>(std::size_t index)> item;
    std::function<std::unique_ptr<Gtk::Widget>()> separator;  // between list rows; none: a gap
    int padding = 0;
    bool framed = false;
    // Items made at first and at each scroll near the end; 0: all at once.
    std::size_t batch = 0;
  };

  WidgetCardCollection(common::CardLayouts& layouts, Config config);
  ~WidgetCardCollection() override;

  int columns() const { return columns_; }
  // How many items are made so far.
  std::size_t builtItems() const { return built_; }

 private:
  void rebuild();
  void appendBatch();
  // Another batch once the member scrolled within a page of the end.
  void followScroll();
  void followWidth();
  Gtk::Widget* framedItem(std::size_t index);

  common::CardLayouts& layouts_;
  Config config_;
  int columns_ = 1;
  int builtColumns_ = 0;
  std::size_t built_ = 0;
  Gtk::Box holder_{Gtk::ORIENTATION_VERTICAL, 0};
  std::unique_ptr<Gtk::Box> content_;
  common::Subscription layoutChanges_;
  sigc::connection sizeWatch_;
  sigc::connection pendingRebuild_;
  sigc::connection pendingBatch_;
  sigc::connection scrollWatch_;
  sigc::connection extentWatch_;
};

}  // namespace cards::ui
