/*
 * Builds two chips, each a filled square beside a bold word in the same colour, with localised
 * words and widget names derived from one key prefix.
 */
#include "common/ui/colours/colour_sample.h"

#include "common/ui/colours/colour_preference_texts.h"

namespace common::ui {

ColourSample::Chip::Chip(const std::string& key, Argb color, const std::string& text)
    : square(12, 3, color) {
  box.set_name(key);
  square.set_name(key + "_swatch");
  // The text is escaped because a raw & or < would break the Pango markup. Only the square keeps
  // the colour's alpha; the markup form drops it.
  label.set_markup("<span foreground=\"" + markupColour(color) + "\" weight=\"600\">" +
                   Glib::Markup::escape_text(text) + "</span>");
  box.pack_start(square, Gtk::PACK_SHRINK);
  box.pack_start(label, Gtk::PACK_SHRINK);
}

ColourSample::ColourSample(const std::string& keyPrefix, Argb up, Argb down,
                           const AppLocalizations& texts)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 10),
      up_(keyPrefix + "_up_sample", up, "▲ " + std::string(texts.text(colour_texts::kUpWord))),
      down_(keyPrefix + "_down_sample", down,
            "▼ " + std::string(texts.text(colour_texts::kDownWord))) {
  pack_start(up_.box, Gtk::PACK_SHRINK);
  pack_start(down_.box, Gtk::PACK_SHRINK);
  show_all_children();
}

}  // namespace common::ui
