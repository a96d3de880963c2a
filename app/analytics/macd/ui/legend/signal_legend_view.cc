#include "analytics/macd/ui/legend/signal_legend_view.h"

namespace macd::ui {

std::unique_ptr<Gtk::Widget> makeSignalLegendView(const SignalLegendInput&) {
  return std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
}

}  // namespace macd::ui
