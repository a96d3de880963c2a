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
// The warning colour (orange unless the member set one) as CSS.
std::string briefWarningCss();
// A plain label (never markup: it may hold a server's text), left-aligned, with extra CSS
// declarations such as "font-weight: 600;".
Gtk::Label* briefLabel(const std::string& text, const std::string& css = {});

}  // namespace confirmation::ui
