#pragma once
// The shared colour picker: a modal chooser over the widget's window, opened on a colour; it
// reports the chosen colour, or none when the user dismissed it.

#include <functional>
#include <optional>
#include <string>

#include <gtkmm.h>

#include "common/colors/chart_colors.h"

namespace common::ui {

using ColourChosen = std::function<void(std::optional<Argb>)>;
// What screens call to ask for a colour; tests put a scripted one in its place.
using ColourPicker =
    std::function<void(Gtk::Widget& anchor, const std::string& title, Argb initial, ColourChosen)>;

void pickColour(Gtk::Widget& anchor, const std::string& title, Argb initial, ColourChosen done);

}  // namespace common::ui
