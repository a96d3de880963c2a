/*
 * Gathers the colours, text scale and screen class that painters draw with, and sets a Cairo
 * source from an ARGB value. chartStyleOf copies the theme's colours, resolves the rising, falling
 * and overlay colours from the member's set, then derives the screen flags that the stroke width
 * and tag font size depend on.
 */
#include "chart/paint/chart_style.h"

#include "common/layout_rules.h"

namespace chart::paint {

double ChartStyle::tagFontSize() const { return common::scaledFontSize(narrow, 10) * textScale; }

const ChartThemeColours& chartThemeColours(bool darkTheme) {
  // Both themes are constants with static lifetime, so the reference stays valid.
  return darkTheme ? kDarkChartTheme : kLightChartTheme;
}

ChartStyle chartStyleOf(const common::ColorSet& colors, const ScreenMetrics& screen,
                        bool darkTheme) {
  using common::ChartColor;
  ChartStyle style;
  const auto& theme = chartThemeColours(darkTheme);
  style.background = theme.background;
  style.text = theme.text;
  style.secondaryText = theme.secondaryText;
  style.faintOutline = theme.faintOutline;
  style.primary = theme.primary;
  style.onPrimary = theme.onPrimary;
  style.tag = theme.tag;
  style.surface = theme.surface;
  style.rising = common::upColor(colors, common::kStandardGreen, common::kStandardRed);
  style.falling = common::downColor(colors, common::kStandardGreen, common::kStandardRed);
  const auto token = [&](ChartColor t) { return common::resolveTokenColour(colors, t); };
  style.movingAverage1 = token(ChartColor::MovingAverage1);
  style.movingAverage2 = token(ChartColor::MovingAverage2);
  style.movingAverage3 = token(ChartColor::MovingAverage3);
  style.ema2 = token(ChartColor::Ema2);
  style.ema3 = token(ChartColor::Ema3);
  style.bbi = token(ChartColor::Bbi);
  style.bollinger = token(ChartColor::Bollinger);
  style.donchian = token(ChartColor::Donchian);
  style.keltner = token(ChartColor::Keltner);
  style.tenkan = token(ChartColor::Tenkan);
  style.sar = token(ChartColor::Sar);
  // The colours passed here equal the ones ChartStyle starts these two fields with.
  style.smcGap = common::resolveTokenColour(colors, ChartColor::SmcGap, 0xFFFFA726);
  style.smcEntry = common::resolveTokenColour(colors, ChartColor::SmcEntry, 0xFF42A5F5);
  // A width that is not a number counts as wide.
  style.wide = !(screen.width < 600);
  style.narrow = screen.narrow();
  // Zero, negative and not-a-number scales fail the comparison and become 1, so tagFontSize never
  // multiplies by them.
  style.textScale = screen.textScale > 0 ? screen.textScale : 1.0;
  return style;
}

void setColour(cairo_t* cr, Argb colour, double opacity) {
  // Cairo takes straight colour here, so opacity touches alpha alone: 0x80FF0000 at 0.5 keeps red
  // at 1 with alpha about 0.25.
  cairo_set_source_rgba(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                        (colour & 0xFF) / 255.0, ((colour >> 24) & 0xFF) / 255.0 * opacity);
}

}  // namespace chart::paint
