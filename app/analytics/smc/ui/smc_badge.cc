/*
 * Draws the chart's SMC verdict as a small button. Both the chart state's observer and the theme
 * watch lead into update(), which takes the text and tone from smcBadgeLook, turns the tone into a
 * colour with smcBadgeColour, and touches the widgets only where the result differs from what was
 * last applied. A press goes through opened() to the settings dialog, whose callback loads the
 * overlay again.
 */
#include "analytics/smc/ui/smc_badge.h"

#include <fmt/format.h>

#include "analytics/smc/smc_overlay.h"
#include "analytics/smc/smc_texts.h"
#include "analytics/smc/ui/settings/smc_settings_dialog.h"
#include "common/ui/colours/chart_color_scope.h"
#include "common/ui/colours/widget_colours.h"

namespace smc::ui {

Argb smcBadgeColour(SmcBadgeTone tone, const common::ColorSet& colors,
                    const chart::paint::ChartThemeColours& theme) {
  switch (tone) {
    case SmcBadgeTone::Long:
      return common::upColor(colors, common::kStandardGreen, common::kStandardRed);
    case SmcBadgeTone::Down:
      return common::resolveTokenColour(colors, common::ChartColor::Down);
    case SmcBadgeTone::Warning:
      return common::resolveTokenColour(colors, common::ChartColor::Warning, 0xFFFF9800);
    case SmcBadgeTone::Secondary:
      break;
  }
  // Secondary breaks out of the switch to reach this line, so the function returns a colour for a
  // tone without a case as well.
  return theme.secondaryText;
}

SmcBadge::SmcBadge(std::shared_ptr<chart::MyChartState> state, ::texts::Language language,
                   common::ui::ModalHost* modals)
    : state_(std::move(state)), language_(language), modals_(modals) {
  set_name("price-smc-badge");
  set_relief(Gtk::RELIEF_NONE);
  set_halign(Gtk::ALIGN_START);
  set_valign(Gtk::ALIGN_START);
  set_margin_top(4);
  set_margin_start(4);
  // A show_all() on a parent skips this button, so its visibility stays with update(). The row is
  // shown on its own below, because show_all() on the button would do nothing.
  set_no_show_all(true);
  set_tooltip_text(std::string(texts::kBadgeSettings.form(language_)));
  icon_.set_from_icon_name("preferences-system-symbolic", Gtk::ICON_SIZE_MENU);
  icon_.set_pixel_size(14);
  row_.pack_start(label_, Gtk::PACK_SHRINK);
  row_.pack_start(icon_, Gtk::PACK_SHRINK);
  row_.show_all();
  add(row_);
  signal_clicked().connect([this] { opened(); });
  changes_ = state_->observe([this] { update(); });
  // A theme change empties the remembered CSS first, so update() applies the styles again even
  // when the new string equals the old one.
  theme_ = chart::ui::ChartThemeWatch([this] {
    shownCss_.clear();
    update();
  });
  update();
}

void SmcBadge::update() {
  const bool on = state_->smcOverlayEnabled();
  // Setting visibility only on a real change keeps repeated notifications from touching the
  // widget. While the overlay is off nothing below runs, and the last text and CSS stay remembered
  // for the next time it is on.
  if (get_visible() != on) set_visible(on);
  if (!on) return;
  const auto& loaded = state_->candles().loadedAnswer;
  const std::string symbol = loaded && loaded->symbol ? *loaded->symbol : "";
  const std::string timeframe = loaded && loaded->timeframe ? *loaded->timeframe : "";
  const auto look = smcBadgeLook(state_->smcOverlay, symbol, timeframe, language_);
  if (look.text != shownText_) {
    shownText_ = look.text;
    label_.set_text(look.text);
    // The label of the button is its verdict and what it opens.
    get_accessible()->set_name(look.text + " \u2014 " +
                               std::string(texts::kBadgeSettings.form(language_)));
  }
  const auto& theme = chart::ui::currentChartTheme();
  const Argb colour = smcBadgeColour(look.tone, common::ui::colorSetOf(*this), theme);
  // A text scale of zero or less counts as 1. For example, a scale of 1.5 gives 15.0px and a scale
  // of 0 gives 10.0px.
  const double fontSize = 10 * (state_->screen().textScale > 0 ? state_->screen().textScale : 1);
  const std::string css = fmt::format(
      "* {{ padding: 2px 6px; min-height: 0; min-width: 0; border-radius: 6px; "
      "border: 1px solid {}; background: {}; color: {}; font-size: {:.1f}px; "
      "font-weight: 600; }}",
      common::ui::cssColour(colour, 0.6), common::ui::cssColour(theme.surface, 0.85),
      common::ui::cssColour(colour), fontSize);
  // The label and icon colours are also part of this string, so one comparison covers all three
  // widgets. A style that depends on something outside the string would not be refreshed here.
  if (css != shownCss_) {
    shownCss_ = css;
    common::ui::setWidgetCss(*this, css);
    common::ui::setWidgetCss(label_,
                             fmt::format("* {{ color: {}; }}", common::ui::cssColour(colour)));
    common::ui::setWidgetCss(icon_,
                             fmt::format("* {{ color: {}; }}", common::ui::cssColour(colour)));
  }
}

void SmcBadge::opened() {
  if (!modals_) return;
  const auto api = state_->services().sessionApi();
  if (!api) return;
  const auto& loaded = state_->candles().loadedAnswer;
  // The callback holds the chart state weakly, so a dialog left open does not keep a closed chart
  // alive. A chart that is gone, unmounted or without candles is left alone.
  openSmcSettingsDialog(*modals_, *api, language_, loaded && loaded->symbol ? *loaded->symbol : "",
                        loaded && loaded->timeframe ? *loaded->timeframe : "",
                        [weak = std::weak_ptr<chart::MyChartState>(state_)] {
                          auto state = weak.lock();
                          if (state && state->mounted() && state->candleCount() > 0)
                            loadSmcOverlay(*state, true);
                        });
}

}  // namespace smc::ui
