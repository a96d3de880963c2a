/*
 * Translates GTK pointer events into the pointer kinds and button bits that SignalInsightsLoad
 * takes, and reports a drag to it as begin, track and end. The press and motion handlers share the
 * last pointer position, from which each motion's horizontal step is worked out.
 */
#include "analytics/scanner/ui/insights/older_history_pull.h"

#include <memory>

namespace scanner::ui {

chart::PointerKind pointerKindOf(GdkEvent* event) {
  auto* device = gdk_event_get_source_device(event);
  // An event without a source device counts as a mouse.
  switch (device ? gdk_device_get_source(device) : GDK_SOURCE_MOUSE) {
    case GDK_SOURCE_TOUCHSCREEN:
      return chart::PointerKind::Touch;
    case GDK_SOURCE_PEN:
      return chart::PointerKind::Stylus;
    case GDK_SOURCE_ERASER:
      return chart::PointerKind::InvertedStylus;
    case GDK_SOURCE_TOUCHPAD:
      return chart::PointerKind::Trackpad;
    default:
      return chart::PointerKind::Mouse;
  }
}

// For example, a state with GDK_BUTTON1_MASK and pressed 3 gives chart::kPrimaryButton | 2. Other
// buttons, such as the middle one, add nothing.
int pointerButtons(unsigned state, int pressed) {
  int buttons = (state & GDK_BUTTON1_MASK) ? chart::kPrimaryButton : 0;
  if (state & GDK_BUTTON3_MASK) buttons |= 2;
  if (pressed == 1) buttons |= chart::kPrimaryButton;
  if (pressed == 3) buttons |= 2;
  return buttons;
}

// The load is held by reference and must outlive the widget's handlers. The target is asked for at
// each press, not once here.
void listenForOlderHistoryPull(Gtk::Widget& widget, SignalInsightsLoad& load,
                               std::function<std::string()> target) {
  widget.add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK);
  auto lastX = std::make_shared<double>(0);
  widget.signal_button_press_event().connect(
      [&load, target, lastX](GdkEventButton* event) {
        *lastX = event->x_root;
        load.beginOlderHistoryPull(0, pointerKindOf(reinterpret_cast<GdkEvent*>(event)),
                                   pointerButtons(0, static_cast<int>(event->button)), target());
        // False lets the event go on to the widget's other handlers.
        return false;
      },
      false);
  widget.signal_motion_notify_event().connect(
      [&load, lastX](GdkEventMotion* event) {
        // Root coordinates keep the step right when the widget itself scrolls under the pointer.
        const double dx = event->x_root - *lastX;
        *lastX = event->x_root;
        load.trackOlderHistoryPull(0, pointerKindOf(reinterpret_cast<GdkEvent*>(event)),
                                   pointerButtons(event->state, 0), dx);
        return false;
      },
      false);
  widget.signal_button_release_event().connect(
      [&load](GdkEventButton*) {
        load.endOlderHistoryPull(0);
        return false;
      },
      false);
}

}  // namespace scanner::ui
