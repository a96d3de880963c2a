/*
 * Connects a drawing area, a scroll adjustment and the chart painter. The plot keeps its own
 * width, and the adjustment's value is the plot x at the view's left edge: it is added to turn a
 * pointer position into a plot position and subtracted to go back. Geometry is worked out afresh
 * from the model and the canvas size, so drawing, hit tests and tooltips agree. Pointer and
 * keyboard both select through focusBar, which scrolls, repaints and updates the accessible
 * description.
 */
#include "common/ui/charts/bar_chart_view.h"

#include <algorithm>
#include <cmath>

namespace common::ui {

BarChartView::BarChartView()
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0),
      scroll_(Gtk::Adjustment::create(0, 0, 1, 24, 240, 1)),
      scrollbar_(scroll_, Gtk::ORIENTATION_HORIZONTAL) {
  canvas_.set_can_focus(true);
  canvas_.set_has_tooltip(true);
  canvas_.set_vexpand(true);
  canvas_.add_events(Gdk::SCROLL_MASK | Gdk::SMOOTH_SCROLL_MASK | Gdk::BUTTON_PRESS_MASK |
                     Gdk::KEY_PRESS_MASK);
  // Connected ahead of the default handler, so returning true from draw ends the emission.
  canvas_.signal_draw().connect(sigc::mem_fun(*this, &BarChartView::draw), false);
  canvas_.signal_query_tooltip().connect(sigc::mem_fun(*this, &BarChartView::queryTooltip));
  canvas_.signal_key_press_event().connect(sigc::mem_fun(*this, &BarChartView::keyPress), false);
  canvas_.signal_size_allocate().connect([this](Gtk::Allocation&) { followWidth(); });
  canvas_.signal_scroll_event().connect([this](GdkEventScroll* event) {
    double dx = 0, dy = 0;
    if (event->direction == GDK_SCROLL_SMOOTH) {
      gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(event), &dx, &dy);
    } else {
      dy = event->direction == GDK_SCROLL_DOWN || event->direction == GDK_SCROLL_RIGHT ? 1 : -1;
    }
    // With nothing to scroll the event is left unhandled, so an enclosing scroller can take it.
    if (scroll_->get_upper() - scroll_->get_page_size() <= 0) return false;
    // Both axes are added, so an ordinary vertical wheel also moves the chart sideways. The
    // adjustment clamps the value.
    scroll_->set_value(scroll_->get_value() + (dx + dy) * 48);
    return true;
  });
  canvas_.signal_button_press_event().connect([this](GdkEventButton* event) {
    // Focus comes first: the focus-in handler may select bar 0, and the bar under the pointer must
    // then replace it.
    canvas_.grab_focus();
    if (auto bar = barAtView(event->x, event->y)) focusBar(*bar);
    return false;
  });
  canvas_.signal_focus_in_event().connect([this](GdkEventFocus*) {
    if (!focused_ && !model_.bars.empty()) focused_ = 0;
    describeFocus();
    canvas_.queue_draw();
    return false;
  });
  // Only the ring disappears; the selected bar is remembered for when focus returns.
  canvas_.signal_focus_out_event().connect([this](GdkEventFocus*) {
    canvas_.queue_draw();
    return false;
  });
  scroll_->signal_value_changed().connect([this] { canvas_.queue_draw(); });
  pack_start(canvas_, Gtk::PACK_EXPAND_WIDGET);
  pack_start(scrollbar_, Gtk::PACK_SHRINK);
  // Keeps a show_all on a parent from revealing the scroll bar, whose visibility followWidth
  // decides.
  scrollbar_.set_no_show_all(true);
}

void BarChartView::setChart(paint::BarChartModel model, std::vector<std::string> tooltips,
                            double minimumPlotWidth) {
  model_ = std::move(model);
  tooltips_ = std::move(tooltips);
  minimumPlotWidth_ = minimumPlotWidth;
  // A selection beyond the new last bar is dropped before anything looks up its tooltip or
  // rectangle.
  if (focused_ && *focused_ >= model_.bars.size()) focused_.reset();
  followWidth();
  describeFocus();
  canvas_.queue_draw();
}

double BarChartView::plotWidth() const {
  return std::max(minimumPlotWidth_, static_cast<double>(canvas_.get_allocated_width()));
}

void BarChartView::followWidth() {
  const double view = canvas_.get_allocated_width();
  const double plot = plotWidth();
  // With a 1000-pixel plot in a 400-pixel view, the value is held to 0..600, the page step is 360
  // and the page size 400. A view that grows pulls the value back within range.
  scroll_->configure(std::clamp(scroll_->get_value(), 0.0, std::max(0.0, plot - view)), 0, plot, 24,
                     std::max(1.0, view * 0.9), std::max(1.0, view));
  const bool wide = plot > view + 0.5;
  // The idle call is tracked against this object, so it is dropped if the view is destroyed first.
  if (wide != scrollbar_.get_visible()) {
    // After this allocation: the bar takes height from the canvas.
    Glib::signal_idle().connect_once(
        sigc::track_obj([this, wide] { scrollbar_.set_visible(wide); }, *this));
  }
}

paint::BarChartGeometry BarChartView::geometry() const {
  return paint::barChartGeometry(model_, plotWidth(), canvas_.get_allocated_height());
}

std::optional<std::size_t> BarChartView::barAtView(double x, double y) const {
  return paint::barAt(model_, geometry(), x + scroll_->get_value(), y);
}

std::string BarChartView::tooltipOf(std::size_t bar) const {
  return bar < tooltips_.size() ? tooltips_[bar] : std::string();
}

bool BarChartView::draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  const std::optional<std::size_t> ring = canvas_.has_focus() ? focused_ : std::nullopt;
  paint::paintBarChart(cr->cobj(), model_, geometry(), scroll_->get_value(),
                       canvas_.get_allocated_width(), ring);
  return true;
}

bool BarChartView::queryTooltip(int x, int y, bool keyboard,
                                const Glib::RefPtr<Gtk::Tooltip>& tip) {
  // A keyboard query has no meaningful pointer position, so it uses the selected bar.
  const auto bar = keyboard ? focused_ : barAtView(x, y);
  if (!bar || tooltipOf(*bar).empty()) return false;
  const auto box = paint::barRect(model_, geometry(), *bar);
  const double left = box.x - scroll_->get_value();
  // Plain text: symbols and trends come from the server.
  tip->set_text(tooltipOf(*bar));
  // The area is in canvas coordinates, rounded and at least one pixel each way. GTK asks again
  // once the pointer leaves it, which lets the text change from bar to bar.
  tip->set_tip_area(Gdk::Rectangle(static_cast<int>(std::floor(left)),
                                   static_cast<int>(std::floor(box.y)),
                                   std::max(1, static_cast<int>(std::ceil(box.width))),
                                   std::max(1, static_cast<int>(std::ceil(box.height)))));
  return true;
}

void BarChartView::focusBar(std::size_t bar) {
  if (bar >= model_.bars.size()) return;
  focused_ = bar;
  const auto box = paint::barRect(model_, geometry(), bar);
  const double view = canvas_.get_allocated_width();
  const auto slot = geometry().slot;
  // Brings the bar's whole slot into view, not just its rectangle: with a 400-pixel view at 0, a
  // slot from 432 to 480 scrolls to 80.
  const double from = box.x + box.width / 2 - slot / 2, to = from + slot;
  if (from < scroll_->get_value()) scroll_->set_value(from);
  if (to > scroll_->get_value() + view) scroll_->set_value(to - view);
  describeFocus();
  canvas_.queue_draw();
  // Makes a tooltip already on screen follow the new selection.
  canvas_.trigger_tooltip_query();
}

bool BarChartView::keyPress(GdkEventKey* event) {
  if (model_.bars.empty()) return false;
  const std::size_t last = model_.bars.size() - 1;
  const std::size_t at = focused_.value_or(0);
  switch (event->keyval) {
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
      focusBar(at == 0 ? 0 : at - 1);
      return true;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
      // With no selection yet, Right starts at the first bar instead of skipping to the second.
      focusBar(focused_ ? std::min(last, at + 1) : 0);
      return true;
    case GDK_KEY_Home:
      focusBar(0);
      return true;
    case GDK_KEY_End:
      focusBar(last);
      return true;
    default:
      return false;
  }
}

void BarChartView::describeFocus() {
  // Without a selection the description is cleared, so no text from an earlier bar remains.
  if (auto accessible = canvas_.get_accessible())
    accessible->set_description(focused_ ? tooltipOf(*focused_) : std::string());
}

}  // namespace common::ui
