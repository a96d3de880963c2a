/*
 * Builds the wrapped labels, headings and framed cards out of managed widgets, so whichever
 * container takes one also owns it and frees it.
 */
#include "billing/ui/page_lines.h"

namespace billing::ui {

Gtk::Label* textLine(const std::string& name, const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_name(name);
  label->set_line_wrap(true);
  label->set_xalign(0);
  return label;
}

Gtk::Label* heading(const std::string& name, const std::string& text) {
  auto* label = textLine(name, text);
  label->get_style_context()->add_class("title-4");
  return label;
}

// Returns the inner column, not the frame; a caller that needs the frame reaches it through
// get_parent().
Gtk::Box* card(Gtk::Box& into, const std::string& name) {
  auto* frame = Gtk::make_managed<Gtk::Frame>();
  frame->set_name(name);
  auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 8);
  column->set_border_width(12);
  frame->add(*column);
  into.pack_start(*frame, Gtk::PACK_SHRINK);
  return column;
}

}  // namespace billing::ui
