#pragma once
// The frame of the My Chart dashboard card: a header row (the title, the "How to read" button,
// "Open full screen" when the dashboard gives that action, and "Refresh", which a spinner
// replaces while candles load) over the chart in a clipped card.

#include <functional>
#include <memory>

#include <gtkmm.h>

#include "common/texts/language.h"

namespace chart::ui {

// What the dashboard gives the card.
struct MyChartCardActions {
  // The card's "How to read" button (a managed widget); none: no guide button.
  std::function<Gtk::Widget*()> guideButton;
  // Opens the chart in the dashboard's full-screen host; none: no button.
  std::function<void()> openFullScreen;
};

class MyChartCardFrame : public Gtk::Box {
 public:
  // `body` is the chart; `refresh` starts a fresh candle load.
  MyChartCardFrame(texts::Language language, Gtk::Widget& body, MyChartCardActions actions,
                   std::function<void()> refresh);

  // The chart's loading flag, as the dashboard's loading callback hands it on.
  void setLoading(bool loading);
  bool loading() const { return loading_; }

 private:
  MyChartCardActions actions_;
  std::function<void()> refresh_;
  bool loading_ = false;
  bool refocus_ = false;  // Refresh had the focus when the load started
  Gtk::Box header_{Gtk::ORIENTATION_HORIZONTAL, 6};
  Gtk::Label title_;
  Gtk::Button fullScreen_;
  Gtk::Button refreshButton_;
  Gtk::Spinner spinner_;
  Gtk::Frame card_;
};

}  // namespace chart::ui
