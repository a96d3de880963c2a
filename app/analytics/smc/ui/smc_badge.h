#pragma once
// The chart's SMC badge over the plot's top-left corner: whether SMC works on this timeframe and
// how the settings in use fared in the server's backtest, for the chart's own symbol and
// timeframe only. Shown while the overlay is on; a press opens the SMC settings, and a save
// there reloads the overlay at once.

#include <memory>

#include <gtkmm.h>

#include "analytics/smc/smc_layer.h"
#include "chart/model/my_chart_state.h"
#include "chart/ui/chart_theme.h"
#include "common/observable.h"
#include "common/ui/shell/modal_host.h"

namespace smc::ui {

// The badge colour of a tone on the member's colours and the theme.
Argb smcBadgeColour(SmcBadgeTone tone, const common::ColorSet& colors,
                    const chart::paint::ChartThemeColours& theme);

class SmcBadge : public Gtk::Button {
 public:
  SmcBadge(std::shared_ptr<chart::MyChartState> state, ::texts::Language language,
           common::ui::ModalHost* modals);

  const std::string& text() const { return shownText_; }

 private:
  void update();
  void opened();

  std::shared_ptr<chart::MyChartState> state_;
  ::texts::Language language_;
  common::ui::ModalHost* modals_;
  Gtk::Box row_{Gtk::ORIENTATION_HORIZONTAL, 4};
  Gtk::Label label_;
  Gtk::Image icon_;
  std::string shownText_;
  std::string shownCss_;
  common::Subscription changes_;
  chart::ui::ChartThemeWatch theme_;
};

}  // namespace smc::ui
