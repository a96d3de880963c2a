#pragma once
// The legend block's content: the profile colours and event marks of the MACD Profiles view, or
// the direction colours of the other two views.

#include <memory>

#include <gtkmm.h>

#include "analytics/macd/signal_history/signal_history_columns.h"
#include "analytics/macd/signal_history/signal_history_mode.h"
#include "common/colors/chart_colors.h"
#include "common/texts/language.h"

namespace macd::ui {

struct SignalLegendInput {
  const SignalHistoryColumns* columns = nullptr;  // read while the legend is built
  SignalHistoryMode mode = SignalHistoryMode::Macd;
  bool showTrades = true;   // "Show workspace trades"
  bool showEvents = false;  // "Show signal events and divergences"
  bool narrow = false;
  // Full screen in a window wider than high: one line that scrolls sideways.
  bool landscapeFullScreen = false;
  ::texts::Language language = ::texts::Language::English;
  common::ColorSet colours;
};

// Keyed "macd-signal-legend"; every entry keyed as its LegendEntry says. The legend copies what
// it shows, so the columns may go once it is built.
std::unique_ptr<Gtk::Widget> makeSignalLegendView(const SignalLegendInput& input);

}  // namespace macd::ui
