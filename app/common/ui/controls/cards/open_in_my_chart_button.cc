#include "common/ui/controls/cards/open_in_my_chart_button.h"

#include <cmath>

#include "common/markets/dashboard_symbols.h"
#include "common/ui/colours/widget_colours.h"
#include "common/ui/controls/accessible_names.h"
#include "common/ui/controls/shared_control_texts.h"
#include "common/ui/shell/layout_context.h"

namespace common::ui {

OpenInMyChartButton::OpenInMyChartButton(texts::Language language, const std::string& symbol,
                                         std::optional<std::string> timeframe, double iconSize,
                                         std::optional<std::string> key, MyChartBridge* bridge)
    : Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0),
      bridge_(bridge ? *bridge : MyChartBridge::instance()),
      chartSymbol_(cardRequestSymbol(symbol)),
      timeframe_(std::move(timeframe)),
      iconSize_(iconSize) {
  if (key) set_name(*key);
  button_.set_name("open-in-my-chart:" + chartSymbol_ + ":" + timeframe_.value_or(""));
  button_.set_relief(Gtk::RELIEF_NONE);
  button_.set_valign(Gtk::ALIGN_CENTER);
  icon_.set_from_icon_name("x-office-presentation-symbolic", Gtk::ICON_SIZE_BUTTON);
  setWidgetCss(icon_, "* { color: @vantyr_primary; }");
  setWidgetCss(button_, "* { padding: 0; min-width: 0; min-height: 0; }");
  button_.set_image(icon_);
  nameIconButton(button_, std::string(control_texts::kOpenInMyChart.form(language)));
  button_.signal_clicked().connect([this] {
    // The bridge copies what it needs: the hand-off may end the page this button stands on.
    bridge_.openSymbolInMyChart(chartSymbol_, timeframe_);
  });
  pack_start(button_, Gtk::PACK_SHRINK);
  button_.show_all();
  // Shown only while the bridge can take the coin, taking no room (nor the row's spacing)
  // otherwise; a page's show_all leaves it alone.
  set_no_show_all(true);
  if (!chartSymbol_.empty()) ready_ = bridge_.observeReady([this](const bool&) { follow(); });
  // The text size is known once the button stands in a window.
  signal_hierarchy_changed().connect([this](Gtk::Widget*) { follow(); });
  follow();
}

void OpenInMyChartButton::follow() {
  const bool shown = !chartSymbol_.empty() && bridge_.ready();
  if (shown) {
    const int icon = static_cast<int>(std::lround(scaledFontSize(*this, iconSize_)));
    icon_.set_pixel_size(icon);
    button_.set_size_request(icon + 12, icon + 12);
  }
  set_visible(shown);
}

}  // namespace common::ui
