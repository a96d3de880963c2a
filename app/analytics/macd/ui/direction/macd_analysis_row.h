#pragma once
// The MACD Profiles view's direction analysis row, which opens Direction details.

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
  const MacdDirectionAnalysis* analysis = nullptr;  // lives while the row does
  const SignalHistoryColumns* columns = nullptr;    // lives while the row does
  common::ui::ModalHost* modals = nullptr;          // where Direction details opens
  ::texts::Language language = ::texts::Language::English;
  common::ColorSet colours;
  bool narrow = false;
};

std::unique_ptr<Gtk::Widget> makeMacdAnalysisRow(const MacdAnalysisRowInput& input);

}  // namespace macd::ui
