#pragma once
// The glyph buttons of the drawing panels: named for what they do (an icon alone says its
// icon's name aloud), with the tooltip saying the same.

#include <string>

#include <gtkmm.h>

namespace drawings::ui {

void nameDrawingControl(Gtk::Widget& control, const std::string& key, const std::string& label);
void setDrawingGlyph(Gtk::Button& button, const char* icon);

}  // namespace drawings::ui
