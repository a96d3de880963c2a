// Time and price axis labels: the cut of a candle's date-time per timeframe, the fit test at
// the plot edges, the price texts for a step, the crowding of the axis ends, the axis titles
// every layer reserves and the price scale's label values.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chart/model/timeframe_minutes.h"
#include "chart/viewport/chart_viewport.h"
#include "chart/viewport/price_axis_labels.h"
#include "chart/viewport/price_scale.h"
#include "chart/viewport/time_axis_labels.h"
#include "chart/viewport/time_scale.h"

namespace {

// Names are case-sensitive: "1m" is one minute and "1M" is 30 days, 30 × 1440 = 43200. An unknown
// name gives 0, as "1Y" does beside "1y".
TEST(TimeframeMinutes, Table) {
  const std::pair<std::string_view, int> cases[] = {
      {"1m", 1},      {"3m", 3},    {"15m", 15},  {"1h", 60},    {"4h", 240},   {"12h", 720},
      {"1d", 1440},   {"2d", 2880}, {"5d", 7200}, {"1w", 10080}, {"1M", 43200}, {"3M", 129600},
      {"1y", 525600}, {"1Y", 0},    {"", 0},      {"10m", 0}};
  for (auto [tf, minutes] : cases) EXPECT_EQ(chart::timeframeMinutes(tf), minutes) << tf;
  EXPECT_FALSE(chart::knownTimeframeMinutes("2w"));
}

// `withYear` matters for the day and intraday cuts: "1d" without it drops the year, while "1w"
// keeps the year even so. The 16-character limit counts code points: the full-width "２０２４-03-05"
// has 10 of them but 18 bytes, so counting bytes would cut it instead of leaving it whole.
TEST(TimeAxisLabels, CutByTheActiveTimeframe) {
  const struct {
    std::optional<std::string_view> value;
    std::string_view timeframe;
    bool withYear;
    std::string_view label;
  } cases[] = {
      {"2024-03-05 14:30:00", "1y", false, "2024"},
      {"2024-03-05 14:30:00", "3M", false, "2024-03"},
      {"2024-03-05 14:30:00", "1M", true, "2024-03"},
      {"2024-03-05 14:30:00", "1w", false, "2024-03-05"},
      {"2024-03-05 14:30:00", "1d", false, "03-05"},
      {"2024-03-05 14:30:00", "5d", true, "2024-03-05"},
      {"2024-03-05 14:30:00", "4h", false, "03-05 14:30"},
      {"2024-03-05 14:30:00", "4h", true, "2024-03-05 14:30"},
      {"2024-03-05T14:30:00", "15m", false, "03-05 14:30"},
      {"2024-03-05 14:30:00", "7x", false, "03-05 14:30"},  // unknown: intraday
      {"2024-03-05", "1y", false, "2024-03-05"},            // under 16 characters: whole
      {"2024-03-05 14:30", "1y", false, "2024"},
      {std::nullopt, "1h", false, ""},
      // Characters are code points: a multi-byte year is cut whole, never mid-character.
      {"２０２４-03-05 14:30:00", "1y", false, "２０２４"},
      {"２０２４-03-05 14:30:00", "1h", false, "03-05 14:30"},
      {"２０２４-03-05", "1h", false, "２０２４-03-05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chart::formatTimeAxisLabel(c.value, c.timeframe, c.withYear), c.label)
        << c.value.value_or("none") << " on " << c.timeframe;
  }
}

TEST(TimeAxisLabels, OnlyCandleIndexesThatFitInsideThePlot) {
  // 100 candles over a 1000 px plot from x = 0 to 100: one candle every 10 px.
  chart::TimeScale scale;
  scale.setAxis(100, 0, 100, 1000);
  // The text repeats every 50 candles, so index 50 reads 14:10 again. The measured width is fixed
  // at 40 px, which keeps the fit test independent of fonts: a label needs 20 px on either side of
  // its centre.
  chart::TimeAxisContext context{
      &scale, [](int i) { return "2024-03-05 14:" + std::to_string(10 + i % 50) + ":00"; }, "1h",
      false, [](std::string_view, double, int) { return 40.0; }};

  // The row for index = count is panned 200 px left, to 1000 - 200 = 800 px, well inside the plot,
  // so only its index can refuse it. At 99 the index is valid, but the label would end at 990 + 20
  // = 1010 px, past the 1000 px edge.
  const struct {
    const char* name;
    double x, translation;
    bool shown;
  } cases[] = {
      {"index -1", -1, 0, false},
      {"index = count", 100, -200, false},
      {"3 px from the left edge, half width 20", 0.3, 0, false},
      {"the same label panned 20 px right", 0.3, 20, true},
      {"rounded to index 50", 50.4, 0, true},
      {"cut at the right edge", 99, 0, false},
  };
  for (const auto& c : cases) {
    scale.setTransform(1, c.translation);
    const auto label = chart::timeAxisLabel(context, 100, c.x);
    EXPECT_EQ(label.has_value(), c.shown) << c.name;
    if (label) {
      EXPECT_EQ(label->fontSize, 12) << c.name;
    }
  }
  // Uses the translation of 0 left by the last case. 50.4 rounds to candle 50, whose minute is 10
  // + 50 % 50 = 10.
  EXPECT_EQ(chart::timeAxisLabel(context, 100, 50.4)->text, "03-05 14:10");

  // Before the chart is laid out every candle's label is shown.
  chart::TimeScale unlaid;
  context.scale = &unlaid;
  // On the laid-out scale a label at x = 0 would lose its left half and be refused; with no plot
  // width yet there is no edge to test.
  EXPECT_TRUE(chart::timeAxisLabel(context, 100, 0));
}

// Layers are drawn over each other, so a layer without labels must reserve the same right and
// bottom space as the one that has them, or their plots would not line up.
TEST(AxisTitles, EveryLayerReservesTheSameSpace) {
  const chart::ViewportInputs wide{{1280, 800, 1}, 1280.0, false, 58.5};
  const chart::ViewportInputs narrow{{800, 400, 1}, 800.0, false, 46};
  const auto candles = chart::buildAxisTitles(wide, chart::timeLabelIntervalFor(301), true);
  const auto overlay = chart::buildAxisTitles(wide, 1, false);
  // The price label's width of 58.5 plus 24 of padding.
  EXPECT_EQ(candles.rightReservedWidth, 58.5 + 24);
  EXPECT_EQ(candles.bottomReservedHeight, 28);
  // The count is divided by five and rounded up: 301 / 5 = 60.2 gives 61. The result is at least
  // 1, so an empty chart still has a usable interval.
  EXPECT_EQ(candles.timeLabelInterval, 61);
  EXPECT_TRUE(candles.showLabels);
  EXPECT_EQ(overlay.rightReservedWidth, candles.rightReservedWidth);
  EXPECT_EQ(overlay.bottomReservedHeight, candles.bottomReservedHeight);
  EXPECT_EQ(overlay.timeLabelInterval, 1);
  EXPECT_FALSE(overlay.showLabels);
  EXPECT_EQ(chart::buildAxisTitles(narrow, 1, true).bottomReservedHeight, 22);
  EXPECT_EQ(chart::timeLabelIntervalFor(0), 1);
  EXPECT_EQ(chart::timeLabelIntervalFor(5), 1);
  EXPECT_EQ(chart::timeLabelIntervalFor(6), 2);
}

// Below 1 the text takes the step's decimals only when that is no shorter than formatQuantity. For
// 0.000012345, six decimals would give 0.000012, shorter than 0.0000123, so the latter stays; nine
// decimals give the longer 0.000012345 and win. Seven decimals of 0.123456789 would be seven
// significant digits, so the text stops at 0.123457.
TEST(PriceAxisLabels, TextForAStep) {
  const struct {
    double price;
    std::optional<double> step;
    std::string_view text;
  } cases[] = {
      {0, 0.5, "0"},
      {65432.17, 0.01, "65432"},
      {65432.17, 1000, "65432"},
      {12.3456, 0.001, "12.35"},             // from 1 up: formatQuantity
      {0.4567, 0.0005, "0.4567"},            // four decimals for the step
      {0.4567, 0.1, "0.457"},                // never fewer digits than formatQuantity
      {0.000012345, 0.000001, "0.0000123"},  // the 6-decimal form is shorter
      {0.000012345, 1e-9, "0.000012345"},    // decimals for the step, when not shorter
      {-0.25, 0.01, "-0.25"},
      {0.5, 0, "0.5"},             // no positive step: formatQuantity
      {0.5, std::nullopt, "0.5"},  // sub-panels pass none
      {0.001, 0.001, "0.001"},
      {0.123456789, 0.0000001, "0.123457"},  // at most six significant digits
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chart::priceAxisLabel(c.price, c.step, false, 58.5, 24).text, c.text)
        << c.price << " step " << c.step.value_or(-1);
  }
  // The narrow form takes the smaller font; the box width and the padding come back as they were
  // passed.
  const auto label = chart::priceAxisLabel(1, 1, true, 46, 8);
  EXPECT_EQ(label.fontSize, 10);
  EXPECT_EQ(label.boxWidth, 46);
  EXPECT_EQ(label.leftPadding, 8);
}

// The top is y - 8, held between 0 and 200 - 16 = 184. At y = 200 that turns 192 into 184. In a
// plot 10 px high the lower limit wins over the negative upper one, so the label starts at 0.
TEST(PriceAxisLabels, TheLabelsAtTheAxisEndsStayInsideThePlot) {
  // A 16 px label centred on y in a plot 200 px high.
  EXPECT_EQ(chart::axisLabelTop(100, 16, 200), 92) << "centred inside";
  EXPECT_EQ(chart::axisLabelTop(0, 16, 200), 0) << "the top end: moved down, not cut";
  EXPECT_EQ(chart::axisLabelTop(3, 16, 200), 0);
  EXPECT_EQ(chart::axisLabelTop(200, 16, 200), 184) << "the bottom end: moved up";
  EXPECT_EQ(chart::axisLabelTop(8, 16, 200), 0) << "already inside";
  EXPECT_EQ(chart::axisLabelTop(50, 16, 10), 0) << "a plot lower than the label";
}

TEST(TimeAxisLabels, OneEveryIntervalOnItsMultiples) {
  chart::TimeScale scale;
  // Candle i is centred at (i + 0.6) × 10 px, so candle 0 lies at 6 px and candle 20 at 206 px.
  scale.setAxis(100, -0.6, 99.4, 1000);  // 10 px a candle
  const chart::TimeAxisContext context{
      &scale,
      [](int i) {
        return "2024-03-05 " + std::to_string(10 + i / 60) + ":" + (i % 60 < 10 ? "0" : "") +
               std::to_string(i % 60) + ":00";
      },
      "1m", false, [](std::string_view, double, int) { return 40.0; }};
  const auto labels = chart::timeAxisLabels(context, 100, 13, 60, 10);
  // The window starts at 13, yet the labels fall on multiples of 10 and not on 13, 23 and so on. A
  // pan therefore keeps the same candles labelled.
  ASSERT_EQ(labels.size(), 5u) << "20, 30, 40, 50 and 60";
  EXPECT_EQ(labels.front().text, "03-05 10:20");
  EXPECT_NEAR(labels.front().centreX, scale.xOf(20), 1e-9);
  EXPECT_EQ(labels.back().text, "03-05 11:00");
  // A label the plot's left edge would cut is left out: candle 0 sits 6 px in.
  EXPECT_EQ(chart::timeAxisLabels(context, 100, 0, 19, 10).size(), 1u);
  // A chart without candles and a window whose end lies before its start both give no labels.
  EXPECT_TRUE(chart::timeAxisLabels(context, 0, 0, 19, 10).empty());
  EXPECT_TRUE(chart::timeAxisLabels(context, 100, 5, 4, 1).empty());
}

// A value is crowded when it is closer to an end than half the interval, here 10, without being
// that end: 109 is 9 from 100 and crowded, while 110 is exactly 10 away and stays.
TEST(PriceAxisLabels, LabelsCrowdingTheEndsAreLeftOut) {
  const chart::AxisDescription axis{100, 205, 20};
  const std::pair<double, bool> cases[] = {{100, false}, {109, true},   {110, false}, {120, false},
                                           {180, false}, {195.5, true}, {200, true},  {205, false}};
  for (auto [value, crowded] : cases) {
    EXPECT_EQ(chart::isCrowdedPriceLabel(axis, value), crowded) << value;
  }
  // With no interval there is no distance to judge by, so even 204, one below the end, is kept.
  EXPECT_FALSE(chart::isCrowdedPriceLabel({100, 205, 0}, 204));

  // The scale's own label values obey the same rule.
  chart::PriceScale scale;
  scale.setAutomatic(chart::PriceRange{100, 205});
  scale.setHeight(420);
  const auto& ticks = scale.ticks(12);
  EXPECT_EQ(ticks.interval, 20);
  // 200 is missing because it lies only 5 from 205; the end itself is always labelled.
  EXPECT_EQ(ticks.values, (std::vector<double>{100, 120, 140, 160, 180, 205}));
  // The same address means that asking again with nothing changed returns the stored ticks and
  // does not build them anew.
  EXPECT_EQ(&scale.ticks(12), &ticks);
  // Holds the upper end alone at 300 and leaves the lower one automatic; the ticks must be rebuilt
  // to end there.
  scale.setHeld(std::nullopt, 300);
  EXPECT_EQ(scale.ticks(12).values.back(), 300);
  EXPECT_NEAR(scale.priceAt(scale.yOf(150)), 150, 1e-9);
}

TEST(PriceScale, AutomaticRangeOfAWindow) {
  const auto extremes = [](double low, double high) {
    chart::Extremes e;
    e.min = low, e.max = high, e.minIndex = 0, e.maxIndex = 0;
    return e;
  };
  // Left at its defaults, it stands for a layer that has no values.
  const chart::Extremes none;
  // A flat window gets 1 % of its price on each side, or 1 when the price is 0. Otherwise the
  // margin is 8 % of the span: 20 × 0.08 = 1.6 around 90..110. Far lines widen that window by at
  // most 5 on each side, to 85..115, and 8 % of 30 adds 2.4: 82.6..117.4. In the last case the
  // line at 105 counts only up to 100.1.
  const struct {
    const char* name;
    chart::Extremes candles, lines;
    chart::PriceRange range;
  } cases[] = {
      {"one flat candle at 100", extremes(100, 100), none, {99, 101}},
      // The flat margin follows the price: a coin below 1 keeps a positive axis.
      {"one flat candle at 0.5", extremes(0.5, 0.5), none, {0.495, 0.505}},
      {"one flat candle at -2", extremes(-2, -2), none, {-2.02, -1.98}},
      {"one flat candle at 0", extremes(0, 0), none, {-1, 1}},
      {"a window 90..110", extremes(90, 110), none, {88.4, 111.6}},
      {"lines inside the window", extremes(90, 110), extremes(95, 105), {88.4, 111.6}},
      {"lines far out stop at the reach", extremes(90, 110), extremes(10, 500), {82.6, 117.4}},
      {"a flat window with a line 5 % above",
       extremes(100, 100),
       extremes(100, 105),
       {100 - 0.1 * 0.08, 100.1 + 0.1 * 0.08}},
  };
  for (const auto& c : cases) {
    const auto range = chart::automaticPriceRange(c.candles, c.lines);
    ASSERT_TRUE(range) << c.name;
    EXPECT_NEAR(range->min, c.range.min, 1e-9) << c.name;
    EXPECT_NEAR(range->max, c.range.max, 1e-9) << c.name;
  }
  // With neither candles nor lines there is no range at all, so callers must check the result
  // before using it.
  EXPECT_FALSE(chart::automaticPriceRange(none, none));
}

}  // namespace
