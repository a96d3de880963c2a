/*
 * Turns sideways wheel turns, Shift with an upright wheel and first-button drags into changes of a
 * scrolled window's horizontal adjustment. scrollSideways() connects the handlers, and both kinds
 * of input end in scrollSidewaysBy(), which keeps the offset between 0 and sidewaysScrollEnd(). A
 * drag remembers the offset it began at, so its updates are worked out from that fixed point.
 */
#include "chart/ui/sideways_scroll.h"

#include <algorithm>
#include <utility>

namespace chart::ui {

namespace {

struct SidewaysDrag {
  Glib::RefPtr<Gtk::GestureDrag> gesture;
  double start = 0;
};

}  // namespace

// A view 600 wide moves 100 a notch; one 240 wide would move 40 and is raised to 48.
double sidewaysWheelStep(double visibleWidth) {
  // About a sixth of the visible part a notch, never less than a few figures.
  return std::max(48.0, visibleWidth / 6.0);
}

double sidewaysWheelTurn(const GdkEventScroll& event) {
  double dx = 0, dy = 0;
  if (event.direction == GDK_SCROLL_SMOOTH) {
    dx = event.delta_x, dy = event.delta_y;
  } else {
    dx = event.direction == GDK_SCROLL_LEFT ? -1 : event.direction == GDK_SCROLL_RIGHT ? 1 : 0;
    dy = event.direction == GDK_SCROLL_UP ? -1 : event.direction == GDK_SCROLL_DOWN ? 1 : 0;
  }
  // The swap goes both ways: with Shift held, a sideways turn becomes upright and yields 0.
  if ((event.state & GDK_SHIFT_MASK) != 0) std::swap(dx, dy);
  return dx;
}

double sidewaysScrollEnd(const Gtk::ScrolledWindow& window) {
  const auto adjustment = const_cast<Gtk::ScrolledWindow&>(window).get_hadjustment();
  // The floor of 0 keeps the clamp in scrollSidewaysBy() valid, as its upper bound must not lie
  // below its lower one.
  return std::max(0.0, adjustment->get_upper() - adjustment->get_page_size());
}

void scrollSidewaysBy(Gtk::ScrolledWindow& window, double dx) {
  const auto adjustment = window.get_hadjustment();
  adjustment->set_value(std::clamp(adjustment->get_value() + dx, 0.0, sidewaysScrollEnd(window)));
}

void scrollSideways(Gtk::ScrolledWindow& window) {
  window.add_events(Gdk::SCROLL_MASK | Gdk::SMOOTH_SCROLL_MASK | Gdk::BUTTON_PRESS_MASK |
                    Gdk::BUTTON_MOTION_MASK);
  window.signal_scroll_event().connect(
      [&window](GdkEventScroll* event) {
        const double dx = sidewaysWheelTurn(*event);
        if (dx == 0) return false;  // upright: the page's
        scrollSidewaysBy(window, dx * sidewaysWheelStep(window.get_allocated_width()));
        return true;
      },
      false);
  // The gesture belongs to whoever made it: the window keeps it.
  auto* drag = new SidewaysDrag{Gtk::GestureDrag::create(window)};
  drag->gesture->set_button(GDK_BUTTON_PRIMARY);
  drag->gesture->signal_drag_begin().connect(
      [&window, drag](double, double) { drag->start = window.get_hadjustment()->get_value(); });
  drag->gesture->signal_drag_update().connect([&window, drag](double dx, double) {
    // The gesture reports the whole distance since its start, so the present offset is taken off:
    // start 100, dx 30 and an offset of 90 give -20, which lands on 70.
    scrollSidewaysBy(window, drag->start - dx - window.get_hadjustment()->get_value());
  });
  g_object_set_data_full(G_OBJECT(window.gobj()), "chart-sideways-drag", drag,
                         [](gpointer data) { delete static_cast<SidewaysDrag*>(data); });
}

}  // namespace chart::ui
