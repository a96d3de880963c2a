/*
 * Builds small widgets for the scanner views, styled through their own CSS or a style class. The
 * note and the labels are managed, so the container they are packed into owns them; a tinted
 * button stays the caller's.
 */
#include "analytics/scanner/ui/views/view_pieces.h"

#include <fmt/format.h>

#include "common/ui/colours/widget_colours.h"
#include "common/ui/shell/app_style.h"
#include "common/ui/shell/layout_context.h"

namespace scanner::ui {

Gtk::Widget* centredNote(const std::string& text, const std::string& key) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_name(key);
  label->set_line_wrap(true);
  label->set_justify(Gtk::JUSTIFY_CENTER);
  label->set_halign(Gtk::ALIGN_CENTER);
  label->set_valign(Gtk::ALIGN_CENTER);
  label->set_hexpand(true);
  label->set_vexpand(true);
  label->set_margin_top(24);
  label->set_margin_bottom(24);
  label->get_style_context()->add_class("dim-label");
  return label;
}

Gtk::Label* styledLabel(const Gtk::Widget& place, const std::string& text,
                        const LabelStyle& style) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  if (style.ellipsize) {
    label->set_ellipsize(Pango::ELLIPSIZE_END);
    label->set_single_line_mode(true);
  } else {
    label->set_line_wrap(true);
  }
  // Only what the style sets goes into the rule, so the rest stays inherited: a weight of 700
  // alone gives "*{ font-weight: 700; }", and an all-default style adds no CSS.
  std::string css;
  // In em, so the screen's text scale reaches the views as it reaches the other cards.
  if (style.size > 0)
    css += fmt::format(" font-size: {:.3f}em;",
                       common::ui::scaledFontSize(place, style.size) / common::ui::kBaseTextPixels);
  if (style.weight > 0) css += fmt::format(" font-weight: {};", style.weight);
  if (!style.colour.empty()) css += " color: " + style.colour + ";";
  if (!css.empty()) common::ui::setWidgetCss(*label, "*{" + css + " }");
  return label;
}

void tintButton(Gtk::Button& button, common::Argb colour, double fill, double border, int radius) {
  button.set_relief(Gtk::RELIEF_NONE);
  // A background image from the theme would be painted over background-color, hence none. Doubled
  // braces are fmt's literal braces; one colour serves fill and border, told apart by opacity.
  common::ui::setWidgetCss(
      button, fmt::format("* {{ background-image: none; background-color: {}; border: 1px solid "
                          "{}; border-radius: {}px; padding: 0; box-shadow: none; }}",
                          common::ui::cssColour(colour, fill),
                          common::ui::cssColour(colour, border), radius));
}

}  // namespace scanner::ui
