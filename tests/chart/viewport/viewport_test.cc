// The chart's horizontal geometry: the worked cases for many and few candles, the zoom limits,
// the candle share of the plot, the price-axis width and the time scale built on them.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "chart/viewport/chart_viewport.h"
#include "chart/viewport/time_scale.h"

namespace {

using chart::ScreenMetrics;
using chart::ViewportInputs;

// Works through the chart's horizontal layout from screen size to candle positions. A helper
// builds the inputs, including the price-axis width that is taken off the plot, and the viewport
// functions turn them and a candle count into a starting matrix, zoom limits and an index range.
// The axis-span cases give the limits that the time scale is then set up with, so its pixel
// positions follow from the same numbers. Inputs that leave nothing to draw have their own
// expected fallback values.
constexpr ScreenMetrics kWide{1280, 800, 1.0};
constexpr ScreenMetrics kCompact{400, 800, 1.0};
constexpr ScreenMetrics kLandscapePhone{800, 400, 1.0};

// The axis width starts at 0 and is filled in by the price-axis function. No text measurer is
// passed, so the base width applies, for example 38 on a compact screen. The memo is local, so no
// case depends on an earlier one.
ViewportInputs inputs(ScreenMetrics screen, std::optional<double> width, bool band = false) {
  ViewportInputs in{screen, width, band, 0};
  std::optional<chart::AxisWidthMemo> memo;
  const double prices[] = {100.0};
  in.priceAxisLabelWidth = chart::priceAxisLabelWidth(screen, prices, {}, memo);
  return in;
}

TEST(ChartViewport, InitialViewportForManyAndFewCandles) {
  const struct {
    const char* name;
    ScreenMetrics screen;
    int candles;
    std::optional<double> shown;
    double scale, baseScale, maxScale;
  } cases[] = {
      {"1000 on a wide screen: the newest 300", kWide, 1000, std::nullopt, 1000.0 / 300,
       1000.0 / 300, 1000.0 / 12},
      {"300 on a wide screen", kWide, 300, std::nullopt, 1, 1, 25},
      {"50 on a wide screen", kWide, 50, std::nullopt, 1, 1, 50.0 / 12},
      {"60 on a compact screen", kCompact, 60, std::nullopt, 1, 1, 5},
      {"240 on a compact screen", kCompact, 240, std::nullopt, 4, 4, 20},
      {"a reload keeps 100 per view", kWide, 1000, 100.0, 10, 1000.0 / 300, 1000.0 / 12},
      {"30 candles zoom at most 2.5", kWide, 30, 5.0, 2.5, 1, 2.5},
      {"12 candles never zoom", kWide, 12, 2.0, 1, 1, 1},
      {"a shown count of 0 is the default", kWide, 600, 0.0, 2, 2, 50},
  };
  // The scale is the candle count over the candles shown, held between 1 and count / 12. With 30
  // candles and 5 shown, 30 / 5 = 6 is held to 30 / 12 = 2.5; with 12 candles the limit is already
  // 1. A remembered count changes the scale but not the base scale, which stays at 1000 / 300.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto in = inputs(c.screen, c.screen.width);
    const auto v = chart::initialViewport(in, c.candles, c.shown);
    ASSERT_TRUE(v.ready);
    EXPECT_DOUBLE_EQ(chart::matrixScale(v.matrix), c.scale);
    EXPECT_DOUBLE_EQ(v.baseScale, c.baseScale);
    EXPECT_DOUBLE_EQ(v.maxScale, c.maxScale);
    EXPECT_EQ(v.lastIndex, c.candles - 1);
    if (c.scale == 1) {
      EXPECT_EQ(v.matrix, common::kIdentity4);
      EXPECT_EQ(v.firstIndex, 0);
    } else {
      // The last candle keeps its place: tx = -P x fraction x (s - 1).
      const double plot = chart::plotWidth(in);
      // The last candle is drawn at P * fraction * s + tx, and this shift brings that back to P *
      // fraction at any scale.
      EXPECT_DOUBLE_EQ(chart::matrixTranslationX(v.matrix),
                       -plot * chart::visibleCandleFraction(in) * (c.scale - 1));
      if (c.candles >= 300) {  // the axis is not widened: s candles per view at the fraction
        const int shownCount = v.lastIndex - v.firstIndex + 1;
        EXPECT_NEAR(shownCount, c.candles / c.scale, 6) << "two candles of margin each side";
      }
    }
  }
}

TEST(ChartViewport, NotReadyWithoutCandlesOrWidth) {
  const struct {
    const char* name;
    int candles;
    std::optional<double> width;
  } cases[] = {{"no candles", 0, 1280.0},
               {"no layout yet", 500, std::nullopt},
               {"plot eaten by the axis", 500, 60.0}};
  // The axis alone takes 46 * 14 / 11, about 58.5, of the 60 px in the last case. With no candles
  // the range is 0..-1, which is empty, so a loop over it does nothing.
  for (const auto& c : cases) {
    const auto v = chart::initialViewport(inputs(kWide, c.width), c.candles, std::nullopt);
    EXPECT_FALSE(v.ready) << c.name;
    EXPECT_EQ(v.matrix, common::kIdentity4) << c.name;
    EXPECT_EQ(v.firstIndex, 0) << c.name;
    EXPECT_EQ(v.lastIndex, c.candles - 1) << c.name;
    EXPECT_EQ(v.baseScale, 1.0) << c.name;
    EXPECT_EQ(v.maxScale, 8.0) << c.name;
  }
}

TEST(ChartViewport, AxisSpanAndCandleShare) {
  // 50 candles on a wide screen: 80 slots from -13.7 to 66.3, the candles at the right.
  const auto wide = inputs(kWide, 1280);
  // The right end is (50 + 0.2) / 0.75 - 0.6 = 66.333. That spans only about 67 slots from -0.6,
  // fewer than the minimum of 80, so the left end moves out to 66.333 - 80 = -13.667. With 1000
  // candles the span is long enough and the left end stays at -0.6.
  EXPECT_NEAR(chart::xAxisMinForCount(wide, 50), -13.667, 0.001);
  EXPECT_NEAR(chart::xAxisMaxForCount(wide, 50), 66.333, 0.001);
  EXPECT_NEAR(chart::xAxisMaxForCount(wide, 1000), 1000.2 / 0.75 - 0.6, 1e-9);
  EXPECT_DOUBLE_EQ(chart::xAxisMinForCount(wide, 1000), -0.6);

  const struct {
    const char* name;
    ViewportInputs in;
    double fraction;
  } shares[] = {
      {"wide", inputs(kWide, 1280), 0.75},
      {"wide with the band", inputs(kWide, 1280, true), 0.75},
      {"landscape phone: narrow, not compact", inputs(kLandscapePhone, 800), 0.98},
      {"compact without the band", inputs(kCompact, 400), 0.98},
      {"compact with the band, plot of 300", inputs(kCompact, 300 + 38 + 8, true), 1 - 62.0 / 300},
      {"compact with the band, tiny plot", inputs(kCompact, 100, true), 0.6},
      {"compact with the band, no plot", inputs(kCompact, 40, true), 0.8},
  };
  // In the compact band cases the share is 1 - 62 / plot, never under 0.6. A width of 100 leaves a
  // plot of 54, where the formula would go below zero, and a width of 40 leaves none, which has
  // its own value of 0.8.
  for (const auto& c : shares) {
    EXPECT_NEAR(chart::visibleCandleFraction(c.in), c.fraction, 1e-12) << c.name;
  }
}

// The axis and its tags are as wide as the widest price the coin can show at its precision: a
// BTC close needs more than the base width, ETH and a close below 1 keep theirs.
TEST(ChartViewport, PriceAxisWidthIsTheWidestPriceText) {
  int measured = 0;
  double measuredSize = 0;
  // Stands in for a font: 7.5 px for each character. It counts its calls so the test can tell a
  // reused width from a measured one.
  const chart::TextWidth measure = [&](std::string_view text, double size, int weight) {
    ++measured;
    measuredSize = size;
    EXPECT_EQ(weight, 600);
    return 7.5 * static_cast<double>(text.size());
  };
  // Shared by all rows on purpose, which makes their order matter: a row whose text equals the
  // last one measured must not add a call.
  std::optional<chart::AxisWidthMemo> memo;
  // Seven characters need 7 * 7.5 + 6 = 58.5, just under this 58.55, so 1863.17 and 23.4 keep the
  // base while eight characters exceed it.
  const double base = 46.0 * 14 / 11;
  const struct {
    const char* name;
    std::vector<double> prices;
    double width;
  } cases[] = {
      {"BTC: 54330.70 in eight characters", {54330.70}, 8 * 7.5 + 6},
      {"the same text again is not measured", {54321.0, 12345.6}, 8 * 7.5 + 6},
      {"119709.30 in nine", {119709.30}, 9 * 7.5 + 6},
      {"the widest of several", {0.5401, 1863.17, 119709.30}, 9 * 7.5 + 6},
      {"ETH's 1863.17: the base width", {1863.17}, base},
      {"23.4567 takes four decimals: the base", {23.4}, base},
      {"a close of 0", {0.0}, base},
      {"no price", {}, base},
      {"0.5401 padded to six significant digits", {0.5401}, 8 * 7.5 + 6},
      {"0.000123 keeps its leading zeros", {0.000123}, 11 * 7.5 + 6},
      {"a negative price", {-0.5}, 9 * 7.5 + 6},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(chart::priceAxisLabelWidth(kWide, c.prices, measure, memo), c.width) << c.name;
  }
  // Eleven rows, seven calls: the second and fourth repeat the text before them, and a close of 0
  // and an empty list have no text to measure.
  EXPECT_EQ(measured, 7) << "once per distinct text";
  EXPECT_EQ(measuredSize, 12) << "the tags' font on a wide screen";
  EXPECT_EQ(memo->text, "-0.000000");

  const ScreenMetrics compact{400, 800, 1.0};
  const double two[] = {2.0}, none[] = {0.0};
  EXPECT_DOUBLE_EQ(chart::priceAxisLabelWidth(compact, none, measure, memo), 38);
  EXPECT_DOUBLE_EQ(chart::priceAxisLabelWidth(compact, two, measure, memo), 6 * 7.5 + 6)
      << "four decimals need more than the compact base";
  EXPECT_EQ(measuredSize, 10);
  // Each digit becomes a 0, so the width depends on the number of digits and not on which ones
  // they are. Smaller prices get more decimals: two for 54330.7, four for 99.999, nine for
  // 0.000123.
  EXPECT_EQ(chart::widestPriceText(54330.7), "00000.00");
  EXPECT_EQ(chart::widestPriceText(99.999), "00.0000");
  EXPECT_EQ(chart::widestPriceText(0.000123), "0.000000000");
}

TEST(ChartViewport, DensitiesAndRemainders) {
  EXPECT_EQ(chart::defaultVisibleCandles(kWide), 300);
  EXPECT_EQ(chart::defaultVisibleCandles(kCompact), 60);
  EXPECT_EQ(chart::minimumSlotSpan(kCompact), 40);
  EXPECT_EQ(chart::chartRightPadding(kLandscapePhone), 24);
  EXPECT_EQ(chart::liquidityBandWidth(kCompact), 56);
  const struct {
    double a, d, expected;
  } remainders[] = {{70, 1280, 1210},      {-5, 100, 100}, {500, 100, 0},
                    {1.0 / 0.0, 100, 100}, {10, 0, 0},     {10, 0.0 / 0.0, 0}};
  // The result is d - a held to 0..d: 1280 - 70 = 1210, while 100 + 5 is cut to 100. An infinite a
  // takes nothing away, and a d of 0 or one that is not a number gives 0.
  for (const auto& r : remainders) {
    EXPECT_EQ(chart::clampedRemainder(r.a, r.d), r.expected) << r.a << " of " << r.d;
  }
}

TEST(TimeScale, MapsIndexesAndKeepsTheRangeUntilItsInputsChange) {
  chart::TimeScale scale;
  // Before any axis is set the range is already the empty 0..-1.
  EXPECT_EQ(scale.visibleRange(), (std::pair{0, -1}));
  scale.setAxis(1000, -0.6, 1000.2 / 0.75 - 0.6, 1000);
  scale.setTransform(4, -1000 * 0.75 * 3);  // zoomed 4x, the newest candle kept at 75 %
  for (double index : {0.0, 10.5, 999.0}) {
    EXPECT_NEAR(scale.indexAt(scale.xOf(index)), index, 1e-9);
  }
  // At scale 1 the last candle lies at 750 * 999.6 / 1000.2. Four times that less 2250 is about
  // 748.2, just left of the 75 % line.
  EXPECT_NEAR(scale.xOf(999), 1000 * 0.75 * (1000 - 0.4) / (1000 + 0.2) * 4 - 2250, 1e-9);
  const auto [first, last] = scale.visibleRange();
  // The left edge falls at index 749.55, so the range begins at 749 - 2 = 747. On the right the
  // same margin is cut off at the last candle.
  EXPECT_EQ(first, static_cast<int>(std::floor(scale.indexAt(0))) - 2);
  EXPECT_EQ(last, 999);
  scale.setTransform(4, -2350);  // panned left: older candles leave the view
  EXPECT_GT(scale.visibleRange().first, first);
  // A width of 0 must empty a range that was valid a moment ago, so the earlier result may not be
  // reused after the axis changes.
  scale.setAxis(0, -0.6, 80, 1000);
  EXPECT_EQ(scale.visibleRange(), (std::pair{0, -1}));
}

}  // namespace
