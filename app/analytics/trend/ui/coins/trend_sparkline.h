#pragma once
// A coin's score line as a strip of the card's width, painted by the shared painter. The pointer
// over it, a press or a drag report the moment under it; leaving it, or the press ending,
// clears. Its highlighted moment is set from outside, so a move repaints only this strip.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "analytics/trend/paint/trend_sparkline_painter.h"

namespace trend::ui {

class TrendSparkline : public Gtk::DrawingArea {
 public:
  struct Handlers {
    // The strip, the moment's index and the pointer in the strip's coordinates.
    std::function<void(TrendSparkline& line, std::size_t index, double x, double y)> hover;
    std::function<void()> clear;
  };
  TrendSparkline(std::string symbol, std::vector<double> values, bool narrow, Handlers handlers);

  const std::string& symbol() const { return symbol_; }
  std::size_t valueCount() const { return values_.size(); }
  std::optional<std::size_t> highlighted() const { return highlighted_; }
  void setHighlighted(std::optional<std::size_t> index);

 protected:
  bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override;
  bool on_motion_notify_event(GdkEventMotion* event) override;
  bool on_button_press_event(GdkEventButton* event) override;
  bool on_button_release_event(GdkEventButton* event) override;
  bool on_leave_notify_event(GdkEventCrossing* event) override;

 private:
  void track(double x, double y);

  std::string symbol_;
  std::vector<double> values_;
  Handlers handlers_;
  std::optional<std::size_t> highlighted_;
};

}  // namespace trend::ui
