#pragma once
// A pair of "▲ Up" and "▼ Down" chips in their colours: the sample of a colour preset on the
// colour preferences screen and of the current colours in the settings hub.

#include <string>

#include <gtkmm.h>

#include "common/app_localizations.h"
#include "common/colors/chart_colors.h"
#include "common/ui/colours/widget_colours.h"

namespace common::ui {

class ColourSample : public Gtk::Box {
 public:
  // Keys: keyPrefix + "_up_sample" / "_down_sample", each square + "_swatch".
  ColourSample(const std::string& keyPrefix, Argb up, Argb down, const AppLocalizations& texts);

 private:
  struct Chip {
    Chip(const std::string& key, Argb color, const std::string& text);
    Gtk::Box box{Gtk::ORIENTATION_HORIZONTAL, 5};
    ColourSquare square;
    Gtk::Label label;
  };
  Chip up_;
  Chip down_;
};

}  // namespace common::ui
