/*
 * Builds a named label that wraps near 70 characters and, being managed, is freed with its
 * container.
 */
#include "company/ui/paragraph.h"

namespace company::ui {

Gtk::Label* paragraph(const std::string& name, const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_name(name);
  label->set_xalign(0);
  label->set_line_wrap(true);
  label->set_max_width_chars(70);
  return label;
}

}  // namespace company::ui
