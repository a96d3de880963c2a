#pragma once
// What the painted heat map shows for the card's heat-map model: each tile's texts, icon and
// colour, and what a tap on a title, a tile or a chart button does. All coins: a tap on a tile
// or a title selects its coin. One coin: a tile with a reading opens it; one without does
// nothing.

#include <functional>
#include <string>

#include "analytics/confirmation/pulse/pulse_heatmap_model.h"
#include "analytics/confirmation/ui/pulse/pulse_heatmap_canvas.h"
#include "common/colors/chart_colors.h"

namespace confirmation::ui {

// The symbolic icon of a reading's class.
const char* pulseIconName(PulseIcon icon);
// A tone's colour; the theme's muted text for Muted and Text.
common::Argb pulseToneArgb(const common::ColorSet& colours, PulseTone tone,
                           common::Argb muted = 0xFF9E9E9E);

struct PulseHeatmapTaps {
  std::function<void(const std::string& coin)> selectCoin;
  std::function<void(const std::string& symbol, const std::string& timeframe)> openReading;
  std::function<void(const std::string& symbol)> openInMyChart;  // none: no chart buttons
};

struct PulseCanvasLook {
  common::ColorSet colours;
  bool grid = false;
  std::string chartButtonName = "Open in My Chart";
  double tileWidth = 108;
  double tileHeight = 54;
  double titleSize = 11;
  double tileTextSize = 10;
};

PulseCanvasModel pulseCanvasModel(const PulseHeatmapModel& model, const PulseCanvasLook& look,
                                  const PulseHeatmapTaps& taps);

}  // namespace confirmation::ui
