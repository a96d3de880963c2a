/*
 * Pointer moves and presses go through track(), which turns the x position into a value's index
 * and hands it to the owner's hover callback. The strip does not highlight anything by itself: the
 * owner answers with setHighlighted(), which queues a redraw, and on_draw() gives the values,
 * colours and index to the painter.
 */
#include "analytics/trend/ui/coins/trend_sparkline.h"

#include "analytics/trend/coins/trend_coin_card.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"

namespace trend::ui {

TrendSparkline::TrendSparkline(std::string symbol, std::vector<double> values, bool narrow,
                               Handlers handlers)
    : symbol_(std::move(symbol)), values_(std::move(values)), handlers_(std::move(handlers)) {
  set_name("trend-sparkline:" + symbol_);
  // Found by its coin; the pointer reads it.
  get_accessible()->set_name(symbol_);
  set_size_request(-1, narrow ? 26 : 32);
  set_hexpand(true);
  // A drawing area does not receive pointer events unless it asks for them; without this mask the
  // handlers below would stay silent.
  add_events(Gdk::POINTER_MOTION_MASK | Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK |
             Gdk::LEAVE_NOTIFY_MASK);
}

void TrendSparkline::setHighlighted(std::optional<std::size_t> index) {
  // Many pointer moves land on the same moment, and those cost no redraw.
  if (index == highlighted_) return;
  highlighted_ = index;
  queue_draw();
}

bool TrendSparkline::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  // Colours are looked up at each draw, so a changed colour set shows with the next repaint.
  const auto colours = common::ui::colorSetOf(*this);
  paint::SparklineColours shown{
      .rising = common::upColor(colours, 0xFF4CAF50, 0xFFFF5252),
      .falling = common::downColor(colours, 0xFF4CAF50, 0xFFFF5252),
      .centre = common::ui::namedColourOf(*this, "vantyr_outline", 0xFF757575),
      .marker = common::ui::namedColourOf(*this, "vantyr_primary", 0xFF2196F3)};
  paint::paintTrendSparkline(cr->cobj(), get_allocated_width(), get_allocated_height(), values_,
                             shown, highlighted_);
  return true;
}

void TrendSparkline::track(double x, double y) {
  // Without an index nothing is reported, and the last highlight stays until a clear. The width is
  // the allocated one, the same that on_draw() paints with.
  const auto index = sparklineHoverIndex(x, get_allocated_width(), values_.size());
  if (index && handlers_.hover) handlers_.hover(*this, *index, x, y);
}

bool TrendSparkline::on_motion_notify_event(GdkEventMotion* event) {
  track(event->x, event->y);
  // False lets the event travel on to the parent widgets; the other pointer handlers return it for
  // the same reason.
  return false;
}

bool TrendSparkline::on_button_press_event(GdkEventButton* event) {
  track(event->x, event->y);
  return false;
}

bool TrendSparkline::on_button_release_event(GdkEventButton*) {
  if (handlers_.clear) handlers_.clear();
  return false;
}

bool TrendSparkline::on_leave_notify_event(GdkEventCrossing* event) {
  // A press holds the pointer: the drag goes on outside until it ends.
  if (event->mode == GDK_CROSSING_NORMAL && handlers_.clear) handlers_.clear();
  return false;
}

}  // namespace trend::ui
