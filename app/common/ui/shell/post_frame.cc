#include "common/ui/shell/post_frame.h"

namespace common::ui {
namespace {

// One queued piece of work, freed with its handler (after the paint, or with the clock); its
// slot is tracked, so it is dropped when the anchor dies.
struct PendingWork {
  sigc::slot<void()> work;
  gulong handler = 0;
};

sigc::slot<void()> trackedSlot(Gtk::Widget& anchor, std::function<void()> work) {
  return sigc::track_obj([work = std::move(work)] { work(); }, anchor);
}

}  // namespace

void runAfterFrame(Gtk::Widget& anchor, std::function<void()> work) {
  GdkFrameClock* clock = anchor.get_mapped() ? gtk_widget_get_frame_clock(anchor.gobj()) : nullptr;
  if (!clock) {
    Glib::signal_idle().connect_once(trackedSlot(anchor, std::move(work)));
    return;
  }
  auto* pending = new PendingWork{trackedSlot(anchor, std::move(work)), 0};
  pending->handler = g_signal_connect_data(
      clock, "after-paint", G_CALLBACK(+[](GdkFrameClock* source, gpointer data) {
        auto* self = static_cast<PendingWork*>(data);
        // Run outside the frame clock's emission, and only while the anchor lives.
        Glib::signal_idle().connect_once(self->work);
        g_signal_handler_disconnect(source, self->handler);  // frees `self`
      }),
      pending, [](gpointer data, GClosure*) { delete static_cast<PendingWork*>(data); },
      GConnectFlags(0));
  gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
}

}  // namespace common::ui
