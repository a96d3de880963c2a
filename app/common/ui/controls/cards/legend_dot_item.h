#pragma once
// The small pieces the analytics cards' legends and coin lists share: a legend entry (an 8 px
// dot in its colour, a 4 px gap, the label in the small text) and the look of a tappable coin
// name (the title text in bold, in the primary colour, underlined).

#include <string>

#include <gtkmm.h>

namespace common::ui {

// `colour` is a CSS colour ("rgba(...)", "@vantyr_outline"). Managed.
Gtk::Box* legendDotItem(const std::string& colour, const std::string& label);
// The legend's small text (the caption size, a step smaller), for what stands beside a legend.
void legendTextStyle(Gtk::Label& label);

void symbolLinkTextStyle(Gtk::Label& label);

}  // namespace common::ui
