#include "common/ui/shell/layout_context.h"

#include <string>

#include "common/layout_rules.h"

namespace common::ui {

Gtk::Widget* findNamedWidget(Gtk::Widget& root, std::string_view key) {
  if (root.get_name() == Glib::ustring(std::string(key))) return &root;
  auto* container = dynamic_cast<Gtk::Container*>(&root);
  if (!container) return nullptr;
  for (auto* child : container->get_children()) {
    if (auto* found = findNamedWidget(*child, key)) return found;
  }
  return nullptr;
}

std::string focusedWidgetName(Gtk::Widget& root) {
  auto* window = dynamic_cast<Gtk::Window*>(root.get_toplevel());
  if (!window) return {};
  for (auto* widget = window->get_focus(); widget && widget != &root;
       widget = widget->get_parent()) {
    const std::string name = widget->get_name();
    if (name.empty() || name.starts_with("Gtk") || name.starts_with("gtkmm")) continue;
    return widget->is_ancestor(root) ? name : std::string();
  }
  return {};
}

void giveFocusBackByName(Gtk::Widget& root, std::string name) {
  if (name.empty()) return;
  Glib::signal_idle().connect_once(sigc::track_obj(
      [&root, name] {
        if (auto* again = findNamedWidget(root, name);
            again && again->get_can_focus() && again->is_visible())
          again->grab_focus();
      },
      root));
}

std::optional<double> windowWidthOf(const Gtk::Widget& widget) {
  const auto* top = dynamic_cast<const Gtk::Window*>(widget.get_toplevel());
  if (!top || !top->get_realized()) return std::nullopt;
  // The allocation is in logical pixels already (the scale factor is applied below GTK).
  return top->get_allocated_width();
}

bool isNarrowLayout(const Gtk::Widget& widget) {
  const auto width = windowWidthOf(widget);
  return width && isNarrowWidth(*width);
}

double scaledFontSize(const Gtk::Widget& widget, double size) {
  return common::scaledFontSize(isNarrowLayout(widget), size);
}

double scaledDimension(const Gtk::Widget& widget, double length) {
  return common::scaledDimension(isNarrowLayout(widget), length);
}

std::optional<int> elementWidth(Gtk::Widget& root, std::string_view key) {
  auto* widget = findNamedWidget(root, key);
  // A mapped widget has been laid out at least once.
  if (!widget || !widget->get_mapped()) return std::nullopt;
  return widget->get_allocated_width();
}

std::pair<bool, bool> activeFlagsOf(const Gtk::Widget& widget) {
  const auto* top = widget.get_toplevel();
  if (!top || !top->get_is_toplevel()) return {true, false};
  return {widget.get_is_drawable(), false};
}

}  // namespace common::ui
