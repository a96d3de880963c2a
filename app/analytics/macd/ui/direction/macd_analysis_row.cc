#include "analytics/macd/ui/direction/macd_analysis_row.h"

namespace macd::ui {

std::unique_ptr<Gtk::Widget> makeMacdAnalysisRow(const MacdAnalysisRowInput&) {
  return std::make_unique<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
}

}  // namespace macd::ui
