#pragma once
// The colours and fonts the chart's painters use: the member's rising and falling colours, the
// overlay tokens resolved through the member's overrides, the light or dark theme's colours for
// the backdrop, text, grid and tags, and the screen class that picks line widths and font sizes.

#include <string>

#include <cairo.h>

#include "chart/model/chart_screen_layout.h"
#include "chart/viewport/chart_viewport.h"
#include "common/colors/chart_colors.h"

namespace chart::paint {

using common::Argb;

// The theme's chart colours. Every text colour here reaches 4.5:1 against what it is drawn on:
// text and secondary text on the background and on the legend strip (surface at 55 % over the
// background), text on the tag, on-primary on primary, and primary on its 16 % tint.
struct ChartThemeColours {
  Argb background;  // panelBackdropColour
  Argb text;
  Argb secondaryText;
  Argb faintOutline;
  Argb primary;
  Argb onPrimary;
  Argb tag;
  Argb surface;
};
inline constexpr ChartThemeColours kDarkChartTheme{chart::panelBackdropColour(true),
                                                   0xFFE6E8EB,
                                                   0xFF9AA3AD,
                                                   0xFF5A636E,
                                                   0xFF4F8DF7,
                                                   0xFF0A1428,
                                                   0xFF2E3440,
                                                   0xFF161B22};
inline constexpr ChartThemeColours kLightChartTheme{chart::panelBackdropColour(false),
                                                    0xFF1F2326,
                                                    0xFF5F6B72,
                                                    0xFF9AA4AA,
                                                    0xFF1A5DC8,
                                                    0xFFFFFFFF,
                                                    0xFFE4E8EC,
                                                    0xFFF1F3F5};
const ChartThemeColours& chartThemeColours(bool darkTheme);

struct ChartStyle {
  Argb rising = common::kStandardGreen;
  Argb falling = common::kStandardRed;
  // The theme (dark unless chartStyleOf is told otherwise).
  Argb background = kDarkChartTheme.background;
  Argb text = kDarkChartTheme.text;
  Argb secondaryText = kDarkChartTheme.secondaryText;
  Argb faintOutline = kDarkChartTheme.faintOutline;
  Argb primary = kDarkChartTheme.primary;
  Argb onPrimary = kDarkChartTheme.onPrimary;
  Argb tag = kDarkChartTheme.tag;
  Argb surface = kDarkChartTheme.surface;
  // The overlay tokens.
  Argb movingAverage1 = 0, movingAverage2 = 0, movingAverage3 = 0;
  Argb ema2 = 0, ema3 = 0, bbi = 0, bollinger = 0, donchian = 0, keltner = 0, tenkan = 0, sar = 0;
  Argb smcGap = 0xFFFFA726, smcEntry = 0xFF42A5F5;  // the smart-money layer's gap and entry
  std::string fontFamily = "DejaVu Sans";
  bool wide = true;     // a screen at least 600 px wide
  bool narrow = false;  // its shorter side below 600 px
  double textScale = 1.0;

  double seriesStrokeWidth() const { return wide ? 1.2 : 0.9; }
  friend bool operator==(const ChartStyle&, const ChartStyle&) = default;
  double tagFontSize() const;  // the scaled size of 10
};

// The style of a chart for the member's colours on the dark or the light theme. The rising and
// falling colours stay the member's in both.
ChartStyle chartStyleOf(const common::ColorSet& colors, const ScreenMetrics& screen,
                        bool darkTheme = true);

// Cairo's source set to an ARGB colour, its alpha times `opacity`.
void setColour(cairo_t* cr, Argb colour, double opacity = 1.0);

}  // namespace chart::paint
