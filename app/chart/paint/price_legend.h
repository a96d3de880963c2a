#pragma once
// The price legend: the lines that read out the focused candle (time, open, high, low, close,
// change, amplitude) and every price overlay that is on, in the member's language, and their
// layout by width: two lines from 540 px (the candle line, then everything else joined),
// otherwise one line each.

#include <optional>
#include <string>
#include <vector>

#include <cairo.h>

#include "chart/paint/chart_style.h"
#include "chart/paint/overlay_lines.h"
#include "chart/paint/text_painter.h"
#include "common/texts/language.h"
#include "indicators/support_resistance.h"
#include "indicators/swing_points.h"

namespace chart::paint {

struct LegendSpan {
  std::string text;  // ends with its two blanks
  Argb colour = 0;
  int weight = 400;
  double gap = 0;  // room before the text, for a control laid over the legend
  friend bool operator==(const LegendSpan&, const LegendSpan&) = default;
};

struct LegendLine {
  std::vector<LegendSpan> spans;
  std::string text() const;  // the spans joined, for tests and dumps
};

struct LegendCandle {
  std::string time;  // the timestamp cut with the year
  double open = 0, high = 0, low = 0, close = 0;
};

struct LegendInputs {
  std::optional<LegendCandle> candle;  // none: no candles, no legend
  int index = -1;                      // the focused candle
  OverlaySeries series;
  const indicators::DerivedSeries* td = nullptr;                        // down, up
  std::optional<std::vector<indicators::SupportResistanceZone>> zones;  // none: sr is off
  std::optional<indicators::SwingPoints> swing;                         // none: swing is off
  std::vector<std::string> liquidityStatus;  // the liquidity overlay's status lines
};

// Change and amplitude of one candle; both percents are 0 for an open of 0.
struct CandleChange {
  double change = 0;
  double changePercent = 0;
  double amplitudePercent = 0;
};
CandleChange candleChange(double open, double high, double low, double close);

std::vector<LegendLine> buildLegendLines(const LegendInputs& in, const ChartStyle& style,
                                         texts::Language language);
// The lines as the legend box of `width` shows them.
std::vector<LegendLine> legendLayout(const std::vector<LegendLine>& lines, double width);

inline constexpr double kLegendPaddingX = 6;
inline constexpr double kLegendPaddingY = 4;
// The height the laid-out lines take, with the padding.
double legendHeight(const std::vector<LegendLine>& shown, const ChartStyle& style,
                    TextPainter& text);
// Where the first span with room for a control begins (the liquidity settings button), in the
// legend's own coordinates; none when no shown line has one.
struct LegendControlSlot {
  double x = 0, y = 0, width = 0, lineHeight = 0;
};
std::optional<LegendControlSlot> legendControlSlot(const std::vector<LegendLine>& shown,
                                                   const ChartStyle& style, TextPainter& text);
// The room the liquidity settings button takes: its icon and 4 px.
double legendControlGap(const ChartStyle& style);

// The legend's backdrop, a `width` by `height` strip at the origin: the chart's own background
// under its surface colour, since the strip stands over the panel column and its texts take the
// chart's colours. The lines themselves are the legend view's labels.
void paintLegendBackdrop(cairo_t* cr, double width, double height, const ChartStyle& style);

}  // namespace chart::paint
