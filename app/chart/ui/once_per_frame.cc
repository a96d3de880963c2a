/*
 * Folds requests into one tick callback, whose id also marks a request as waiting and lets the
 * destructor remove it.
 */
#include "chart/ui/once_per_frame.h"

namespace chart::ui {

OncePerFrame::OncePerFrame(Gtk::Widget& widget, std::function<void()> step)
    : widget_(widget), step_(std::move(step)) {}

OncePerFrame::~OncePerFrame() {
  if (tickId_) gtk_widget_remove_tick_callback(GTK_WIDGET(widget_.gobj()), tickId_);
}

void OncePerFrame::request() {
  if (tickId_) return;
  tickId_ = gtk_widget_add_tick_callback(
      GTK_WIDGET(widget_.gobj()),
      [](GtkWidget*, GdkFrameClock*, gpointer data) -> gboolean {
        auto* self = static_cast<OncePerFrame*>(data);
        // Cleared before the step, so a request made inside it books another tick.
        self->tickId_ = 0;
        self->step_();
        return G_SOURCE_REMOVE;
      },
      this, nullptr);
}

}  // namespace chart::ui
