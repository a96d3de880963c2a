#include "common/ui/shell/focus_in_view.h"

#include <algorithm>

namespace common::ui {
namespace {

void scrollFocusIntoView(Gtk::Container& content, Gtk::ScrolledWindow& scroll) {
  auto* window = dynamic_cast<Gtk::Window*>(scroll.get_toplevel());
  auto* focus = window ? window->get_focus() : nullptr;
  if (!focus || !focus->is_ancestor(content) || !focus->get_mapped()) return;
  // Where the focus is drawn inside the visible part.
  int x = 0, y = 0;
  if (!gtk_widget_translate_coordinates(focus->gobj(), GTK_WIDGET(scroll.gobj()), 0, 0, &x, &y))
    return;
  auto adjustment = scroll.get_vadjustment();
  const double page = adjustment->get_page_size();
  const double top = adjustment->get_value();
  double value = top;
  if (y + focus->get_allocated_height() > page) value += y + focus->get_allocated_height() - page;
  if (y < 0) value += y;
  value = std::clamp(value, adjustment->get_lower(),
                     std::max(adjustment->get_lower(), adjustment->get_upper() - page));
  if (value != top) adjustment->set_value(value);
}

}  // namespace

void followFocus(Gtk::Container& content, Gtk::ScrolledWindow& scroll) {
  content.set_focus_vadjustment(scroll.get_vadjustment());
  // The page size changes during the scrolled window's allocation: scroll on the next turn,
  // once the rows have their places.
  scroll.get_vadjustment()->signal_changed().connect(sigc::track_obj(
      [&content, &scroll] {
        Glib::signal_idle().connect_once(sigc::track_obj(
            [&content, &scroll] { scrollFocusIntoView(content, scroll); }, content, scroll));
      },
      content, scroll));
}

}  // namespace common::ui
