/*
 * Turns pointer, wheel and key input into a horizontal zoom and pan, then hands both to the
 * owner's paint function. After construction, every change passes through apply, which clamps it,
 * stores it, queues a repaint and tells the owner. Zoom and pan are read back from the stored
 * matrix, so there is no second copy to keep in step.
 */
#include "common/ui/charts/touchable_line_chart.h"

#include <algorithm>
#include <cmath>

namespace common::ui {

// The starting transform is stored as given, without clamping or a call to the owner.
TouchableLineChart::TouchableLineChart(Settings settings, const common::Matrix4& transform)
    : settings_(std::move(settings)), transform_(transform) {
  set_name(settings_.key);
  set_can_focus(true);
  add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK |
             Gdk::SCROLL_MASK | Gdk::SMOOTH_SCROLL_MASK | Gdk::KEY_PRESS_MASK |
             Gdk::LEAVE_NOTIFY_MASK);
}

double TouchableLineChart::zoom() const {
  // The length of the matrix's first column is the scale; anything below 1 reads as 1.
  return std::max(1.0, std::hypot(transform_[0], transform_[1], transform_[2]));
}

double TouchableLineChart::plotWidth() const {
  // Never below 1, even when the reserves take up the whole widget.
  return std::max(1.0, get_allocated_width() - settings_.leftReserve - settings_.rightReserve);
}

void TouchableLineChart::apply(double zoom, double panX) {
  // Non-finite input is replaced first, since clamp would let a NaN through.
  zoom = std::clamp(std::isfinite(zoom) ? zoom : 1.0, 1.0, std::max(1.0, settings_.maxZoom));
  // At zoom 3 a 200-pixel plot is 600 wide, so the pan runs from -400 to 0 and the plot area stays
  // covered.
  const double lowest = -plotWidth() * (zoom - 1);
  panX = std::clamp(std::isfinite(panX) ? panX : 0.0, lowest, 0.0);
  common::Matrix4 next = common::kIdentity4;
  next[0] = next[5] = next[10] = zoom;
  next[12] = panX;
  // An unchanged transform is not reported, so an owner that sets the same transform again from
  // its callback does not loop.
  if (next == transform_) return;
  transform_ = next;
  queue_draw();
  if (settings_.onTransformChanged) settings_.onTransformChanged(transform_);
}

void TouchableLineChart::setTransform(const common::Matrix4& transform) {
  const double z = std::hypot(transform[0], transform[1], transform[2]);
  apply(z, transform[12]);
  // Repaints even when apply found the transform unchanged.
  queue_draw();
}

void TouchableLineChart::setMaxZoom(double zoom) {
  settings_.maxZoom = zoom;
  // Applies the new limit at once: a current zoom above it is reduced and the pan clamped to
  // match.
  apply(this->zoom(), panX());
}

void TouchableLineChart::panBy(double dx) { apply(zoom(), panX() + dx); }

void TouchableLineChart::zoomBy(double factor, double focusX) {
  const double before = zoom();
  // Clamped before the pan is worked out; otherwise the chart would slide sideways at the zoom
  // limit.
  const double after = std::clamp(before * factor, 1.0, std::max(1.0, settings_.maxZoom));
  const double x = focusX - settings_.leftReserve;
  // The point under the focus stays where it is.
  apply(after, x - (x - panX()) * after / before);
}

bool TouchableLineChart::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  if (settings_.paint)
    settings_.paint(cr, get_allocated_width(), get_allocated_height(), zoom(), panX());
  if (has_focus()) {
    auto style = get_style_context();
    style->render_focus(cr, 0, 0, get_allocated_width(), get_allocated_height());
  }
  return true;
}

bool TouchableLineChart::on_button_press_event(GdkEventButton* event) {
  grab_focus();
  if (event->button == 1) {
    dragging_ = true;
    lastX_ = event->x;
  }
  return false;  // the owner's pointer listener hears it too
}

bool TouchableLineChart::on_button_release_event(GdkEventButton* event) {
  if (event->button == 1) dragging_ = false;
  return false;
}

bool TouchableLineChart::on_motion_notify_event(GdkEventMotion* event) {
  // The button state is checked too, so a release that never arrived does not leave the chart
  // following the pointer.
  if (dragging_ && (event->state & GDK_BUTTON1_MASK)) {
    panBy(event->x - lastX_);
    lastX_ = event->x;
  }
  return false;
}

bool TouchableLineChart::on_scroll_event(GdkEventScroll* event) {
  double dx = 0, dy = 0;
  if (event->direction == GDK_SCROLL_SMOOTH) {
    gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(event), &dx, &dy);
    auto* device = gdk_event_get_source_device(reinterpret_cast<GdkEvent*>(event));
    const bool trackpad = device && gdk_device_get_source(device) == GDK_SOURCE_TOUCHPAD;
    // A trackpad pans; a wheel's smooth steps zoom.
    if (trackpad && !(event->state & GDK_CONTROL_MASK)) {
      panBy(-dx * 20);
      // A purely vertical trackpad scroll stays unhandled, so a surrounding scroller can use it.
      return dx != 0;
    }
  } else {
    dy = event->direction == GDK_SCROLL_UP ? -1 : event->direction == GDK_SCROLL_DOWN ? 1 : 0;
    dx = event->direction == GDK_SCROLL_LEFT ? -1 : event->direction == GDK_SCROLL_RIGHT ? 1 : 0;
  }
  if (dx != 0 && dy == 0) {
    panBy(-dx * 20);
    return true;
  }
  if (dy == 0) return false;
  // One step up multiplies the zoom by 1.2 and one step down divides by it, so opposite steps
  // cancel out within the limits.
  zoomBy(std::pow(1.2, -dy), event->x);
  return true;
}

bool TouchableLineChart::on_key_press_event(GdkEventKey* event) {
  switch (event->keyval) {
    case GDK_KEY_Left:
      // A larger pan shows the older end, so Left moves a tenth of the plot width back in time.
      panBy(plotWidth() / 10);
      return true;
    case GDK_KEY_Right:
      panBy(-plotWidth() / 10);
      return true;
    case GDK_KEY_plus:
    case GDK_KEY_equal:
    case GDK_KEY_KP_Add:
      // Zooms about the middle of the plot; 1.25 and 0.8 are reciprocals, so plus then minus
      // restores the zoom unless a limit intervened.
      zoomBy(1.25, settings_.leftReserve + plotWidth() / 2);
      return true;
    case GDK_KEY_minus:
    case GDK_KEY_KP_Subtract:
      zoomBy(0.8, settings_.leftReserve + plotWidth() / 2);
      return true;
    default:
      return Gtk::DrawingArea::on_key_press_event(event);
  }
}

}  // namespace common::ui
