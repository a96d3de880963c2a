#pragma once
// The block of one coin on the Market Forecast card: the framed title, then the panels and notes
// of its plan (analytics/forecast/coin_forecast_plan.h), with the evidence folded into
// "Details & evidence" on the full view's Forecast view.

#include <gtkmm.h>

#include "analytics/forecast/coin_forecast_plan.h"
#include "analytics/forecast/ui/forecast_panels.h"

namespace forecast::ui {

struct BlockDrawing {
  ForecastTheme theme;
  double textScale = 1;
  double tablePixels = 14;  // the tables' text size
  double titlePixels = 15;  // titles of the block and its panels
  double width = 1200;      // the width the tables are first laid out for
  ForecastViewMemory* memory = nullptr;
};

Gtk::Widget* buildCoinForecastBlock(const CoinForecastInputs& inputs, const BlockDrawing& drawing);
Gtk::Widget* drawCoinForecastPlan(const CoinForecastPlan& plan, const BlockDrawing& drawing,
                                  ::texts::Language language);

}  // namespace forecast::ui
