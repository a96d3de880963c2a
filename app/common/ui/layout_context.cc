#include "common/ui/layout_context.h"

#include <string>

#include "common/layout_rules.h"

namespace common::ui {
namespace {

Gtk::Widget* findNamed(Gtk::Widget& widget, std::string_view name) {
  if (widget.get_name() == Glib::ustring(std::string(name))) return &widget;
  auto* container = dynamic_cast<Gtk::Container*>(&widget);
  if (!container) return nullptr;
  for (auto* child : container->get_children()) {
    if (auto* found = findNamed(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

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
  auto* widget = findNamed(root, key);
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
