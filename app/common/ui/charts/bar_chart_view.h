#pragma once
// The analytics cards' bar chart on screen: the shared painter's chart in a view as wide as the
// card, with a horizontal scroll bar when the plot is wider. Only the columns in view are painted,
// on a surface the size of the view, however wide the plot. The pointer's bar shows its tooltip
// (plain text, never markup); the keyboard reaches every bar with the arrow keys, Home and End,
// and the focused bar's tooltip is the chart's accessible description.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtkmm.h>

#include "common/paint/bar_chart.h"

namespace common::ui {

class BarChartView : public Gtk::Box {
 public:
  BarChartView();

  // `tooltips` one per bar; `minimumPlotWidth` the plot's width when wider than the view.
  void setChart(paint::BarChartModel model, std::vector<std::string> tooltips,
                double minimumPlotWidth);
  const paint::BarChartModel& model() const { return model_; }
  Gtk::DrawingArea& canvas() { return canvas_; }
  Glib::RefPtr<Gtk::Adjustment> scroll() { return scroll_; }
  std::optional<std::size_t> focusedBar() const { return focused_; }
  void focusBar(std::size_t bar);
  // The plot's geometry for the view's current size.
  paint::BarChartGeometry geometry() const;
  // The bar under a point of the view, and its tooltip.
  std::optional<std::size_t> barAtView(double x, double y) const;
  std::string tooltipOf(std::size_t bar) const;

 private:
  double plotWidth() const;
  void followWidth();
  bool draw(const Cairo::RefPtr<Cairo::Context>& cr);
  bool queryTooltip(int x, int y, bool keyboard, const Glib::RefPtr<Gtk::Tooltip>& tip);
  bool keyPress(GdkEventKey* event);
  void describeFocus();

  paint::BarChartModel model_;
  std::vector<std::string> tooltips_;
  double minimumPlotWidth_ = 0;
  std::optional<std::size_t> focused_;
  Gtk::DrawingArea canvas_;
  Glib::RefPtr<Gtk::Adjustment> scroll_;
  Gtk::Scrollbar scrollbar_;
};

}  // namespace common::ui
