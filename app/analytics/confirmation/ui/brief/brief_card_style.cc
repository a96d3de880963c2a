/*
 * Builds the small widgets and markup that the card's panels are put together from, on top of the
 * panel look and plain label of brief_style. The widgets are managed, so the container they are
 * added to owns them. Tone colours are read from the current colour set at call time, so markup
 * keeps its colours until it is built again.
 */
#include "analytics/confirmation/ui/brief/brief_card_style.h"

#include "analytics/confirmation/ui/brief/brief_style.h"
#include "common/colors/chart_color_preferences.h"
#include "common/colors/chart_colors.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/app_chip.h"

namespace confirmation::ui {
namespace {
constexpr common::Argb kGreen = 0xFF4CAF50;
constexpr common::Argb kRed = 0xFFF44336;
constexpr common::Argb kPrimary = 0xFF2196F3;
}  // namespace

Gtk::Box* briefPanel(const std::string& key, Gtk::Box*& column, int spacing) {
  column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, spacing);
  column->set_name(key);
  briefPanelLook(*column);
  return column;
}

Gtk::Label* briefText(const std::string& text, const std::string& key, bool dim) {
  auto* label = briefLabel(text);
  if (!key.empty()) label->set_name(key);
  label->set_line_wrap(true);
  // Breaks between words where it can, and inside a word only when that word alone is wider than
  // the line.
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  if (dim) label->get_style_context()->add_class("dim-label");
  return label;
}

std::string briefToneMarkup(const std::string& text, BriefTone tone, int weight) {
  // Each attribute brings its own leading space, so any mix can follow "<span": Muted with weight
  // 600 gives <span alpha="60%" weight="600">, and with weight 0 just the alpha.
  std::string attributes;
  switch (tone) {
    case BriefTone::Up:
      attributes =
          " foreground=\"" +
          common::ui::markupColour(common::upColor(common::currentColorSet(), kGreen, kRed)) + "\"";
      break;
    case BriefTone::Down:
      attributes =
          " foreground=\"" +
          common::ui::markupColour(common::downColor(common::currentColorSet(), kGreen, kRed)) +
          "\"";
      break;
    case BriefTone::Muted:
      attributes = " alpha=\"60%\"";
      break;
  }
  if (weight > 0) attributes += " weight=\"" + std::to_string(weight) + "\"";
  return "<span" + attributes + ">" + Glib::Markup::escape_text(text) + "</span>";
}

Gtk::Widget* briefPrimaryChip(const std::string& text, const std::string& key) {
  common::ui::AppChipConfig config;
  config.label = text;
  config.color = kPrimary;
  config.size = common::AppChipSize::Small;
  config.emphasis = true;
  config.key = key;
  return Gtk::make_managed<common::ui::AppChip>(std::move(config));
}

}  // namespace confirmation::ui
