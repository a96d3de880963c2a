/*
 * Makes a small coloured label for a shadow book's status.
 */
#include "analytics/macd/ui/shadow/shadow_book_badge.h"

#include "common/ui/colours/widget_colours.h"

namespace macd::ui {

Gtk::Label* shadowBookBadge(const std::string& text, common::Argb colour) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  // Escaping keeps a character such as < or & in the text from breaking the markup.
  label->set_markup("<span foreground=\"" + common::ui::markupColour(colour) +
                    "\" weight=\"600\" size=\"small\">" + Glib::Markup::escape_text(text) +
                    "</span>");
  label->set_xalign(0);
  label->set_halign(Gtk::ALIGN_START);
  return label;
}

}  // namespace macd::ui
