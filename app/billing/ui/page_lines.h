#pragma once
// The lines and cards the billing pages are made of: server texts shown as plain text (never
// markup), wrapped and left-aligned.

#include <string>

#include <gtkmm.h>

namespace billing::ui {

Gtk::Label* textLine(const std::string& name, const std::string& text);
Gtk::Label* heading(const std::string& name, const std::string& text);
// A framed column packed at the end of `into`, for one card's lines.
Gtk::Box* card(Gtk::Box& into, const std::string& name);

}  // namespace billing::ui
