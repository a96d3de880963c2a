/*
 * Watches the focus moving among a scroller's children and, once the main loop is idle, shifts the
 * adjustments so the focused control stands clear of the edges.
 */
#include "common/ui/controls/focus_margin.h"

#include <memory>

namespace common::ui {
namespace {

void scrollFocusClear(Gtk::ScrolledWindow& scroller) {
  auto* content = scroller.get_child();
  if (auto* viewport = dynamic_cast<Gtk::Viewport*>(content)) content = viewport->get_child();
  auto* window = dynamic_cast<Gtk::Window*>(scroller.get_toplevel());
  auto* focus = window ? window->get_focus() : nullptr;
  // The content itself holding the focus (a grid) shows its own focus inside it.
  if (!content || !focus || focus == content || !focus->get_mapped() ||
      !focus->is_ancestor(*content))
    return;
  // Coordinates are taken relative to the content, not the viewport, so they match the
  // adjustments' values.
  int x = 0, y = 0;
  if (!focus->translate_coordinates(*content, 0, 0, x, y)) return;
  // A control at 100 with size 30 asks for 88 to 142 in view; a range already in view moves
  // nothing.
  const auto clamp = [](const Glib::RefPtr<Gtk::Adjustment>& along, int from, int size) {
    if (!along || size + 2 * kFocusMargin > along->get_page_size()) return;
    along->clamp_page(from - kFocusMargin, from + size + kFocusMargin);
  };
  clamp(scroller.get_vadjustment(), y, focus->get_allocated_height());
  clamp(scroller.get_hadjustment(), x, focus->get_allocated_width());
}

}  // namespace

void keepFocusClear(Gtk::ScrolledWindow& scroller) {
  auto* container = dynamic_cast<Gtk::Container*>(scroller.get_child());
  if (!container) return;
  // Shared by the handler's runs, so a new focus change cancels the scroll still waiting.
  // track_obj drops both slots when the scroller is destroyed.
  auto scrolling = std::make_shared<sigc::connection>();
  container->signal_set_focus_child().connect(sigc::track_obj(
      [&scroller, scrolling](Gtk::Widget* child) {
        scrolling->disconnect();
        // On the next turn: a control just made has no place yet.
        if (child)
          *scrolling = Glib::signal_idle().connect(sigc::track_obj(
              [&scroller] {
                scrollFocusClear(scroller);
                return false;
              },
              scroller));
      },
      scroller));
}

}  // namespace common::ui
