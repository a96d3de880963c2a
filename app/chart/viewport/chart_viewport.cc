/*
 * Works out the horizontal layout in steps that build on each other: the price label width and the
 * padding give the plot width, the candle fraction gives the axis span, and initialViewport
 * combines them into a matrix and a visible range. Screen size picks between compact and wide
 * constants throughout. Missing widths and unusable numbers fall back to a default or to a result
 * that is not ready. The only state is the label width memo, which the caller owns.
 */
#include "chart/viewport/chart_viewport.h"

#include <algorithm>
#include <cmath>

#include "common/values/number_formats.h"

namespace chart {

bool ScreenMetrics::compact() const { return width < common::kNarrowLayoutWidth; }
// Uses the shorter side, so an 800 by 500 window is narrow without being compact.
bool ScreenMetrics::narrow() const { return common::isNarrowWidth(std::min(width, height)); }

bool isCompactChart(const ScreenMetrics& screen) { return screen.compact(); }
int defaultVisibleCandles(const ScreenMetrics& screen) { return screen.compact() ? 60 : 300; }
double minimumSlotSpan(const ScreenMetrics& screen) { return screen.compact() ? 40 : 80; }
double chartRightPadding(const ScreenMetrics& screen) { return screen.compact() ? 8 : 24; }
double liquidityBandWidth(const ScreenMetrics& screen) { return screen.compact() ? 56 : 120; }

double clampedRemainder(double a, double d) {
  if (!std::isfinite(d) || !(d > 0)) return 0;
  if (!std::isfinite(a)) return d;
  return d - std::clamp(a, 0.0, d);
}

double maxZoomForCount(int candleCount) {
  return std::clamp(static_cast<double>(candleCount) / 12.0, 1.0, 256.0);
}

std::string widestPriceText(double price) {
  std::string text = values::formatPrice(price);
  if (!std::isfinite(price) || price == 0) return "0";
  const double magnitude = std::fabs(price);
  std::size_t leadingZeros = 0;
  // Counted before the digits are overwritten with zeros below, since afterwards every decimal
  // would look like a leading zero.
  if (const auto dot = text.find('.'); magnitude < 1 && dot != std::string::npos)
    while (dot + 1 + leadingZeros < text.size() && text[dot + 1 + leadingZeros] == '0')
      ++leadingZeros;
  for (auto& c : text)
    if (c >= '1' && c <= '9') c = '0';
  if (text.find_first_of("eE") != std::string::npos) return text;  // exponent form: as written
  // Below 1 the zeros after the point come on top of six digits: 0.00123 has two, so it is padded
  // to 8 decimals. The padding only adds zeros and never cuts a longer text.
  const std::size_t decimals = magnitude >= 100 ? 2 : magnitude >= 1 ? 4 : leadingZeros + 6;
  auto dot = text.find('.');
  if (dot == std::string::npos) {
    text += '.';
    dot = text.size() - 1;
  }
  while (text.size() - dot - 1 < decimals) text += '0';
  return text;
}

double priceAxisLabelWidth(const ScreenMetrics& screen, std::span<const double> prices,
                           const TextWidth& measure, std::optional<AxisWidthMemo>& memo) {
  const double base = common::scaledDimension(screen.narrow(), screen.compact() ? 38 : 46);
  if (!measure) return base;
  std::string text;
  for (double price : prices) {
    if (!std::isfinite(price) || price == 0) continue;
    // Texts of one form differ in width only by their length (tabular digits).
    if (auto widest = widestPriceText(price); widest.size() > text.size()) text = std::move(widest);
  }
  if (text.empty()) return base;
  const double fontSize = common::scaledFontSize(screen.narrow(), 10);
  const double scaledSize = fontSize * screen.textScale;
  // The memo must match the text and both sizes, so a changed text scale measures again. The
  // stored width already includes the 6 px margin, which is taken off below to get the bare text
  // width.
  if (!memo || memo->text != text || memo->fontSize != fontSize || memo->scaledSize != scaledSize) {
    memo = AxisWidthMemo{text, fontSize, scaledSize, measure(text, scaledSize, 600) + 6};
  }
  // A tag draws its text 2 px in from each side: a text that fits the base tag keeps the base.
  const double textWidth = memo->width - 6;
  // With a base of 46, a text 42 wide keeps 46, while one 43 wide gives 49.
  return textWidth <= base - 4 ? base : std::max(base, memo->width);
}

double reservedRightWidth(const ViewportInputs& in) {
  return in.priceAxisLabelWidth + chartRightPadding(in.screen);
}

double plotWidth(const ViewportInputs& in) {
  if (!in.chartWidth) return 0;
  // The reserved width is the part taken away and the chart width the whole, so a chart narrower
  // than its reserved room gets a plot of 0, not a negative one.
  return clampedRemainder(reservedRightWidth(in), *in.chartWidth);
}

double visibleCandleFraction(const ViewportInputs& in) {
  if (!in.screen.compact() && !in.screen.narrow()) return 0.75;
  if (!in.liquidityBandShown) return 0.98;
  const double w = in.chartWidth.value_or(in.screen.width) - reservedRightWidth(in);
  // Candles end 6 px short of the band: a compact chart 360 wide with 46 reserved leaves 314, and
  // 1 - 62 / 314 is about 0.80.
  if (w > 0) return std::clamp(1 - (liquidityBandWidth(in.screen) + 6) / w, 0.6, 0.98);
  return 0.8;
}

double xAxisMaxForCount(const ViewportInputs& in, int candleCount) {
  // The candles occupy -0.6 to n - 0.4, which is n + 0.2 slots, and dividing by the fraction adds
  // the free room on the right. For 300 candles at 0.75 the axis ends near 399.67.
  return (candleCount + 0.2) / visibleCandleFraction(in) - 0.6;
}

double xAxisMinForCount(const ViewportInputs& in, int candleCount) {
  const double filled = (candleCount + 0.2) / visibleCandleFraction(in);
  // A short list widens the axis to the left, so its candles stay by the right end: 30 candles at
  // 0.75 fill about 40.27 slots, and the 39.73 missing from 80 move the minimum to about -40.33.
  return -0.6 - std::max(0.0, minimumSlotSpan(in.screen) - filled);
}

InitialViewport initialViewport(const ViewportInputs& in, int candleCount,
                                std::optional<double> shown) {
  const int n = std::max(candleCount, 0);
  InitialViewport notReady;
  notReady.lastIndex = n - 1;
  if (n == 0 || !in.chartWidth) return notReady;
  const double plot = plotWidth(in);
  if (!(plot > 0)) return notReady;

  const double base = std::max(n / static_cast<double>(defaultVisibleCandles(in.screen)), 1.0);
  const double maxScale = maxZoomForCount(n);
  double count = shown.value_or(defaultVisibleCandles(in.screen));
  if (!(count > 0) || !std::isfinite(count)) count = defaultVisibleCandles(in.screen);
  // On a wide screen, 600 candles with 150 shown give scale 4, under the limit of 50; asking for
  // more candles than exist gives 1.
  const double scale = std::clamp(n / count, 1.0, maxScale);
  const double fraction = visibleCandleFraction(in);
  const auto matrix = common::horizontalZoomMatrix(plot, scale, fraction);
  const auto [first, last] =
      common::visibleBarRange(n, xAxisMaxForCount(in, n), xAxisMinForCount(in, n),
                              matrixScale(matrix), matrixTranslationX(matrix), plot);
  return {base, first, last, matrix, maxScale, true};
}

double matrixScale(const common::Matrix4& m) {
  double largest = 0;
  for (int column = 0; column < 3; ++column) {
    // Each axis column is four consecutive values, and its fourth is left out of the length.
    const double* c = &m[static_cast<size_t>(column) * 4];
    largest = std::max(largest, std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]));
  }
  return largest;
}

double matrixTranslationX(const common::Matrix4& m) { return m[12]; }

}  // namespace chart
