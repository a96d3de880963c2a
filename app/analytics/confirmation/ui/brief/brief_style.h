#pragma once
// The Market Brief's shared looks: its small muted section titles (upper-cased, semi-bold,
// letter spacing 0.8) and its up, down and muted colours.

#include <initializer_list>
#include <string>

#include <gtkmm.h>

#include "analytics/confirmation/brief/brief_breadth.h"
#include "common/texts/placeholder_format.h"

namespace confirmation::ui {

// A text of `row` in `language` with its placeholders filled.
std::string briefFilledText(texts::Language language, const texts::TextRow& row,
                            std::initializer_list<texts::TextParam> params = {});

// The look of the Brief's panels: a raised, outlined box with a 12 px inner padding (CSS, so the
// width the panel is given is the width it lays out in).
void briefPanelLook(Gtk::Widget& panel);

Gtk::Label* briefSectionTitle(const std::string& text);
// A CSS colour: the member's up or down colour (green and red by default), or the muted text.
std::string briefToneCss(BriefTone tone);
// The warning colour (orange unless the member set one) as CSS.
std::string briefWarningCss();
// A plain label (never markup: it may hold a server's text), left-aligned, with extra CSS
// declarations such as "font-weight: 600;".
Gtk::Label* briefLabel(const std::string& text, const std::string& css = {});

}  // namespace confirmation::ui
