#pragma once
// The numbers of the chart's horizontal geometry: the room kept for the price axis, the plot
// width, the span of the candle axis (candle i sits at x = i), the share of the plot the candles
// use, the default density, the zoom limits and the first viewport of freshly loaded candles.
// Pure arithmetic over the screen, the chart's laid-out width and the newest close.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/layout_rules.h"

namespace chart {

// The window's logical size and the member's text scale.
struct ScreenMetrics {
  double width = 0;
  double height = 0;
  double textScale = 1.0;

  bool compact() const;  // width below 600
  bool narrow() const;   // shorter side below 600
};

bool isCompactChart(const ScreenMetrics& screen);
int defaultVisibleCandles(const ScreenMetrics& screen);  // 300 wide, 60 compact
double minimumSlotSpan(const ScreenMetrics& screen);     // 80 wide, 40 compact
double chartRightPadding(const ScreenMetrics& screen);   // 24 wide, 8 compact
double liquidityBandWidth(const ScreenMetrics& screen);  // 120 wide, 56 compact

// 0 when d is not a finite number above 0; d when a is not finite; else d - clamp(a, 0, d).
double clampedRemainder(double a, double d);
// clamp(n / 12, 1, 256): at least 12 candles stay in view at the deepest zoom.
double maxZoomForCount(int candleCount);

// Width of one text line at a font size (already text-scaled) and weight; the widget layer
// measures with the real font.
using TextWidth = std::function<double(std::string_view text, double fontSize, int weight)>;

// The last measured price-axis label, so one close text is measured once.
struct AxisWidthMemo {
  std::string text;
  double fontSize = 0;
  double scaledSize = 0;
  double width = 0;
};

// The widest text the price format writes at the precision of `price`'s magnitude, every digit
// a "0" (the axis font's digits are tabular): two decimals from 100, four from 1, six
// significant digits below 1. "0" for 0 or no number.
std::string widestPriceText(double price);

// The width of the price axis and of the price tags on it: the base width (46 wide, 38 compact,
// scaled on wide screens), or, when the widest price text among `prices` does not fit a tag of
// that width, its measured width + 6. Only the chart model asks (`ChartModel::viewportInputs`);
// every panel reads the answer from there.
double priceAxisLabelWidth(const ScreenMetrics& screen, std::span<const double> prices,
                           const TextWidth& measure, std::optional<AxisWidthMemo>& memo);

// Everything the horizontal geometry reads at one moment.
struct ViewportInputs {
  ScreenMetrics screen;
  std::optional<double> chartWidth;  // none before the first layout
  bool liquidityBandShown = false;
  double priceAxisLabelWidth = 46;
};

double reservedRightWidth(const ViewportInputs& in);  // label width + right padding
double plotWidth(const ViewportInputs& in);           // 0 without a chart width
double visibleCandleFraction(const ViewportInputs& in);
// The candle axis at scale 1: from xAxisMinForCount at the plot's left edge to
// xAxisMaxForCount at its right edge, never fewer than minimumSlotSpan slots.
double xAxisMaxForCount(const ViewportInputs& in, int candleCount);
double xAxisMinForCount(const ViewportInputs& in, int candleCount);

// The viewport a freshly loaded candle list starts with.
struct InitialViewport {
  double baseScale = 1.0;
  int firstIndex = 0;
  int lastIndex = -1;
  common::Matrix4 matrix = common::kIdentity4;
  double maxScale = 8.0;
  bool ready = false;
};

// `shown` is the number of candles to keep in view (the density before a reload); none: the
// default. Not ready while the chart has no width or no plot.
InitialViewport initialViewport(const ViewportInputs& in, int candleCount,
                                std::optional<double> shown);

// The scale of a matrix (the largest length of its first three axis columns) and its
// horizontal translation in pixels.
double matrixScale(const common::Matrix4& m);
double matrixTranslationX(const common::Matrix4& m);

}  // namespace chart
