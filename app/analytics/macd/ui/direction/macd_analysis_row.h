#pragma once
// The MACD Profiles view's direction analysis row: four pills (signal strength, stability,
// momentum, profile agreement) whose tooltips explain them; the agreement pill opens Direction
// details by mouse and by keyboard.

#include <memory>

#include <gtkmm.h>

#include "analytics/macd/direction/macd_direction_analysis.h"
#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace common::ui {
class ModalHost;
}

namespace macd::ui {

struct MacdAnalysisRowInput {
  const MacdDirectionAnalysis* analysis = nullptr;  // read while the row is built
  const SignalHistoryColumns* columns = nullptr;    // unused by the row; kept for the card
  common::ui::ModalHost* modals = nullptr;  // where Direction details opens when the row's window
                                            // has no host of its own
  ::texts::Language language = ::texts::Language::English;
  common::ColorSet colours;
  bool narrow = false;
};

// An empty box of no size when the analysis is not available. The row copies what it shows, so
// the analysis and the columns may go once it is built.
std::unique_ptr<Gtk::Widget> makeMacdAnalysisRow(const MacdAnalysisRowInput& input);

}  // namespace macd::ui
