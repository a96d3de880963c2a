/*
 * Builds the small widgets that shadow book views share and turns a result's sign into a colour.
 * The widgets are managed, so the container they are packed into owns them.
 */
#include "analytics/macd/ui/shadow/shadow_book_parts.h"

#include <utility>

#include "analytics/macd/shadow/shadow_texts.h"
#include "common/ui/colours/widget_colours.h"

namespace macd::ui {
namespace {

// Defaults handed to the colour lookup together with the reader's colour set.
constexpr common::Argb kRising = 0xFF4CAF50;
constexpr common::Argb kFalling = 0xFFFF5252;

}  // namespace

Gtk::Button* buildShadowBookLink(const std::string& label, const std::string& key,
                                 ::texts::Language language, std::function<void()> onActivate) {
  auto* link = Gtk::make_managed<Gtk::Button>();
  // A label of its own, rather than the button's text, lets a long book name wrap at about 40
  // characters.
  auto* linkText = Gtk::make_managed<Gtk::Label>(label);
  linkText->set_xalign(0);
  linkText->set_line_wrap(true);
  linkText->set_max_width_chars(40);
  link->add(*linkText);
  link->set_relief(Gtk::RELIEF_NONE);
  link->set_name("macd-shadow-book-link-" + key);
  link->set_tooltip_text(std::string(shadow_texts::kShowBookTrades.form(language)));
  // The text sits in a child label, so the button is given its accessible name directly.
  link->get_accessible()->set_name(label);
  link->signal_clicked().connect(std::move(onActivate));
  return link;
}

Gtk::Label* shadowBookBadge(const std::string& text, common::Argb colour) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  // Only the escaped text goes between the tags, so the span stays valid whatever the text holds.
  label->set_markup("<span foreground=\"" + common::ui::markupColour(colour) +
                    "\" weight=\"600\" size=\"small\">" + Glib::Markup::escape_text(text) +
                    "</span>");
  label->set_xalign(0);
  label->set_halign(Gtk::ALIGN_START);
  return label;
}

Gtk::Label* shadowMutedLabel(const std::string& text, const std::string& name) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_text(text);
  label->set_use_markup(false);
  label->set_xalign(0);
  label->set_line_wrap(true);
  // Server names may run long without a space.
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  label->get_style_context()->add_class("dim-label");
  if (!name.empty()) label->set_name(name);
  return label;
}

// Only the sign counts. Zero gives no colour, which leaves the text in the theme's own.
std::optional<common::Argb> shadowToneColour(int tone, const common::ColorSet& colours) {
  if (tone > 0) return common::upColor(colours, kRising, kFalling);
  if (tone < 0) return common::downColor(colours, kRising, kFalling);
  return std::nullopt;
}

}  // namespace macd::ui
