/*
 * Builds a pill-shaped toggle button from a StatusCountChip and keeps the chip as the one source
 * of its look. The constructor sets the drawn state and styles before it connects the press
 * handler, which puts the toggle back to chip_.selected and then runs the chip's action.
 */
#include "analytics/confirmation/ui/market_confirmation/status_count_chip.h"

#include <fmt/format.h>

#include "common/layout_rules.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/shell/app_style.h"

namespace confirmation::ui {

std::string statusCountChipText(const StatusCountChip& chip) {
  return chip.label + " " + std::to_string(chip.count);
}

StatusCountChipButton::StatusCountChipButton(StatusCountChip chip, bool wide)
    : chip_(std::move(chip)) {
  set_name(chip_.key);
  set_relief(Gtk::RELIEF_NONE);
  // Set before signal_toggled is connected, so drawing a chosen chip does not run its action.
  set_active(chip_.selected);
  // For a primary chip the theme's named colour is used and chip_.colour is ignored.
  const std::string colour =
      chip_.primary ? std::string("@vantyr_primary") : common::ui::cssColour(chip_.colour);
  const std::string fill = chip_.primary ? std::string("alpha(@vantyr_primary, 0.16)")
                                         : common::ui::cssColour(chip_.colour, 0.16);
  const int padX = wide ? 12 : 8;
  const int padY = wide ? 5 : 3;
  common::ui::setWidgetCss(
      *this, chip_.selected
                 ? fmt::format("* {{ border: 1px solid {}; background: {}; border-radius: 999px; "
                               "padding: {}px {}px; min-height: 0; }}",
                               colour, fill, padY, padX)
                 : fmt::format("* {{ border: 1px solid @vantyr_outline; background: none; "
                               "border-radius: 999px; padding: {}px {}px; min-height: 0; }}",
                               padY, padX));
  icon_.set_from_icon_name(chip_.icon, Gtk::ICON_SIZE_MENU);
  icon_.set_pixel_size(16);
  common::ui::setWidgetCss(icon_, "* { color: " + colour + "; }");
  const double pixels = common::scaledFontSize(!wide, 12);
  text_.set_text(statusCountChipText(chip_));
  // The size is written in em, as a share of the base text size, so the label follows the font
  // size it inherits.
  common::ui::setWidgetCss(
      text_, fmt::format("* {{ font-size: {:.3f}em; }}", pixels / common::ui::kBaseTextPixels));
  row_.pack_start(icon_, Gtk::PACK_SHRINK);
  row_.pack_start(text_, Gtk::PACK_SHRINK);
  add(row_);
  if (chip_.tooltip) set_tooltip_text(*chip_.tooltip);
  get_accessible()->set_name(statusCountChipText(chip_));
  // The strip is redrawn from the card's state after a press: the button keeps no state of its
  // own, so a press never leaves it showing a choice the state did not make.
  signal_toggled().connect([this] {
    // GTK has already flipped the button here, and set_active below emits the signal again. For an
    // unchosen chip, the press makes it active, set_active(false) re-enters, the guard returns,
    // and onTap runs once.
    if (settling_) return;
    settling_ = true;
    set_active(chip_.selected);
    settling_ = false;
    if (chip_.onTap) chip_.onTap();
  });
  show_all_children();
}

}  // namespace confirmation::ui
