#pragma once
// The Market Brief's shared looks: its small muted section titles (upper-cased, semi-bold,
// letter spacing 0.8) and its up, down and muted colours.

#include <string>

#include <gtkmm.h>

#include "analytics/confirmation/brief/brief_breadth.h"

namespace confirmation::ui {

Gtk::Label* briefSectionTitle(const std::string& text);
// A CSS colour: the member's up or down colour (green and red by default), or the muted text.
std::string briefToneCss(BriefTone tone);

}  // namespace confirmation::ui
