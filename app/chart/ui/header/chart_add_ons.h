#pragma once
// What other subsystems add to the chart's header (the sketch control of the drawings): offered
// to the chart's plug (`plugs.offer<ChartAddOns>()`), which installs it for the run once every
// plug is in. Empty members: nothing is added.

#include <functional>
#include <memory>

#include <gtkmm.h>

#include "chart/model/my_chart_state.h"
#include "common/texts/language.h"
#include "common/ui/shell/modal_host.h"

namespace chart::ui {

struct ChartAddOns {
  using Factory = std::function<Gtk::Widget*(const std::shared_ptr<MyChartState>&, texts::Language,
                                             common::ui::ModalHost*)>;
  // Managed widgets that keep themselves up to date: one for the header row of a chart, one
  // for the top of its price panel.
  Factory sketchControl;
  Factory sketchBar;

  static ChartAddOns& installed() {
    static ChartAddOns addOns;
    return addOns;
  }
};

}  // namespace chart::ui
