// The Scanner Signal Insights texts and what its views derive from the rows: observation and
// breakout lines, number and time shortening, tile and lane layout, colours and counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/scanner/insights/signal_insights_layout.h"
#include "analytics/scanner/insights/signal_insights_words.h"

namespace {

using nlohmann::json;
using namespace scanner;

// The text tests pass these English texts to each function that builds a label or a block, and
// compare the result with literal English. The layout tests further down take rows alone and check
// positions, counts and sizes instead.
const texts::AppLocalizations kEnglish{texts::Language::English};

TEST(SignalInsightsWords, CompactNumbersAndShortTimes) {
  struct Case {
    json value;
    const char* text;
  };
  // Decimals grow as the number shrinks: 65432.1 keeps none, 12.5 keeps two, 0.5 three and
  // 0.012345 four, while -1500.7 rounds to -1501. A string that holds a number counts as that
  // number; null and "x" count as zero, which is written without decimals.
  const Case cases[] = {
      {0, "0"},        {json(), "0"},      {0.5, "0.500"},       {65432.1, "65432"},
      {12.5, "12.50"}, {-1500.7, "-1501"}, {0.012345, "0.0123"}, {"55.5", "55.50"},
      {"x", "0"}};
  for (const auto& c : cases) EXPECT_EQ(compactNumber(c.value), c.text) << c.value;
  // Year, seconds and zone are cut, leaving the eleven characters from the month to the minute. A
  // text as short as "12:34" comes back whole, and null gives an empty text.
  EXPECT_EQ(shortenTimestamp("2025-06-01T12:34:56Z"), "06-01T12:34");
  EXPECT_EQ(shortenTimestamp("12:34"), "12:34");
  EXPECT_EQ(shortenTimestamp(json()), "");
}

TEST(SignalInsightsWords, BreakoutLabelsAndBlocks) {
  struct Case {
    json status, direction;
    const char* label;
  };
  // Status is matched whatever its case. Direction changes the wording for BREAKOUT only: "short"
  // turns it into a breakdown, and a null direction reads as bullish. A watch keeps its label
  // although it is SHORT. An unknown or null status has no label.
  const Case cases[] = {{"watch", "SHORT", "Breakout watch"},
                        {"BREAKOUT", json(), "Bullish breakout"},
                        {"breakout", "short", "Bearish breakdown"},
                        {"CONFIRMED", "LONG", "Confirmed breakout"},
                        {"FAILED", "LONG", "Failed breakout"},
                        {"OTHER", "LONG", ""},
                        {json(), json(), ""}};
  for (const auto& c : cases)
    EXPECT_EQ(breakoutStatusLabel(
                  kEnglish, {{"breakout_status", c.status}, {"breakout_direction", c.direction}}),
              c.label)
        << c.status;

  const json row = {{"breakout_status", "BREAKOUT"},
                    {"breakout_direction", "LONG"},
                    {"breakout_observed_at", "2025-06-01T12:34:56Z"},
                    {"breakout_level", 65432.1},
                    {"breakout_volume_ratio", 1.5},
                    {"breakout_aligned_timeframes", {"1h", "4h"}}};
  // The first line joins the status label and the direction. The time and the level pass through
  // the same shortening as tested above, and the ratio 1.5 is written with two decimals.
  EXPECT_EQ(breakoutDetailText(kEnglish, row),
            "Bullish breakout: Long\nObserved At: 06-01T12:34\nBreakout level: 65432\n"
            "Volume expansion: 1.50x\nAligned timeframes: 1h, 4h");
  // A copy, so that the full row stays as it was for the popup form.
  auto text = row;
  text["breakout_aligned_timeframes"] = "1h";
  text["breakout_volume_ratio"] = 0.5;
  // The tile form has no observed line although the row still holds that time, and writes the
  // ratio as 0.5 rather than padding it. Timeframes given as a bare string instead of a list get
  // no line.
  EXPECT_EQ(tileBreakoutDetailText(kEnglish, text),
            "Bullish breakout: Long\nBreakout level: 65432\nVolume expansion: 0.5x");
  // Without a status there is no block at all, even when a level is given.
  EXPECT_EQ(breakoutDetailText(kEnglish, {{"breakout_level", 3}}), "");
}

TEST(SignalInsightsWords, ObservationLinesInBothForms) {
  // RSI, ATR, the KDJ signal and its D and J are left out on purpose, so that the expectations
  // below show what stands in for a missing value.
  const json row = {{"timeframe", "1h"},    {"timestamp", "2025-06-01T12:00:00Z"},
                    {"trend", "BULLISH"},   {"confidence_score", 80},
                    {"price", 0.5},         {"kdj_k", 1},
                    {"vwap_above", true},   {"carried_forward", true},
                    {"ema_tag", "<b>x</b>"}};
  const std::string popup = observationText(kEnglish, row);
  // The inner find gives the first line break and the outer one the second, so the comparison
  // covers exactly the first two lines.
  EXPECT_EQ(popup.substr(0, popup.find('\n', popup.find('\n') + 1)),
            "1h  06-01T12:00\nTrend: Bullish  •  Confidence Score: 80.00");
  EXPECT_NE(popup.find("Price: 0.500  •  RSI Value: 0  •  ATR: 0\n"), std::string::npos);
  // A missing signal shows as a dash, but missing numbers show as 0 beside the given K of 1.00.
  EXPECT_NE(popup.find("KDJ Signal: - (K 1.00, D 0, J 0)"), std::string::npos);
  EXPECT_NE(popup.find("VWAP Above: ✓"), std::string::npos);
  // A server's text stands as written.
  EXPECT_NE(popup.find("<b>x</b>"), std::string::npos);
  // Carried forward without an observed time: no line for it.
  EXPECT_EQ(popup.find("Observed At"), std::string::npos);

  auto carried = row;
  // With an observed time the carried row does get its line, the counterpart of the popup above.
  carried["observed_at"] = "2025-06-01T11:00:00Z";
  // Only a real boolean true earns the tick: the string "yes" gives the minus sign.
  carried["vwap_above"] = "yes";
  const std::string tile = tileTooltipText(kEnglish, carried);
  // The tile puts one item on each line where the popup joins them with dots, and its price stays
  // 0.5 where the popup has 0.500. The confidence keeps two decimals in both.
  EXPECT_NE(tile.find("Trend: Bullish\nConfidence Score: 80.00\nPrice: 0.5\nRSI Value: 0\nATR: 0"),
            std::string::npos);
  EXPECT_NE(tile.find("VWAP Above: −\nObserved At: 06-01T11:00"), std::string::npos);
}

TEST(SignalInsightsWords, ColoursFollowTheRisingColour) {
  // The default set has green for rising; the second makes red the rising colour, which swaps both
  // ends.
  const common::ColorSet green{}, red{common::RisingColor::Red, nullptr};
  EXPECT_EQ(signalTrendColor(green, "bullish"), kGreen);
  EXPECT_EQ(signalTrendColor(red, "BULLISH"), kRed);
  EXPECT_EQ(signalTrendColor(red, "BEARISH"), kGreen);
  EXPECT_EQ(signedValueColor(green, -3), kRed);
  // Zero is neither a gain nor a loss, so it shares the colour of a row without a trend.
  EXPECT_EQ(signedValueColor(green, 0), signalTrendColor(green, json()));
  // The colour follows the direction of the breakout: a short one takes the falling colour, red in
  // this set.
  EXPECT_EQ(breakoutStatusColor(green,
                                {{"breakout_status", "BREAKOUT"}, {"breakout_direction", "short"}}),
            kRed);
  EXPECT_NE(breakoutStatusColor(green, {{"breakout_status", "watch"}}), kGreen);
}

TEST(SignalInsightsLayout, TilesGridLabelsAndOpacity) {
  // The rows come out of order, with one tile given twice, one row without a timestamp and one
  // entry that is no object.
  const json rows = {{{"timeframe", "1h"}, {"timestamp", "b"}, {"v", 1}},
                     {{"timeframe", "3m"}, {"timestamp", "a"}},
                     {{"timeframe", "5m"}},
                     {{"timeframe", "1h"}, {"timestamp", "b"}, {"v", 2}},
                     "no row"};
  const auto tiles = signalTiles(rows);
  // Timeframes are sorted by duration: sorting as text would put 1h first. The 5m row has no
  // timestamp, so it gets a line of tiles but adds no column.
  EXPECT_EQ(tiles.timeframes, (std::vector<std::string>{"3m", "5m", "1h"}));
  EXPECT_EQ(tiles.timestamps, (std::vector<std::string>{"a", "b"}));
  // Cells are indexed by timeframe, then by timestamp. Two rows fall on 1h at "b", and the later
  // one, with v 2, wins.
  EXPECT_EQ((*tiles.cells[2][1])["v"], 2);
  EXPECT_EQ(tiles.cells[1][0], nullptr);

  struct Labels {
    int columns;
    std::vector<int> shown;
  };
  // One column has one label, 12 columns are labelled every 4 and 30 every 6. Of the 30, the last
  // column, 29, is labelled as well although it is off the step; of the 12, column 11 is not.
  for (const auto& c :
       {Labels{1, {0}}, Labels{12, {0, 4, 8}}, Labels{30, {0, 6, 12, 18, 24, 29}}}) {
    json many = json::array();
    // Starting at 100 keeps every timestamp at three digits, so that text order and number order
    // agree.
    for (int i = 0; i < c.columns; ++i)
      many.push_back({{"timeframe", "1h"}, {"timestamp", std::to_string(100 + i)}});
    const int step = signalTiles(many).labelStep;
    std::vector<int> shown;
    for (int i = 0; i < c.columns; ++i)
      if (tileTimeLabelShown(i, c.columns, step)) shown.push_back(i);
    EXPECT_EQ(shown, c.shown) << c.columns;
  }
  // A single column fills the given width less 44. Thirty columns need 29 * 20 + 62 = 642, so the
  // content grows past a width of 100.
  EXPECT_EQ(tilesContentWidth(500, 1), 456);
  EXPECT_EQ(tilesContentWidth(100, 30), 29 * 20 + 62);

  struct Opacity {
    json confidence;
    double opacity;
  };
  // Opacity runs from 0.3 at confidence 0 to 1.0 at 100: "50" gives 0.3 + 0.7 * 0.5 = 0.65. Values
  // outside are clamped, so 150 counts as 100 and -20 as 0, and null counts as 0.
  for (const auto& c :
       {Opacity{150, 1.0}, Opacity{-20, 0.3}, Opacity{json(), 0.3}, Opacity{"50", 0.65}})
    EXPECT_DOUBLE_EQ(tileOpacity({{"confidence_score", c.confidence}}), c.opacity) << c.confidence;
}

TEST(SignalInsightsLayout, LanesGroupAndShareOneTimeAxis) {
  const json rows = {
      {{"timeframe", "4h"}, {"timestamp", "t2"}, {"trend", "BEARISH"}, {"confidence_score", 130}},
      {{"timeframe", "5m"}, {"timestamp", "t1"}, {"trend", "NEUTRAL"}, {"confidence_score", 80}},
      {{"timeframe", "3m"},
       {"timestamp", "t1"},
       {"trend", "bullish"},
       {"confidence_score", "55.5"}},
      {{"timeframe", "5m"},
       {"timestamp", "t2"},
       {"observed_at", "t1"},
       {"breakout_status", "CONFIRMED"}},
      {{"timestamp", "t3"}}};
  const auto lanes = trendLanes(rows);
  // The axis holds each timestamp once, in order, for all lanes. The last row has no timeframe and
  // so no lane, yet its t3 is still on the axis.
  EXPECT_EQ(lanes.times, (std::vector<std::string>{"t1", "t2", "t3"}));
  ASSERT_EQ(lanes.groups.size(), 2u);
  EXPECT_EQ(lanes.groups[0].title->en, "Early timeframes");
  EXPECT_EQ(lanes.groups[1].title->en, "Higher timeframes");
  // 3m shares the second group with 4h, and the lanes stand in the order in which their rows came.
  ASSERT_EQ(lanes.groups[1].lanes.size(), 2u);
  EXPECT_EQ(lanes.groups[1].lanes[0].timeframe, "4h");
  EXPECT_EQ(lanes.groups[1].lanes[1].timeframe, "3m");
  // A point's height is the confidence with the sign of the trend, clamped to 100: BEARISH at 130
  // gives -100. A bullish "55.5" gives 55.5.
  EXPECT_EQ(lanes.groups[1].lanes[0].points[0].y, -100);
  EXPECT_EQ(lanes.groups[1].lanes[1].points[0].y, 55.5);
  const auto& early = lanes.groups[0].lanes[0];
  ASSERT_EQ(early.points.size(), 2u);
  // A neutral trend lies on the zero line whatever its confidence, here 80.
  EXPECT_EQ(early.points[0].y, 0);
  // The second 5m row carries the first's observation forward.
  EXPECT_TRUE(early.points[0].fresh);
  EXPECT_FALSE(early.points[1].fresh);
  struct Step {
    std::size_t times;
    int step;
  };
  // The step aims at three labels, rounding up: 4 times give 2 and 600 give 200. It stays at 1
  // even for an empty axis.
  for (const auto& c : {Step{0, 1}, Step{1, 1}, Step{3, 1}, Step{4, 2}, Step{600, 200}})
    EXPECT_EQ(laneLabelStep(c.times), c.step) << c.times;
}

TEST(SignalInsightsLayout, SnapshotCountsAndCoinChoices) {
  // A row with an unknown trend and a row with none both count as neutral, hence the 2. The text
  // under 2h is no row and is not counted.
  EXPECT_EQ(snapshotCounts({{"5m", {{"trend", "bullish"}}},
                            {"1h", {{"trend", "BEARISH"}}},
                            {"4h", {{"trend", "SIDEWAYS"}}},
                            {"1d", json::object()},
                            {"2h", "not a row"}}),
            (TrendCounts{1, 1, 2}));
  EXPECT_EQ(snapshotCounts(json()), TrendCounts{});
  // Blank, null and repeated entries are dropped and the first order is kept. The current coin is
  // added at the end when the list lacks it.
  EXPECT_EQ(availableSymbolsOf({"BTC", "", json(), "ETH", "BTC"}, "SOL"),
            (std::vector<std::string>{"BTC", "ETH", "SOL"}));
  EXPECT_EQ(availableSymbolsOf(json(), ""), std::vector<std::string>{});
  // A bare string is not read as a list of one, so only the current coin is left.
  EXPECT_EQ(availableSymbolsOf("BTC", "ETH"), std::vector<std::string>{"ETH"});
}

}  // namespace
