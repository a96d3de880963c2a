/*
 * Holds the Brief's CSS looks, tone colours and label builders. The up, down and warning colours
 * are turned into fixed CSS text when asked for, so a widget shows a changed colour set only after
 * its CSS is set again. The muted, outline and surface colours are theme names that GTK looks up
 * itself.
 */
#include "analytics/confirmation/ui/brief/brief_style.h"

#include "common/colors/chart_color_preferences.h"
#include "common/colors/chart_colors.h"
#include "common/ui/colours/widget_colours.h"

namespace confirmation::ui {

namespace {
constexpr common::Argb kGreen = 0xFF4CAF50;
constexpr common::Argb kRed = 0xFFF44336;
}  // namespace

std::string briefFilledText(texts::Language language, const texts::TextRow& row,
                            std::initializer_list<texts::TextParam> params) {
  // The span borrows the list's storage, which lasts for this call; the string returned owns its
  // text.
  return texts::fillPlaceholders(row.form(language), std::span(params.begin(), params.size()));
}

void briefPanelLook(Gtk::Widget& panel) {
  common::ui::setWidgetCss(panel,
                           "* { padding: 12px; border: 1px solid @vantyr_outline; border-radius: "
                           "12px; background-color: @vantyr_surface_raised; }");
}

Gtk::Label* briefSectionTitle(const std::string& text) {
  // Upper-cased through Glib::ustring because the text is UTF-8: a byte-wise conversion would miss
  // accented or Cyrillic letters.
  auto* label = Gtk::make_managed<Gtk::Label>(Glib::ustring(text).uppercase());
  label->set_xalign(0);
  label->set_line_wrap(true);
  common::ui::setWidgetCss(
      *label, "* { font-weight: 600; letter-spacing: 0.8px; color: @vantyr_text_muted; }");
  return label;
}

std::string briefToneCss(BriefTone tone) {
  switch (tone) {
    case BriefTone::Up:
      return common::ui::cssColour(common::upColor(common::currentColorSet(), kGreen, kRed));
    case BriefTone::Down:
      return common::ui::cssColour(common::downColor(common::currentColorSet(), kGreen, kRed));
    case BriefTone::Muted:
      // Leaves the switch for the shared return below, so every path yields a colour.
      break;
  }
  return "@vantyr_text_muted";
}

std::string briefWarningCss() {
  return common::ui::cssColour(common::resolveTokenColour(common::currentColorSet(),
                                                          common::ChartColor::Warning, 0xFFFF9800));
}

Gtk::Label* briefLabel(const std::string& text, const std::string& css) {
  auto* label = Gtk::make_managed<Gtk::Label>();
  label->set_text(text);
  label->set_xalign(0);
  // `css` is pasted into a single rule, so it must be bare declarations without a selector or
  // braces.
  if (!css.empty()) common::ui::setWidgetCss(*label, "* { " + css + " }");
  return label;
}

}  // namespace confirmation::ui
