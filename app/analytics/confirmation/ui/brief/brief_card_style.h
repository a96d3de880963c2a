#pragma once
// The Market Brief card's pieces shared by its panels: the elevated panel frame and a plain
// text label that never reads markup.

#include <string>

#include <gtkmm.h>

#include "analytics/confirmation/brief/brief_breadth.h"

namespace confirmation::ui {

// An elevated panel (managed) named `key` around a vertical box with the given spacing.
Gtk::Frame* briefPanel(const std::string& key, Gtk::Box*& column, int spacing = 0);
// A wrapped start-aligned label (managed) of plain text, dim when asked.
Gtk::Label* briefText(const std::string& text, const std::string& key = {}, bool dim = false);
// Pango markup of `text` (escaped) in a tone; `weight` a CSS weight or 0 for none.
std::string briefToneMarkup(const std::string& text, BriefTone tone, int weight = 0);
// A small rounded count or word chip (managed) in the primary colour.
Gtk::Widget* briefPrimaryChip(const std::string& text, const std::string& key);

}  // namespace confirmation::ui
