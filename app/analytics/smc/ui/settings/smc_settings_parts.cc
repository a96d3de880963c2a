/*
 * Builds the widgets that the settings forms are put together from: text lines, headings, switch
 * rows, the reading guide and the backtest banner. The functions keep no state of their own. What
 * they return is managed, so the container it is put in owns and frees it, and a member's action
 * goes out only through the callback passed in.
 */
#include "analytics/smc/ui/settings/smc_settings_parts.h"

#include <string>

#include <fmt/format.h>

#include "analytics/smc/settings/smc_settings_texts.h"
#include "common/ui/colours/widget_colours.h"

namespace smc::ui {
namespace {

// The common base of the wrapping labels. Breaking inside a word is allowed when it does not fit,
// so one long word cannot force the form wider. The 40 characters limit the width the label asks
// for, not the length of its text.
Gtk::Label* wrapped(const std::string& text) {
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_xalign(0);
  label->set_line_wrap(true);
  label->set_line_wrap_mode(Pango::WRAP_WORD_CHAR);
  label->set_max_width_chars(40);
  return label;
}

Gtk::Label* textLine(const std::string& text) { return smcTextLine(text); }

}  // namespace

Gtk::Label* smcTextLine(const std::string& text) {
  auto* label = wrapped(text);
  // Replaces the 40 set by wrapped; the guide's texts and the banner's body keep the narrower
  // width.
  label->set_max_width_chars(50);
  return label;
}

Gtk::Label* smcHeading(const std::string& text, int above, int below) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  // The text must be escaped because it becomes Pango markup: a bare ampersand or angle bracket in
  // a translation would make the markup invalid.
  label->set_markup("<b>" + Glib::Markup::escape_text(text) + "</b>");
  label->set_xalign(0);
  label->set_margin_top(above);
  label->set_margin_bottom(below);
  return label;
}

Gtk::Widget* smcSwitchRow(const std::string& key, const std::string& title,
                          const std::string& subtitle, bool on, std::function<void(bool)> changed,
                          bool enabled) {
  auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 12);
  auto* words = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 2);
  words->pack_start(*textLine(title), Gtk::PACK_SHRINK);
  // An empty subtitle adds no label, so the row does not keep an empty second line. The rule
  // switches use this.
  if (!subtitle.empty()) {
    auto* sub = textLine(subtitle);
    sub->get_style_context()->add_class("dim-label");
    words->pack_start(*sub, Gtk::PACK_SHRINK);
  }
  row->pack_start(*words, Gtk::PACK_EXPAND_WIDGET);
  auto* toggle = Gtk::make_managed<Gtk::Switch>();
  toggle->set_name(key);
  toggle->set_valign(Gtk::ALIGN_CENTER);
  // Must stay ahead of the signal connection below, so that the starting position is not reported
  // as a change. In a form rebuilt after each change, such a report would cause another rebuild.
  toggle->set_active(on);
  toggle->set_sensitive(enabled);
  // The title is a separate label that is not tied to the switch, so a screen reader would
  // otherwise find a switch without a name.
  toggle->get_accessible()->set_name(title);
  // The handler holds a bare pointer to the switch, which works because the handler belongs to
  // that switch's own signal. It fires on any change of the property, from the member or from
  // code.
  toggle->property_active().signal_changed().connect(
      [toggle, changed = std::move(changed)] { changed(toggle->get_active()); });
  row->pack_end(*toggle, Gtk::PACK_SHRINK);
  return row;
}

Gtk::Expander* smcReadingGuide(::texts::Language language) {
  auto* guide = Gtk::make_managed<Gtk::Expander>();
  guide->set_name("smc-guide");
  auto* heading = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 6);
  auto* icon = Gtk::make_managed<Gtk::Image>();
  icon->set_from_icon_name("help-about-symbolic", Gtk::ICON_SIZE_MENU);
  heading->pack_start(*icon, Gtk::PACK_SHRINK);
  heading->pack_start(
      *Gtk::make_managed<Gtk::Label>(std::string(texts::kGuideHeading.form(language))),
      Gtk::PACK_SHRINK);
  // The heading is a box with an icon instead of the expander's own text label, so the accessible
  // name is set separately.
  guide->set_label_widget(*heading);
  guide->get_accessible()->set_name(std::string(texts::kGuideHeading.form(language)));
  auto* items = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
  items->set_margin_bottom(8);
  for (const auto& item : texts::kGuideItems) {
    const std::string title(item.title.form(language));
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 8);
    row->set_name("smc-guide-item:" + title);
    row->set_margin_top(3);
    row->set_margin_bottom(3);
    auto* name = Gtk::make_managed<Gtk::Label>();
    name->set_markup("<b>" + Glib::Markup::escape_text(title) + "</b>");
    name->set_xalign(0);
    name->set_yalign(0);
    name->set_line_wrap(true);
    // A fixed minimum width together with the 12 character limit keeps the titles in an even
    // column, so the explanations beside them start at about the same place.
    name->set_size_request(112, -1);
    name->set_max_width_chars(12);
    row->pack_start(*name, Gtk::PACK_SHRINK);
    row->pack_start(*wrapped(std::string(item.text.form(language))), Gtk::PACK_EXPAND_WIDGET);
    items->pack_start(*row, Gtk::PACK_SHRINK);
  }
  guide->add(*items);
  return guide;
}

Gtk::Widget* smcBacktestBannerView(const SmcBacktestBannerModel& model,
                                   std::function<void()> useStandard) {
  auto* banner = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 4);
  banner->set_name(model.key);
  banner->set_margin_bottom(8);
  // One model colour serves the whole banner: at 0.1 opacity as the fill, at 0.5 as the border,
  // and in full for the title below.
  common::ui::setWidgetCss(
      *banner, fmt::format("* {{ background-color: {}; border: 1px solid {}; border-radius: 8px; "
                           "padding: 10px; }}",
                           common::ui::cssColour(model.colour, 0.1),
                           common::ui::cssColour(model.colour, 0.5)));
  auto* title = Gtk::make_managed<Gtk::Label>();
  title->set_markup(fmt::format("<b><span foreground=\"{}\">{}</span></b>",
                                common::ui::markupColour(model.colour),
                                Glib::Markup::escape_text(model.title).raw()));
  title->set_xalign(0);
  banner->pack_start(*title, Gtk::PACK_SHRINK);
  auto* body = wrapped(model.body);
  body->get_style_context()->add_class("caption");
  banner->pack_start(*body, Gtk::PACK_SHRINK);
  // The model decides whether the standard settings are offered. Without a button text,
  // useStandard is dropped unused; with one, it is moved into the only handler that needs it.
  if (model.button) {
    auto* button = Gtk::make_managed<Gtk::Button>(*model.button);
    button->set_name("smc-use-tested");
    button->set_halign(Gtk::ALIGN_END);
    button->signal_clicked().connect(std::move(useStandard));
    banner->pack_start(*button, Gtk::PACK_SHRINK);
  }
  return banner;
}

}  // namespace smc::ui
