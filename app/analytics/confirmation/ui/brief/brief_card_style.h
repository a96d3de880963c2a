#pragma once
// The Market Brief card's pieces shared by its panels: the raised panel, a wrapped plain label,
// a toned markup span around escaped text and the primary chip.

#include <string>

#include <gtkmm.h>

#include "analytics/confirmation/brief/brief_breadth.h"

namespace confirmation::ui {

// A raised panel (managed, the Brief's panel look): a vertical box named `key`, also `column`.
Gtk::Box* briefPanel(const std::string& key, Gtk::Box*& column, int spacing = 0);
// A wrapped plain label (managed, briefLabel), dim when asked.
Gtk::Label* briefText(const std::string& text, const std::string& key = {}, bool dim = false);
// Pango markup of `text` (escaped) in a tone; `weight` a CSS weight or 0 for none.
std::string briefToneMarkup(const std::string& text, BriefTone tone, int weight = 0);
// A small rounded count or word chip (managed) in the primary colour.
Gtk::Widget* briefPrimaryChip(const std::string& text, const std::string& key);

}  // namespace confirmation::ui
