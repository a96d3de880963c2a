/*
 * Builds a pill-shaped chip from a config it keeps, after which its label text can still be
 * replaced. The event box stays invisible and takes the clicks and the tooltip, while the row
 * inside draws the pill and holds leading icon, label and trailing icon in that order. The
 * constructor and setLabel() both go through showLabel(), which turns the stored text into markup.
 * A left-button release ends in tap(), which runs the config's callback if there is one.
 */
#include "common/ui/controls/app_chip.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/layout_rules.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/shell/app_style.h"

namespace common::ui {
namespace {

struct SizeStyle {
  int padX, padY, icon, gapAfterLeading;
  double labelSize;
  int boldWeight;
};

SizeStyle styleOf(AppChipSize size) {
  switch (size) {
    case AppChipSize::Small:
      return {6, 2, 14, 3, 10, 700};
    case AppChipSize::Large:
      return {12, 8, 16, 7, 12, 600};
    case AppChipSize::Regular:
      break;
  }
  return {7, 4, 14, 4, 11, 600};
}

}  // namespace

AppChip::AppChip(AppChipConfig config) : config_(std::move(config)) {
  set_visible_window(false);
  if (config_.key) set_name(*config_.key);
  const SizeStyle style = styleOf(config_.size);
  // An event box draws no CSS box: the row carries the pill.
  shareWidgetCss(row_, fmt::format("* {{ background-color: {}; border: 1px solid {}; "
                                   "border-radius: 999px; padding: {}px {}px; }}",
                                   cssColour(config_.color, 0.12), cssColour(config_.color, 0.6),
                                   style.padY, style.padX));
  if (config_.leadingIcon) {
    leading_.set_from_icon_name(*config_.leadingIcon, Gtk::ICON_SIZE_MENU);
    leading_.set_pixel_size(style.icon);
    leading_.set_margin_end(style.gapAfterLeading);
    shareWidgetCss(leading_, "* { color: " + cssColour(config_.color) + "; }");
    row_.pack_start(leading_, Gtk::PACK_SHRINK);
  }
  // The size is scaled once the chip knows its window; until then the wide-layout size.
  const double pixels = common::scaledFontSize(false, style.labelSize);
  showLabel();
  // In em, so the screen's one text scale reaches the chip.
  shareWidgetCss(label_, fmt::format("* {{ font-size: {:.3f}em; }}", pixels / kBaseTextPixels));
  label_.set_lines(2);
  label_.set_line_wrap(true);
  label_.set_ellipsize(Pango::ELLIPSIZE_END);
  label_.set_xalign(0);
  row_.pack_start(label_, Gtk::PACK_EXPAND_WIDGET);
  if (config_.trailingIcon) {
    trailing_.set_from_icon_name(*config_.trailingIcon, Gtk::ICON_SIZE_MENU);
    trailing_.set_pixel_size(style.icon);
    trailing_.set_margin_start(3);
    row_.pack_start(trailing_, Gtk::PACK_SHRINK);
  }
  add(row_);
  if (config_.tooltip) set_tooltip_text(*config_.tooltip);
  if (auto accessible = get_accessible()) {
    if (config_.accessibleLabel) accessible->set_name(*config_.accessibleLabel);
    if (config_.onTap) accessible->set_role(Atk::ROLE_PUSH_BUTTON);
  }
  if (config_.onTap) add_events(Gdk::BUTTON_RELEASE_MASK);
  show_all_children();
}

void AppChip::showLabel() {
  // The text is escaped for both branches because set_markup() parses it: a label such as "A & B"
  // would otherwise be invalid markup. Without emphasis the markup sets no colour or weight of its
  // own.
  const std::string text = Glib::Markup::escape_text(config_.label);
  label_.set_markup(config_.emphasis
                        ? fmt::format("<span foreground=\"{}\" weight=\"{}\">{}</span>",
                                      markupColour(config_.color), styleOf(config_.size).boldWeight,
                                      text)
                        : text);
}

void AppChip::setLabel(std::string label) {
  if (label == config_.label) return;
  config_.label = std::move(label);
  showLabel();
}

void AppChip::tap() {
  if (config_.onTap) config_.onTap();
}

bool AppChip::on_button_release_event(GdkEventButton* event) {
  // False hands the release on, so a chip without a callback doesn't swallow a click meant for a
  // clickable parent.
  if (!config_.onTap || event->button != 1) return false;
  tap();
  return true;
}

void AppChip::get_preferred_width_vfunc(int& minimum, int& natural) const {
  Gtk::EventBox::get_preferred_width_vfunc(minimum, natural);
  // The cap lowers the natural width but not below the minimum, since GTK needs natural to be at
  // least minimum: with a cap of 120, widths of 40 and 200 become 40 and 120, while 150 and 200
  // become 150 and 150.
  if (config_.maxWidth) {
    natural = std::min(natural, std::max(minimum, *config_.maxWidth));
  }
}

}  // namespace common::ui
