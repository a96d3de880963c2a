#pragma once
// A paragraph of a company information page: plain text (a server's value is never read as
// markup), left-aligned, wrapped at a readable width.

#include <string>

#include <gtkmm.h>

namespace company::ui {

Gtk::Label* paragraph(const std::string& name, const std::string& text);

}  // namespace company::ui
