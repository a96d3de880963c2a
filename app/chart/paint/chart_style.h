#pragma once
// The colours and fonts the chart's painters use: the member's rising and falling colours, the
// overlay tokens resolved through the member's overrides, the theme's colours for text, grid and
// tags, and the screen class that picks line widths and font sizes.

#include <string>

#include <cairo.h>

#include "chart/viewport/chart_viewport.h"
#include "common/colors/chart_colors.h"

namespace chart::paint {

using common::Argb;

struct ChartStyle {
  Argb rising = common::kStandardGreen;
  Argb falling = common::kStandardRed;
  // The theme.
  Argb background = 0xFF101418;
  Argb text = 0xFFE6E8EB;
  Argb secondaryText = 0xFF9AA3AD;
  Argb faintOutline = 0xFF5A636E;
  Argb primary = 0xFF4F8DF7;
  Argb onPrimary = 0xFFFFFFFF;
  Argb tag = 0xFF2E3440;
  Argb surface = 0xFF161B22;
  // The overlay tokens.
  Argb movingAverage1 = 0, movingAverage2 = 0, movingAverage3 = 0;
  Argb ema2 = 0, ema3 = 0, bbi = 0, bollinger = 0, donchian = 0, keltner = 0, tenkan = 0, sar = 0;
  std::string fontFamily = "DejaVu Sans";
  bool wide = true;     // a screen at least 600 px wide
  bool narrow = false;  // its shorter side below 600 px
  double textScale = 1.0;

  double seriesStrokeWidth() const { return wide ? 1.2 : 0.9; }
  double tagFontSize() const;  // the scaled size of 10
};

// The style of a chart for the member's colours on a dark theme.
ChartStyle chartStyleOf(const common::ColorSet& colors, const ScreenMetrics& screen);

// Cairo's source set to an ARGB colour, its alpha times `opacity`.
void setColour(cairo_t* cr, Argb colour, double opacity = 1.0);

}  // namespace chart::paint
