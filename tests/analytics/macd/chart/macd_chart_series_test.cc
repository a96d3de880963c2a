// The MACD Profiles chart's series, scale, marked bars, event and trade marks and time labels,
// built from small answers.

#include "analytics/macd/chart/macd_chart_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using namespace macd;

// Feeds hand-made answers through signalHistoryColumns and checks the numbers the chart is drawn
// from, without painting anything. Helpers build the columns: profileRows for histograms and
// directions, marked for trades and events. The columns then go either to one step, such as
// histogramRange, detectMacdBarEvents or addTradeMarks, or to buildMacdChartModel, which yields
// the whole model. Bars are row indices throughout, so a timestamp matters only through the row it
// matches.
const common::ColorSet kGreen{common::RisingColor::Green, nullptr};

// Hours start at 10, so stamp(0) is 10:00 and stamp(99) is 11:39. Rows and events given the same
// minute get the same text and so match.
std::string stamp(int minute) {
  char text[32];
  std::snprintf(text, sizeof text, "2025-01-15T%02d:%02d:00Z", 10 + minute / 60, minute % 60);
  return text;
}

// One profile "fast" with these histograms (null: no histogram) and directions.
SignalHistoryColumns profileRows(const std::vector<json>& histograms,
                                 const std::vector<std::string>& directions = {}) {
  json data = json::array();
  for (std::size_t i = 0; i < histograms.size(); ++i) {
    json sample = json::object();
    // A null leaves the key out altogether, which makes a gap in the line; a 0 is a real value
    // lying on the axis.
    if (!histograms[i].is_null()) sample["histogram"] = histograms[i];
    // The directions may be fewer than the histograms, and the rows beyond them get no direction
    // key.
    if (i < directions.size()) sample["direction"] = directions[i];
    data.push_back({{"timestamp", stamp(static_cast<int>(i))},
                    {"timestamp_ms", 1000 * i},
                    {"macd_profiles", {{"fast", sample}}}});
  }
  return signalHistoryColumns(json{{"profiles", {"fast"}}, {"data", data}});
}

TEST(MacdChartSeries, TheScaleIsTheWindowsLargestHistogramWithRoom) {
  struct Case {
    const char* name;
    std::vector<json> histograms;
    VisibleWindow window;
    double range;
  };
  // The range is the largest absolute histogram in the window times 1.2: -0.005 gives 0.006, and
  // 0.5 gives 0.6 once the 9 on row 0 is outside. With only zeros or no values it falls back to 1,
  // so the axis never has zero height.
  const Case cases[] = {
      {"zeros", {0, 0, 0}, {0, 2}, 1},
      {"none", {nullptr, nullptr}, {0, 1}, 1},
      {"small", {0.001, -0.005, 0.002}, {0, 2}, 0.006},
      // Rows outside the window keep their lines but do not widen the scale.
      {"outside", {9, 0.5, -0.25}, {1, 2}, 0.6},
  };
  for (const auto& c : cases) {
    const auto columns = profileRows(c.histograms);
    EXPECT_NEAR(histogramRange(columns, c.window), c.range, 1e-12) << c.name;
  }
}

TEST(MacdChartSeries, MarkedBarsFollowCrossingsDirectionsAndMomentum) {
  struct Case {
    const char* name;
    std::vector<json> histograms;
    std::vector<std::string> directions;
    std::vector<MacdBarEvent> expected;
  };
  using common::MacdCrossoverDirection;
  // Each bar is compared with its direct neighbour. Reaching zero is no crossing but leaving it
  // is: 0 to 0.4 on bar 5 is bullish although the bars before were positive, -0.2 to 0 on bar 7 is
  // none, and 0 to -0.1 on bar 8 is bearish. In the shift case bar 2 turns away from zero after
  // bar 1 moved towards it, and bar 3 merely goes on.
  const Case cases[] = {
      // 7 turns to bullish acceleration without crossing.
      {"crossings on 5 and 8, none on 7",
       {0.1, 0.1, 0.1, 0.1, 0, 0.4, -0.2, 0, -0.1},
       {},
       {{5, MacdCrossoverDirection::Bullish, false, true},
        {6, MacdCrossoverDirection::Bearish, false, true},
        {7, std::nullopt, false, true},
        {8, MacdCrossoverDirection::Bearish, false, true}}},
      {"case and blanks are no change; LONG then SHORT is",
       {1, 1, 1, 1},
       {"long", " LONG ", "", "SHORT"},
       {}},
      {"a shift on 2, not on 3", {-0.3, -0.2, -0.5, -0.8}, {}, {{2, std::nullopt, false, true}}},
      {"a gap breaks the crossing", {-1, nullptr, 1}, {}, {}},
  };
  for (const auto& c : cases) {
    const auto columns = profileRows(c.histograms, c.directions);
    const auto events = detectMacdBarEvents(columns.samples[0]);
    // Guards the indexing below. A failed ASSERT leaves the whole test, so the cases after it do
    // not run.
    ASSERT_EQ(events.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < events.size(); ++i) {
      EXPECT_EQ(events[i].barIndex, c.expected[i].barIndex) << c.name;
      EXPECT_EQ(events[i].crossover, c.expected[i].crossover) << c.name;
      EXPECT_EQ(events[i].directionChanged, c.expected[i].directionChanged) << c.name;
      EXPECT_EQ(events[i].momentumShift, c.expected[i].momentumShift) << c.name;
    }
  }
  // LONG to SHORT on 1 to 2 is a change, an empty direction never is.
  const auto changes =
      detectMacdBarEvents(profileRows({1, 1, 1}, {"LONG", "", "SHORT"}).samples[0]);
  // The blank row stands between LONG and SHORT, and no direction is carried over it, so neither
  // neighbouring pair counts as a change.
  EXPECT_TRUE(changes.empty());
  const auto change = detectMacdBarEvents(profileRows({1, 1}, {"LONG", "SHORT"}).samples[0]);
  ASSERT_EQ(change.size(), 1u);
  EXPECT_TRUE(change[0].directionChanged);
}

TEST(MacdChartSeries, PricesMatchRowsToTheMinuteAndFlatClosesSitOnZero) {
  auto columns = signalHistoryColumns(json{
      {"profiles", {"fast"}},
      {"data",
       {{{"timestamp", "2025-01-15T12:30:59Z"}, {"macd_profiles", {{"fast", {{"histogram", 1}}}}}},
        {{"timestamp", "2025-01-15T12:31:00Z"}, {"macd_profiles", {{"fast", {{"histogram", 2}}}}}},
        {{"timestamp", "2025-01-15T12:32:00Z"},
         {"macd_profiles", {{"fast", {{"histogram", 2}}}}}}}},
      {"price_data",
       {{{"timestamp", "2025-01-15T12:30:00+00:00"}, {"close", 100}},
        {{"timestamp", "2025-01-15T12:31:00Z"}, {"close", "bad"}},
        {{"timestamp", "2025-01-15T12:32:00Z"}, {"close", "100"}}}}});
  const auto model = buildMacdChartModel(columns, {.showPrice = true}, {0, 2}, kGreen);
  // Row 0 is stamped 12:30:59Z and its price 12:30:00+00:00: seconds are ignored and both
  // spellings of UTC match.
  ASSERT_TRUE(model.closes[0]);
  EXPECT_EQ(*model.closes[0], 100);
  // The text "bad" gives no close and therefore a gap, while the text "100" on the last row is
  // read as a number.
  EXPECT_FALSE(model.closes[1]);
  ASSERT_TRUE(model.price);
  EXPECT_EQ(model.price->y[0], 0);
  // NaN marks a gap in the line. It never equals itself, so it has to be tested with isnan.
  EXPECT_TRUE(std::isnan(model.price->y[1]));
  EXPECT_EQ(model.price->y[2], 0);
  // Equal closes: the line shows, the price axis does not.
  EXPECT_FALSE(model.priceAxis());
  // The largest histogram is 2, and 2 * 1.2 is 2.4.
  EXPECT_EQ(model.histogram, 2.4);
}

TEST(MacdChartSeries, PriceScaleMapsTheWindowOntoTheValueAxis) {
  const PriceRange range{100, 200};
  struct Case {
    double price, y;
  };
  // The range 100 to 200 is spread over -3 to 3, so 150 lies on 0. A price of 250 gives 6, as this
  // direction does not clamp.
  for (const auto& c : {Case{100, -3}, Case{200, 3}, Case{150, 0}, Case{250, 6}}) {
    EXPECT_DOUBLE_EQ(priceToChartY(c.price, range, 3), c.y) << c.price;
    // The way back clamps to the range, so 250 could not be recovered from 6 and is left out of
    // the round trip.
    if (c.price <= 200) {
      EXPECT_DOUBLE_EQ(priceAtChartY(c.y, range, 3), c.price) << c.price;
    }
  }
  // With no range, or one of zero width, there is nothing to divide by, and the price is put on
  // the zero line.
  EXPECT_EQ(priceToChartY(150, std::nullopt, 3), 0);
  EXPECT_EQ(priceToChartY(150, PriceRange{5, 5}, 3), 0);
  EXPECT_EQ(priceAtChartY(-99, range, 3), 100);  // clamped
}

TEST(MacdChartSeries, WindowsLabelStepsAndTouchedBars) {
  EXPECT_EQ(visibleRowWindow(0, -1, 0).count(), 0);
  EXPECT_EQ(visibleRowWindow(-5, -1, 10).first, 0);
  // A last row of -1 means up to the newest one, here 9 of 10 rows. Other values are pulled into
  // the rows there are, so a first row of 30 becomes 9.
  EXPECT_EQ(visibleRowWindow(3, -1, 10).last, 9);
  EXPECT_EQ(visibleRowWindow(3, 50, 10).last, 9);
  EXPECT_EQ(visibleRowWindow(30, 2, 10).first, 9);
  // The step is a quarter of the rows rounded up and at least 1: 96 gives 24, 13 gives 4, and 0
  // still gives 1, so it can be used as a divisor.
  EXPECT_EQ(labelStepFor(96), 24);
  EXPECT_EQ(labelStepFor(13), 4);
  EXPECT_EQ(labelStepFor(0), 1);
  std::vector<SignalHistoryRow> rows(96);
  rows[48].timestamp = "2025-01-15T12:30:00+00:00";
  rows[47].timestamp = "2025-01-15T12:15:00+00:00";
  // The position is rounded to a row first: 48.2 becomes 48, a multiple of 24, and gets a label
  // without year and seconds. Row 47 has a timestamp but is not on a step, and -0.6 rounds to a
  // row before the first.
  EXPECT_EQ(timeLabelAt(rows, 48.2, 24), "01-15T12:30");
  EXPECT_EQ(timeLabelAt(rows, 47, 24), "");
  EXPECT_EQ(timeLabelAt(rows, -0.6, 24), "");
  EXPECT_EQ(timeLabelAt(rows, NAN, 24), "");
  struct Touch {
    double x;
    std::optional<int> bar;
  };
  // Positions are rounded and then held within the rows, so 200 gives bar 95 of 96. NaN has to be
  // caught before it is turned into an int, which would be undefined.
  for (const auto& t : {Touch{3.6, 4}, Touch{-0.4, 0}, Touch{200, 95}, Touch{NAN, std::nullopt}})
    EXPECT_EQ(touchedBar(t.x, 96), t.bar) << t.x;
  EXPECT_EQ(touchedBar(1, 0), std::nullopt);
}

// Ten rows at minutes 0..9 with these trades and events.
SignalHistoryColumns marked(json trades, json events = json::array()) {
  // Twenty rows at minutes 10 to 29, so minute m is bar m - 10. Minutes below 10 or above 29 lie
  // outside the rows, which the trade cases rely on.
  json data = json::array();
  for (int i = 0; i < 20; ++i)
    data.push_back(
        {{"timestamp", stamp(10 + i)}, {"macd_profiles", {{"fast", {{"histogram", 1}}}}}});
  return signalHistoryColumns(json{
      {"profiles", {"fast"}}, {"data", data}, {"trade_events", trades}, {"signal_events", events}});
}

TEST(MacdChartSeries, TradesShadeFromEntryToExitWithTheirLines) {
  const auto profit = common::resolveTokenColour(kGreen, common::ChartColor::TradeProfit);
  const auto loss = common::resolveTokenColour(kGreen, common::ChartColor::TradeLoss);
  const auto open = common::resolveTokenColour(kGreen, common::ChartColor::TradeOpen);
  struct Case {
    const char* name;
    json trade;
    std::optional<VerticalBand> band;
    std::vector<std::string> labels;  // entry, then exit
  };
  // Entry at minute 20 and exit at 24 shade bars 10 to 14. A trade within one bar still gets a
  // band 0.3 wide, and an open one runs to the last bar, 19. Where an end lies outside the rows,
  // the band stops at the edge and that end gets no line. A trade without a direction gets the
  // arrow of a short.
  const Case cases[] = {
      {"closed in profit",
       {{"entry_time", stamp(20)}, {"exit_time", stamp(24)}, {"direction", "long"}, {"pnl", 12.5}},
       VerticalBand{10, 14, profit},
       {"E▲", "X+"}},
      {"closed at a loss",
       {{"entry_time", stamp(20)}, {"exit_time", stamp(24)}, {"direction", "SHORT"}, {"pnl", -3}},
       VerticalBand{10, 14, loss},
       {"E▼", "X\u2212"}},
      {"closed even",
       {{"entry_time", stamp(20)}, {"exit_time", stamp(24)}, {"direction", "LONG"}, {"pnl", 0}},
       VerticalBand{10, 14, open},
       {"E▲", "X"}},
      {"within one bar",
       {{"entry_time", stamp(20)}, {"exit_time", stamp(20)}, {"direction", "LONG"}, {"pnl", 1}},
       VerticalBand{10, 10.3, profit},
       {"E▲", "X+"}},
      {"open",
       {{"entry_time", stamp(25)}, {"direction", "LONG"}},
       VerticalBand{15, 19, open},
       {"E▲"}},
      {"entered before the oldest row",
       {{"entry_time", stamp(2)}, {"exit_time", stamp(12)}, {"pnl", 5}},
       VerticalBand{0, 2, profit},
       {"X+"}},
      {"exited before the oldest row",
       {{"entry_time", stamp(1)}, {"exit_time", stamp(3)}, {"pnl", 5}},
       std::nullopt,
       {}},
      {"exited after the newest row",
       {{"entry_time", stamp(28)}, {"exit_time", stamp(59)}, {"pnl", 5}},
       VerticalBand{18, 19, profit},
       {"E▼"}},
      {"entered after the newest row", {{"entry_time", stamp(50)}}, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    const auto columns = marked(json::array({c.trade}));
    std::vector<VerticalMark> marks;
    std::vector<VerticalBand> bands;
    addTradeMarks(columns, kGreen, marks, bands);
    ASSERT_EQ(bands.size(), c.band ? 1u : 0u) << c.name;
    if (c.band) {
      EXPECT_DOUBLE_EQ(bands[0].from, c.band->from) << c.name;
      EXPECT_DOUBLE_EQ(bands[0].to, c.band->to) << c.name;
      EXPECT_EQ(bands[0].colour, c.band->colour) << c.name;
    }
    std::vector<std::string> labels;
    for (const auto& m : marks) labels.push_back(m.label);
    EXPECT_EQ(labels, c.labels) << c.name;
  }
}

TEST(MacdChartSeries, EventLinesOnlyOnRowsTheyMatch) {
  const auto columns =
      marked(json::array(), json::array({
                                {{"timestamp", stamp(12)}, {"type", "EXIT"}},
                                {{"timestamp", stamp(99)}, {"event", "CONFIRM_LONG"}},
                            }));
  std::vector<VerticalMark> marks;
  addEventMarks(columns, kGreen, marks);
  // The event at minute 12 falls on bar 2, and its code is read from "type" as there is no "event"
  // key. Minute 99 has no row and leaves no mark.
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].x, 2);
  EXPECT_EQ(marks[0].label, "×");
  EXPECT_EQ(marks[0].colour, common::resolveTokenColour(kGreen, common::ChartColor::SignalExit));
  EXPECT_EQ(marks[0].dashOn, 4);
  // Shown only with the option on.
  EXPECT_TRUE(
      buildMacdChartModel(columns, {.showEvents = false, .showTrades = false}, {0, 19}, kGreen)
          .marks.empty());
}

TEST(MacdChartSeries, TheModelHasALinePerProfileWithGapsAndMarkedBars) {
  const auto columns = profileRows({0.1, nullptr, -0.2, 0.3});
  const auto model = buildMacdChartModel(columns, {}, {0, 3}, kGreen);
  ASSERT_EQ(model.profiles.size(), 1u);
  const auto& line = model.profiles[0];
  EXPECT_TRUE(std::isnan(line.points.y[1]));
  EXPECT_EQ(line.points.y[3], 0.3);
  // Bar 3 goes from -0.2 to 0.3, a bullish crossing.
  EXPECT_TRUE(line.events.contains(3));
  EXPECT_EQ(model.xMax, 3);
  EXPECT_FALSE(model.price);  // no prices
  // A single row would make the x axis run from 0 to 0, so its end is raised to 1.
  EXPECT_EQ(buildMacdChartModel(profileRows({1}), {}, {0, 0}, kGreen).xMax, 1);
}

}  // namespace
