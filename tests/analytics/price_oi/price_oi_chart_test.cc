// The line chart's description: the scales, the width at 18 px a bar, the bars in view, the
// axis labels, the info box's lines and the paging cursor.

#include "analytics/price_oi/price_oi_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analytics/price_oi/price_oi_classes.h"

namespace {

using nlohmann::json;
using namespace price_oi;

// `count` rows whose price change runs to `largest`, timestamps one hour apart from 00:00.
std::vector<json> rows(std::size_t count, double largest) {
  // For count 4 and largest 1 the price changes are 0.25, 0.25, 0.25, 1, and every open-interest
  // change is -1/3. The hour wraps at 24, so row 24 carries the stamp of row 0 again; a test that
  // reads labels needs to stay within 24 rows.
  std::vector<json> out;
  for (std::size_t i = 0; i < count; ++i) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "2027-01-04T%02zu:00:00Z", i % 24);
    out.push_back({{"timestamp", stamp},
                   {"price_change_pct", i + 1 == count ? largest : largest / 4},
                   {"oi_change_pct", -largest / 3}});
  }
  return out;
}

// The expected vertical range is 1.2 times the largest change in size, with that change counted as
// at least 1: -0.5 gives 1.2 and 25 gives 30. The width is the larger of 18 px a bar and the view
// less 22 px: 200 bars take 3600 px, while 30 bars need 540 and get 1258. One row still gets an
// xMax of 1, so the horizontal range is not empty.
TEST(PriceOiChartData, ScalesWidthAndLabelsByTheRows) {
  struct Case {
    const char* name;
    std::size_t count;
    double largest;
    double viewWidth;
    double xMax, yMax, chartWidth;
    std::vector<std::string> leftLabels;  // bottom to top
  };
  const Case cases[] = {
      {"one row", 1, 0.3, 600, 1, 1.2, 578, {"-1.2%", "-0.6%", "0.0%", "0.6%", "1.2%"}},
      {"200 rows in 600 px",
       200,
       0.4,
       600,
       199,
       1.2,
       3600,
       {"-1.2%", "-0.6%", "0.0%", "0.6%", "1.2%"}},
      {"within half a percent",
       30,
       -0.5,
       1280,
       29,
       1.2,
       1258,
       {"-1.2%", "-0.6%", "0.0%", "0.6%", "1.2%"}},
      {"a 25 % move", 30, 25, 1280, 29, 30, 1258, {"-30%", "-15%", "0.0%", "15%", "30%"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto input = rows(c.count, c.largest);
    const auto data = buildPriceOiChartData(input, {});
    EXPECT_EQ(data.xMax, c.xMax);
    EXPECT_DOUBLE_EQ(data.yMax, c.yMax);
    EXPECT_DOUBLE_EQ(data.yMin, -c.yMax);
    std::vector<std::string> labels;
    // The grid values run from the lowest up, so the labels compare in that order. Zero reads
    // "0.0%" even among whole numbers such as "15%".
    for (const double value : data.gridValues) labels.push_back(priceOiAxisPercent(value));
    EXPECT_EQ(labels, c.leftLabels);
    const PriceOiChartLayout layout(data, c.viewWidth, 320);
    EXPECT_EQ(layout.chartWidth(), c.chartWidth);
    // The range is symmetric about zero, so its top value falls on the plot's top edge and zero
    // exactly halfway down.
    EXPECT_DOUBLE_EQ(layout.yOf(data.yMax), layout.plotTop());
    EXPECT_DOUBLE_EQ(layout.yOf(0), (layout.plotTop() + layout.plotBottom()) / 2);
    // At the newest end the newest bar is in view and the oldest is not, unless all fit.
    const auto inView = layout.rowsInView(layout.maxOffset());
    // The pair is optional and read below, so an empty one has to end the test here.
    ASSERT_TRUE(inView);
    EXPECT_EQ(inView->second, c.count - 1);
    // Only the 3600 px chart in the 600 px view can scroll; in the other cases the largest offset
    // is 0 and row 0 must be in view as well.
    EXPECT_EQ(inView->first == 0, layout.maxOffset() == 0);
    // 600 px hold about 33 bars of 18 px, so 40 leaves room for partly visible bars yet fails if
    // all 200 are returned.
    EXPECT_LT(inView->second - inView->first, 40u) << "only what the view shows";
  }
}

// Nine rows give a step of 3, which puts labels at rows 0, 3 and 6. A position of 6.4 takes the
// label of row 6, 1 lies between labels, and 9 is a multiple of the step but past the last row, 8.
TEST(PriceOiChartData, BottomLabelsEveryQuarterOfTheRowsAndNothingBeyond) {
  const auto input = rows(9, 1);
  const auto data = buildPriceOiChartData(input, {});
  EXPECT_EQ(data.labelStep, 3u);
  const std::pair<double, const char*> cases[] = {
      {0, "01-04T00:00"}, {3, "01-04T03:00"}, {6.4, "01-04T06:00"}, {1, ""}, {9, ""},
      {-1, ""},           {std::nan(""), ""}};
  for (const auto& [x, label] : cases) EXPECT_EQ(priceOiBottomLabel(data, x), label) << x;
}

TEST(PriceOiChartData, RegimeDotsInTheirActionColourAndTheSelectionWithinTheRows) {
  std::vector<json> input = rows(4, 1);
  // The action is in lower case here and its colour is looked up in upper case below, so the two
  // must resolve to the same class.
  input[1]["regime_changed"] = true;
  input[1]["market_action"] = "new_shorts";
  input[2]["regime_changed"] = "true";  // only the truth value counts
  input[3]["price_change_pct"] = "bad";
  const common::ColorSet colours;
  const auto data = buildPriceOiChartData(input, colours);
  EXPECT_EQ(data.dots, std::vector<std::size_t>{1});
  EXPECT_EQ(data.dotColours, std::vector{priceOiActionColor(colours, "NEW_SHORTS")});
  EXPECT_EQ(data.price[3], 0) << "an unreadable change draws as 0";
  // With four rows, 3 is the last valid pick. A pick of 4 marks no bar, whereas the info box falls
  // back to row 3, and has no row at all only when the chart is empty.
  EXPECT_EQ(markedSelection(data, 3), 3u);
  EXPECT_FALSE(markedSelection(data, 4));
  EXPECT_EQ(infoRow(4, 9), 3u) << "the newest bar when the pick lies outside the rows";
  EXPECT_EQ(infoRow(4, std::nullopt), 3u);
  EXPECT_FALSE(infoRow(0, std::nullopt));
}

// A fall shows its arrow and the size without a minus sign, and a change of exactly 0 has no
// arrow.
TEST(PriceOiChartData, TheInfoBoxReadsTheBarsChangesActionAndFlow) {
  const json row{{"price_change_pct", -1.234},
                 {"oi_change_pct", 0},
                 {"market_action", "long_liquidation"},
                 {"cvd_direction", "BEARISH"},
                 {"cvd_confirmed", true}};
  const common::ColorSet colours;
  const auto lines = chartPointInfoLines(row, ::texts::Language::English, colours);
  EXPECT_EQ(lines.changes, "Price Change: ▼1.23%  OI Change: 0.00%");
  EXPECT_EQ(lines.action, "Long Liquidation");
  EXPECT_EQ(lines.actionColour, priceOiActionColor(colours, "LONG_LIQUIDATION"));
  EXPECT_EQ(lines.cvdLabel, "CVD Confirmation: ");
  EXPECT_TRUE(lines.cvdWord.ends_with(" ✓"));
  EXPECT_EQ(lines.cvdColour, priceOiBiasColor(colours, "BEARISH"));
  // An empty row must still produce lines: the flow reads "-" and the action falls back to its
  // neutral name.
  const auto bare = chartPointInfoLines(json::object(), ::texts::Language::English, colours);
  EXPECT_EQ(bare.cvdWord, "-");
  EXPECT_EQ(bare.action, "Neutral");
}

TEST(PriceOiChartData, TheCursorIsAFiniteTimeWithinRange) {
  // A fraction of a millisecond is cut off, not rounded: .7 gives the same cursor as the whole
  // number. A numeric text is not converted, and 1e300 is refused because it does not fit in 64
  // bits.
  const std::pair<json, std::optional<std::int64_t>> cases[] = {
      {1'799'000'000'000LL, 1'799'000'000'000LL},
      {1'799'000'000'000.7, 1'799'000'000'000LL},
      {"1799000000000", std::nullopt},
      {-1, std::nullopt},
      {1e300, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {nullptr, std::nullopt},
  };
  // The JSON library writes infinity as null, so in a failure message that case looks like the
  // last one.
  for (const auto& [value, cursor] : cases)
    EXPECT_EQ(pagingCursor({{"timestamp_ms", value}}), cursor) << value.dump();
}

}  // namespace
