// The smart-money layer's geometry in chart units: where a setup's boxes, lines and end label go
// by its status, which setups are left out, the label footprints and the TD and divergence
// records beside them, and the badge's verdicts.

#include "analytics/smc/smc_layer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chart/paint/overlay_labels.h"

namespace {

using nlohmann::json;
using smc::SmcLabelPlacement;

// The colours expected for target and stop lines. SmcLayerColors is left at its defaults in these
// tests, so a changed default shows up here as a failed comparison.
constexpr common::Argb kLong = 0xFF4CAF50, kShort = 0xFFEF5350;

// Fifty candles at 1000 ms steps from 0.
std::vector<std::int64_t> candleTimes() {
  std::vector<std::int64_t> times;
  // A bar's index is its time divided by 1000, so an exit_time_ms of 20000 is bar 20 and the last
  // bar, 49, opens at 49000.
  for (int i = 0; i < 50; ++i) times.push_back(i * 1000);
  return times;
}

// json::parse throws on malformed text, so a typo in a case fails the test instead of passing for
// a setup with missing fields. Whether the fields suffice is decided later, by placeSmcSetup.
smc::SmcOverlaySetup setupOf(const char* text) {
  return smc::readSmcOverlaySetup(json::parse(text));
}

// What each step of draw() yields. `placed` can be shorter than the list passed in, because
// refused setups are not added; the levels and markers are both built from it.
struct Drawn {
  std::vector<smc::PlacedSmcSetup> placed;
  smc::SmcLevels levels;
  std::vector<smc::SmcMarker> markers;
};

// Places the setups on the fifty candles first, then derives lines, zones and markers from those
// placed. A refused setup therefore leaves no trace in any of the three results.
Drawn draw(const std::vector<smc::SmcOverlaySetup>& setups) {
  // Built once and shared by later calls; the times are the same for every case.
  static const auto times = candleTimes();
  Drawn d;
  for (const auto& s : setups)
    if (auto p = smc::placeSmcSetup(times, s)) d.placed.push_back(*p);
  const smc::SmcLayerColors colors;
  // 0.9 is the width the entry, stop, target and break lines must carry. The order block's edges
  // are expected at 0.6 all the same.
  d.levels = smc::smcLevelLines(colors, d.placed, 0.9);
  d.markers = smc::smcSetupMarkers(colors, smc::smcLabelTexts(texts::Language::English), d.placed);
  return d;
}

TEST(SmcLayerTest, EndLabelsByStatus) {
  const struct {
    const char* name;
    const char* setup;
    const char* text;
    double x, y;
    common::Argb colour;
  } cases[] = {
      {"a long open setup ends at the last bar on the limit",
       R"({"signal_time_ms": 10000, "limit": 100, "stop": 98, "target": 104, "direction": "LONG",
           "status": "OPEN"})",
       "Entry", 49, 100, 0xFF42A5F5},
      {"an expired one at its expiry",
       R"({"signal_time_ms": 10000, "limit": 100, "stop": 98, "target": 104, "status": "EXPIRED",
           "expires_time_ms": 40500})",
       "Expired", 40, 100, smc::kSmcNeutral},
      {"a time limit without exit price sits on the limit",
       R"({"signal_time_ms": 10000, "limit": 100, "stop": 98, "target": 104,
           "status": "TIME_LIMIT", "exit_time_ms": 30000})",
       "Time", 30, 100, smc::kSmcNeutral},
      {"a time limit with one on it",
       R"({"signal_time_ms": 10000, "limit": 100, "stop": 98, "target": 104,
           "status": "TIME_LIMIT", "exit_time_ms": 30000, "exit_price": "101.5"})",
       "Time", 30, 101.5, smc::kSmcNeutral},
      {"a short stopped: the falling colour at the stop",
       R"({"signal_time_ms": 10000, "limit": 100, "stop": 102, "target": 96, "direction": "SHORT",
           "status": "SL", "exit_time_ms": 20000})",
       "Stop loss", 20, 102, kShort},
      {"a target reached", R"({"signal_time_ms": 10000, "limit": 100, "stop": 98, "target": 104,
           "status": "TP", "exit_time_ms": 25000})",
       "Take profit", 25, 104, kLong},
      {"lower case is no status", R"({"signal_time_ms": 10000, "limit": 100, "stop": 98,
           "target": 104, "status": "tp", "exit_time_ms": 25000})",
       "Entry", 25, 100, 0xFF42A5F5},
  };
  for (const auto& c : cases) {
    const auto drawn = draw({setupOf(c.setup)});
    // No case has a break or a sweep, so the end label is the only marker. The assertion also
    // keeps back() from running on an empty list.
    ASSERT_EQ(drawn.markers.size(), 1u) << c.name;
    const auto& end = drawn.markers.back();
    EXPECT_TRUE(end.isEndLabel) << c.name;
    EXPECT_EQ(end.text, c.text) << c.name;
    // A time between two bars belongs to the earlier one: an expiry at 40500 gives 40. The unknown
    // status "tp" still ends at its exit bar, 25, though its label falls back to the entry's text
    // and price.
    EXPECT_EQ(end.x, c.x) << c.name;
    EXPECT_EQ(end.y, c.y) << c.name;
    EXPECT_EQ(end.color, c.colour) << c.name;
    EXPECT_EQ(end.placement, SmcLabelPlacement::Center) << c.name;
  }
}

TEST(SmcLayerTest, BoxesAndLinesOfOneSetup) {
  // A short one with every part: the order block at bar 5, the gap at 7, the swing at 3, the
  // sweep at 8, signalled at 10 and stopped at 20.
  const auto drawn = draw({setupOf(R"({"signal_time_ms": 10000, "limit": 100, "stop": 102,
      "target": 96, "direction": "SHORT", "status": "SL", "exit_time_ms": 20000,
      "order_block_time_ms": 5000, "gap_time_ms": 7000, "gap_low": 100.5, "gap_high": 101,
      "break_swing_time_ms": 3000, "break_level": 99, "sweep_time_ms": 8000,
      "sweep_price": 103})")});
  const auto& lines = drawn.levels.lines;
  // Two edges for each of the two boxes make four lines, and break, entry, stop and target make
  // four more. The checks below rely on that order and index up to 7.
  ASSERT_EQ(lines.size(), 8u);
  // The order block from 4.5 to 20.5 between limit and stop, its edges half opaque.
  EXPECT_EQ(lines[0].x0, 4.5);
  // Boxes reach half a bar past the bars they span, to cover whole candles: bar 5 - 0.5 = 4.5 and
  // bar 20 + 0.5 = 20.5.
  EXPECT_EQ(lines[0].x1, 20.5);
  EXPECT_EQ(lines[0].y, 100);
  EXPECT_EQ(lines[1].y, 102);
  EXPECT_EQ(lines[0].color, kShort);
  EXPECT_EQ(lines[0].opacity, 0.5);
  EXPECT_EQ(lines[0].width, 0.6);
  // The gap from 6.5 to 10.5 in the gap colour.
  EXPECT_EQ(lines[2].x0, 6.5);
  // The gap box stops at the signal, bar 10 + 0.5, and does not run on to the exit as the order
  // block does.
  EXPECT_EQ(lines[2].x1, 10.5);
  EXPECT_EQ(lines[2].color, 0xFFFFA726u);
  // Break of structure 4 on 3 off, then entry solid, stop and target 3 on 3 off.
  const struct {
    // Unlike the boxes, these lines run from bar centre to bar centre. The break line joins the
    // swing at 3 to the signal at 10; the others go from the signal to the exit at 20. Dashes of 0
    // and 0 mean a solid line.
    double x0, x1, y, on, off;
    common::Argb colour;
  } expected[] = {{3, 10, 99, 4, 3, kShort},
                  {10, 20, 100, 0, 0, 0xFF42A5F5},
                  {10, 20, 102, 3, 3, kShort},
                  {10, 20, 96, 3, 3, kLong}};
  for (int i = 0; i < 4; ++i) {
    // The first four lines are box edges, so the level lines start at index 4.
    const auto& l = lines[4 + i];
    EXPECT_EQ(l.x0, expected[i].x0) << i;
    EXPECT_EQ(l.x1, expected[i].x1) << i;
    EXPECT_EQ(l.y, expected[i].y) << i;
    EXPECT_EQ(l.dashOn, expected[i].on) << i;
    EXPECT_EQ(l.dashOff, expected[i].off) << i;
    EXPECT_EQ(l.color, expected[i].colour) << i;
    EXPECT_EQ(l.width, 0.9) << i;
  }
  ASSERT_EQ(drawn.levels.zones.size(), 2u);
  // The fill is much fainter than the half opaque edges, and each box has one zone beside its two
  // edge lines.
  EXPECT_EQ(drawn.levels.zones[0].opacity, 0.12);
  // A short setup's break label below its level, its sweep label above.
  ASSERT_EQ(drawn.markers.size(), 3u);
  EXPECT_EQ(drawn.markers[0].text, "BOS");
  EXPECT_EQ(drawn.markers[0].placement, SmcLabelPlacement::Below);
  EXPECT_EQ(drawn.markers[1].text, "Sweep");
  EXPECT_EQ(drawn.markers[1].placement, SmcLabelPlacement::Above);
  EXPECT_EQ(drawn.markers[1].y, 103);
  // The argument chooses between two widths, the smaller being three quarters of the larger: 0.9 *
  // 0.75 = 0.675. draw() passes the larger one.
  EXPECT_DOUBLE_EQ(smc::smcLineWidth(false), 0.675);
  EXPECT_DOUBLE_EQ(smc::smcLineWidth(true), 0.9);
}

TEST(SmcLayerTest, WhatIsLeftOut) {
  const struct {
    const char* name;
    const char* setup;
    // A bad signal time or price refuses the whole setup, while a box that cannot be placed is
    // dropped alone and the rest is still drawn.
    bool placed;
    std::size_t lines, zones;
  } cases[] = {
      {"no gap fields: no gap box", R"({"signal_time_ms": 10000, "limit": 100, "stop": 98,
           "target": 104, "order_block_time_ms": 5000, "gap_time_ms": 7000})",
       true, 5, 1},
      {"an order block before the first bar: no box", R"({"signal_time_ms": 10000, "limit": 100,
           "stop": 98, "target": 104, "order_block_time_ms": -5000})",
       true, 3, 0},
      {"a signal before the first bar: nothing",
       R"({"signal_time_ms": -1, "limit": 100, "stop": 98, "target": 104})", false, 0, 0},
      {"no target: nothing", R"({"signal_time_ms": 10000, "limit": 100, "stop": 98})", false, 0, 0},
      {"a price that is not a number: nothing",
       R"({"signal_time_ms": 10000, "limit": "x", "stop": 98, "target": 104})", false, 0, 0},
  };
  for (const auto& c : cases) {
    const auto drawn = draw({setupOf(c.setup)});
    EXPECT_EQ(drawn.placed.size(), c.placed ? 1u : 0u) << c.name;
    // A placed setup has three lines, for entry, stop and target, and each box adds two lines and
    // a zone. With an order block but no gap prices that is 3 + 2 = 5 lines and 1 zone.
    EXPECT_EQ(drawn.levels.lines.size(), c.lines) << c.name;
    EXPECT_EQ(drawn.levels.zones.size(), c.zones) << c.name;
    // No case has a break or sweep, so a placed setup brings just its end label.
    EXPECT_EQ(drawn.markers.size(), c.placed ? 1u : 0u) << c.name;
  }
}

TEST(SmcLayerTest, LabelFootprints) {
  // A fixed text size of 30 by 12 keeps the expected numbers independent of the installed fonts.
  const auto measure = [](std::string_view, double) { return std::pair(30.0, 12.0); };
  const struct {
    SmcLabelPlacement placement;
    bool end;
    // In order: height, offsetX, bar, price, offsetY, width. The text grows from 30 to 38 wide and
    // from 12 to 14.4 high. Above and Below shift by half the height plus 3, so 7.2 + 3 = 10.2; an
    // end label shifts left by half its width, 19.
    smc::LabelFootprint footprint;
  } cases[] = {
      {SmcLabelPlacement::Above, false, {14.4, 0, 3, 100, -10.2, 38}},
      {SmcLabelPlacement::Below, false, {14.4, 0, 3, 100, 10.2, 38}},
      {SmcLabelPlacement::Center, true, {14.4, -19, 3, 100, 0, 38}},
  };
  for (const auto& c : cases) {
    const smc::SmcMarker marker{c.end, kLong, c.placement, "BOS", 2.6, 100};
    const auto got = smc::smcMarkerFootprints(std::span(&marker, 1), 10, measure);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NEAR(got[0].height, c.footprint.height, 1e-9);
    EXPECT_NEAR(got[0].width, c.footprint.width, 1e-9);
    EXPECT_NEAR(got[0].offsetX, c.footprint.offsetX, 1e-9);
    EXPECT_NEAR(got[0].offsetY, c.footprint.offsetY, 1e-9);
    // The marker's x of 2.6 goes to the nearest bar, 3; cutting off the fraction would give 2.
    EXPECT_EQ(got[0].barIndex, 3);
    EXPECT_EQ(got[0].price, 100);
  }
}

TEST(SmcLayerTest, TdFootprintsAndDivergenceChips) {
  // Counts of 9 and 13 at font size 10: one box 13.5 square, one 20.925 wide.
  const chart::paint::ChartStyle style;
  // One entry per bar, 0 meaning no count: a down count of 9 at bar 1 and 7 at bar 3, an up count
  // of 13 at bar 2.
  const std::vector<double> down = {0, 9, 0, 7}, up = {0, 0, 13, 0};
  const std::vector<double> highs = {11, 11, 11, 11}, lows = {9, 9, 9, 9};
  const auto labels =
      chart::paint::tdCountLabels(down, up, highs, lows, 0, 3, false, 10, {0, 100}, style);
  const auto prints = chart::paint::tdCountFootprints(labels);
  ASSERT_EQ(prints.size(), 2u);  // 7 is not labelled with only 9 and 13 shown
  EXPECT_NEAR(prints[0].width, 13.5, 1e-9);
  EXPECT_NEAR(prints[0].height, 13.5, 1e-9);
  // The offset is 0.6 of the box height, 13.5 * 0.6 = 8.1, and has the opposite sign for the up
  // count.
  EXPECT_NEAR(prints[0].offsetY, 8.1, 1e-9);
  EXPECT_NEAR(prints[1].width, 20.925, 1e-9);
  EXPECT_NEAR(prints[1].height, 13.5, 1e-9);
  EXPECT_NEAR(prints[1].offsetY, -8.1, 1e-9);
  // The up count is anchored 3.5 over its bar's high of 11, on a price range of 0 to 100.
  EXPECT_NEAR(prints[1].price, 11 + 3.5, 1e-9);

  // The first record is still forming, as its last field says, and the second is complete.
  const std::vector<indicators::RsiDivergenceSignal> divergences = {
      {indicators::RsiDivergenceKind::Down, 2, 9, 70, 65, 110, 112, true},
      {indicators::RsiDivergenceKind::Up, 12, 20, 30, 35, 90, 88, false}};
  const struct {
    texts::Language language;
    const char* forming;
    const char* complete;
  } names[] = {{texts::Language::English, "Down-type (forming)", "Up-type"},
               {texts::Language::Malay, "Jenis turun (sedang terbentuk)", "Jenis naik"},
               {texts::Language::SimplifiedChinese, "向下型（形成中）", "向上型"},
               {texts::Language::TraditionalChinese, "向下型（形成中）", "向上型"}};
  // These words are written alike in Simplified and Traditional Chinese, so the last two rows
  // match.
  for (const auto& n : names) {
    const auto chips =
        chart::paint::rsiDivergenceTypeMarkers(divergences, kLong, kShort, n.language, nullptr);
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[0].text, n.forming);
    EXPECT_EQ(chips[1].text, n.complete);
    EXPECT_EQ(chips[0].colour, kShort);
    EXPECT_EQ(chips[0].opacity, 0.5);
    // The chip sits at the divergence's second point, bar 9 at 112, not at its start, bar 2 at
    // 110.
    EXPECT_EQ(chips[0].index, 9);
    EXPECT_EQ(chips[0].price, 112);
    EXPECT_FALSE(chips[0].upType);
    EXPECT_EQ(chips[1].opacity, 1.0);
  }
}

TEST(SmcLayerTest, BadgeVerdicts) {
  using T = smc::SmcBadgeTone;
  // Stamps the answer with the symbol and timeframe it was for. The badge compares that stamp with
  // what the chart shows before it reads any verdict.
  const auto stored = [](const char* text) {
    auto answer = json::parse(text);
    answer["_for"] = "ETHUSDT|15m";
    return std::optional<json>(answer);
  };
  const struct {
    const char* name;
    std::optional<json> answer;
    const char* symbol;
    std::string text;
    // The rows follow the order of precedence: supported false, then tested, then the backtest
    // status, then "Not tested". The text "true" is not the JSON value true, so it does not count
    // as tested. An answer for another symbol looks the same as none.
    T tone;
  } cases[] = {
      {"before the first answer", std::nullopt, "ETHUSDT", "SMC", T::Secondary},
      {"unsupported wins over tested", stored(R"({"supported": false, "tested": true})"), "ETHUSDT",
       "SMC works on 15m, 30m and 1h charts.", T::Secondary},
      {"tested wins over lost", stored(R"({"tested": true, "backtest_status": "lost"})"), "ETHUSDT",
       "SMC \u00B7 Experimental", T::Long},
      {"lost", stored(R"({"backtest_status": "lost"})"), "ETHUSDT", "SMC \u00B7 Lost in backtest",
       T::Down},
      {"mixed", stored(R"({"backtest_status": "mixed"})"), "ETHUSDT", "SMC \u00B7 Mixed backtest",
       T::Warning},
      {"anything else", stored(R"({"tested": "true"})"), "ETHUSDT", "SMC \u00B7 Not tested",
       T::Warning},
      {"another coin's answer is none", stored(R"({"backtest_status": "lost"})"), "BTCUSDT", "SMC",
       T::Secondary},
  };
  for (const auto& c : cases) {
    const auto look = smc::smcBadgeLook(c.answer, c.symbol, "15m", texts::Language::English);
    EXPECT_EQ(look.text, c.text) << c.name;
    EXPECT_EQ(look.tone, c.tone) << c.name;
  }
  // Only the verdict is translated; the "SMC" prefix and the dot stay as they are.
  EXPECT_EQ(smc::smcBadgeLook(stored(R"({"tested": true})"), "ETHUSDT", "15m",
                              texts::Language::SimplifiedChinese)
                .text,
            "SMC \u00B7 实验性");
}

}  // namespace
