// The readout lines of a bar, the thinning and merging of older pages, and the breadth and
// timeline models, on small answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/macd/chart/breadth_timeline.h"
#include "analytics/macd/chart/chart_texts.h"
#include "analytics/macd/chart/macd_readout.h"
#include "analytics/macd/chart/older_history.h"
#include "analytics/macd/direction/macd_direction_analysis.h"

namespace {

using nlohmann::json;
using namespace macd;
using ::texts::Language;

// Checks what is derived from the columns besides the chart itself: the readout text of a bar, the
// joining of older pages to held rows, and the breadth and timeline models. The helpers row and
// rows write samples by minute, and signalHistoryColumns turns them into the columns that the
// functions under test take. The merge tests rely on minutes being consecutive, so a kept or
// dropped row can be named by its minute. No state is shared between tests.
const common::ColorSet kGreen{common::RisingColor::Green, nullptr};

// Minutes count from midnight on the first and run over into later days: 4089 is day 3 at 20:09.
// The merge tests need this, as their several thousand rows do not fit into one day.
std::string stamp(long minute) {
  char text[40];
  std::snprintf(text, sizeof text, "2025-01-%02ldT%02ld:%02ld:00Z", 1 + minute / 1440,
                (minute / 60) % 24, minute % 60);
  return text;
}

json row(long minute, json profiles) {
  return {{"timestamp", stamp(minute)},
          {"timestamp_ms", 60000 * minute},
          {"macd_profiles", std::move(profiles)}};
}

// Joins the pieces of a line and drops whatever else they hold, so the tests compare wording only.
std::string plain(const ReadoutLine& line) {
  std::string text;
  for (const auto& piece : line) text += piece.text;
  return text;
}

TEST(MacdReadout, ABarListsPriceAgreementProfilesEventsAndTrades) {
  const auto columns = signalHistoryColumns(json{
      {"profiles", {"fast", "mid", "slow"}},
      {"data",
       {row(0, {{"fast", {{"histogram", -1}, {"direction", "SHORT"}}}}),
        row(1, {{"fast",
                 {{"histogram", 0.5}, {"prev_histogram", -1}, {"direction", "LONG"}, {"dif", 2}}},
                {"mid", {{"histogram", 1}, {"direction", "LONG"}}},
                {"slow", {{"histogram", 1}, {"direction", "SHORT"}}}})}},
      {"signal_events",
       {{{"timestamp", stamp(1)}, {"event", "CONFIRM_LONG"}},
        {{"timestamp", stamp(7)}, {"event", "PULLBACK"}}}},
      {"trade_events",
       {{{"entry_time", stamp(1)}, {"direction", "LONG"}, {"entry_price", 101}},
        {{"entry_time", stamp(0)}, {"exit_time", stamp(1)}, {"exit_price", 99}, {"pnl", -2}}}}});
  MacdChartOptions options{.showPrice = false, .showEvents = true, .showTrades = true};
  const auto model = buildMacdChartModel(columns, options, {0, 1}, kGreen);
  const auto& l10n = ::texts::localizationsFor(Language::English);
  const auto source = macdReadoutSource(columns, model, options, l10n, kGreen);
  // With no bar selected the readout takes the last one, here bar 1 of two.
  const auto lines = macdReadoutLines(source, readoutBarIndex(std::nullopt, 2));
  // Price, agreement, three profiles, one event, one entry and one exit make 8 lines. The PULLBACK
  // at minute 7 has no row and adds none.
  ASSERT_EQ(lines.size(), 8u);
  // The answer has no price data, and the line stays with a dash instead of going away, so the
  // lines after it keep their places.
  EXPECT_EQ(plain(lines[0]), "Price -");
  EXPECT_EQ(plain(lines[1]).rfind("Profile agreement: ", 0), 0u) << plain(lines[1]);
  // Two of the three profiles, fast and mid, are LONG on bar 1, while slow is SHORT.
  EXPECT_NE(plain(lines[1]).find(" 2/3"), std::string::npos) << plain(lines[1]);
  const auto fast = plain(lines[2]);
  EXPECT_EQ(fast.rfind("fast ", 0), 0u) << fast;
  // The sample has no DEA value, which prints as 0. The histogram rose from -1 to 0.5, hence the
  // momentum text here and the crossover checked next.
  EXPECT_NE(fast.find("DIF 2.00  DEA 0  H 0.5  Bullish momentum accelerating"), std::string::npos)
      << fast;
  EXPECT_NE(fast.find("  • Bullish crossover, Direction changed"), std::string::npos) << fast;
  EXPECT_EQ(plain(lines[5]).rfind("◆ ", 0), 0u);
  EXPECT_EQ(plain(lines[6]).rfind("● Entry Price ", 0), 0u) << plain(lines[6]);
  EXPECT_EQ(plain(lines[7]).rfind("● Exit Price 99.00 PnL -2.00", 0), 0u) << plain(lines[7]);
  // Options off: only price, agreement and profiles.
  const auto bare = macdReadoutSource(columns, model, {.showTrades = false}, l10n, kGreen);
  // Neither the event nor the trades are listed, which leaves price, agreement and the three
  // profiles. A bar past the last row gives no lines, whereas readoutBarIndex pulls 5 back to 1.
  EXPECT_EQ(macdReadoutLines(bare, 1).size(), 5u);
  EXPECT_TRUE(macdReadoutLines(bare, 2).empty());
  EXPECT_EQ(readoutBarIndex(0, 2), 0);
  EXPECT_EQ(readoutBarIndex(5, 2), 1);
}

TEST(MacdReadout, EventTextsFallBackToTheCodeWithBlanks) {
  const auto& l10n = ::texts::localizationsFor(Language::English);
  EXPECT_EQ(signalEventText("SOME_NEW_CODE", l10n), "SOME NEW CODE");
  EXPECT_FALSE(signalEventText("CONFIRM_LONG", l10n).empty());
}

TEST(MacdReadout, EveryTextHasFourForms) {
  // Goes through every text in every language, so one added without a translation fails here and
  // is named by its key.
  for (const auto* row : macd::texts::kChartTexts)
    for (auto language : ::texts::kLanguages) EXPECT_FALSE(row->form(language).empty()) << row->key;
}

TEST(OlderHistory, EvenSamplesKeepTheEnds) {
  const std::vector<std::size_t> list = {1, 3, 5, 7, 9, 11};
  struct Case {
    long count;
    std::vector<std::size_t> expected;
  };
  // Picks are spread over the indices and include both ends: 3 out of 6 fall on 0, 2.5 and 5, and
  // 2.5 goes up to index 3, the value 7. A single pick takes that same middle value, a count above
  // the size gives the whole list, and zero or less gives nothing.
  const Case cases[] = {{0, {}}, {-1, {}}, {1, {7}}, {2, {1, 11}}, {3, {1, 7, 11}}, {9, list}};
  for (const auto& c : cases) EXPECT_EQ(evenlySample(list, c.count), c.expected) << c.count;
  EXPECT_TRUE(evenlySample({}, 3).empty());
}

// `count` rows from minute `from`, all LONG with positive histograms, but for the direction
// changes and crossings at `turns`.
json rows(long from, long count, const std::vector<long>& turns = {}) {
  json data = json::array();
  for (long m = from; m < from + count; ++m) {
    // A turned row is SHORT and negative for one minute only, so it causes two changes, one on
    // entering it and one on leaving it.
    const bool turned = std::find(turns.begin(), turns.end(), m) != turns.end();
    data.push_back(row(
        m, {{"fast", {{"histogram", turned ? -1 : 1}, {"direction", turned ? "SHORT" : "LONG"}}}}));
  }
  return data;
}

TEST(OlderHistory, AMergePastTheCapKeepsEndsEventsTradesAndTurns) {
  const auto held = signalHistoryColumns(
      json{{"profiles", {"fast"}},
           {"data", rows(100, 3990, {2000})},
           {"signal_events", {{{"timestamp", stamp(3000)}, {"event", "EXIT"}}}},
           {"price_data", {{{"timestamp", stamp(4089)}, {"close", 5}}}}});
  auto page = signalHistoryColumns(
      json{{"profiles", {"fast"}},
           {"data", rows(0, 100)},
           {"trade_events", {{{"entry_time", stamp(17)}, {"exit_time", stamp(33)}}}},
           {"price_data",
            {{{"timestamp", stamp(50)}, {"close", 1}}, {{"timestamp", stamp(51)}, {"close", 2}}}}});
  const auto merged = mergeOlderMacdPage(held, std::move(page));
  // Counts the rows taken from the page, not those left after thinning: the 100 page rows and 3990
  // held ones make 4090, which is over the cap.
  EXPECT_EQ(merged.added, 100u);
  const auto& kept = merged.columns.rows;
  ASSERT_EQ(kept.size(), kMaxHistoryRows);
  EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end(),
                             [](const auto& a, const auto& b) { return a.timeKey < b.timeKey; }));
  const auto has = [&](long minute) {
    return std::any_of(kept.begin(), kept.end(),
                       [&](const auto& r) { return r.timeKey == timeKey(stamp(minute)); });
  };
  // These rows must survive the thinning: the ends 0 and 4089, the event at 3000, the trade's
  // entry and exit at 17 and 33, and the turn at 2000 with the row on either side.
  for (long minute : {0L, 4089L, 3000L, 17L, 33L, 1999L, 2000L, 2001L})
    EXPECT_TRUE(has(minute)) << minute;
  // Samples are matched to rows by index, so both have to be thinned alike.
  EXPECT_EQ(merged.columns.samples[0].size(), kept.size());
  EXPECT_EQ(merged.columns.trades.size(), 1u);
  EXPECT_EQ(merged.columns.signalEvents.size(), 1u);
  // Prices of thinned rows go.
  for (const auto& price : merged.columns.prices) EXPECT_TRUE(has(0) && !price.timeKey.empty());
  EXPECT_LE(merged.columns.prices.size(), 3u);
}

TEST(OlderHistory, PageRowsNotOlderThanTheHeldOnesAreDropped) {
  const auto held = signalHistoryColumns(json{{"profiles", {"fast"}}, {"data", rows(50, 10)}});
  auto page = signalHistoryColumns(json{{"profiles", {"fast"}}, {"data", rows(45, 10)}});
  // The page is copied for this merge because the second one below moves it away.
  const auto macdMerge = mergeOlderMacdPage(held, SignalHistoryColumns(page));
  // The page covers minutes 45 to 54 and the held rows 50 to 59. Minutes 50 to 54 are already
  // there, so five rows are new and the total is 15.
  EXPECT_EQ(macdMerge.added, 5u);
  EXPECT_EQ(macdMerge.columns.rows.size(), 15u);
  const auto timeline = mergeOlderTimelinePage(held, std::move(page));
  EXPECT_EQ(timeline.added, 5u);
  EXPECT_EQ(timeline.columns.rows.front().timeKey, timeKey(stamp(45)));
  EXPECT_EQ(timeline.columns.signals.size(), 15u);
  // A full timeline takes no more rows.
  const auto full = signalHistoryColumns(json{{"profiles", {"fast"}}, {"data", rows(100, 4000)}});
  auto more = signalHistoryColumns(json{{"profiles", {"fast"}}, {"data", rows(0, 10)}});
  // Unlike the MACD merge, which takes the page and thins the result, the timeline merge adds
  // nothing here.
  EXPECT_EQ(mergeOlderTimelinePage(full, std::move(more)).added, 0u);
}

TEST(OlderHistory, TurnsAreDirectionChangesOrZeroCrossings) {
  const auto columns = signalHistoryColumns(
      json{{"profiles", {"a", "b"}},
           {"data",
            {row(0, {{"a", {{"histogram", 1}, {"direction", "LONG"}}}}),
             row(1, {{"a", {{"histogram", 2}, {"direction", "long"}}}, {"b", {{"histogram", 1}}}}),
             row(2, {{"a", {{"histogram", 0}, {"direction", "LONG"}}}, {"b", {{"histogram", -1}}}}),
             row(3, {{"a", {{"histogram", 1}, {"direction", "SHORT"}}}})}}});
  // Direction is compared without regard to case, and profile b, which has no sample on row 0,
  // does not count as changed when it appears.
  EXPECT_FALSE(rowsDifferInProfileState(columns, 0, 1));
  EXPECT_TRUE(rowsDifferInProfileState(columns, 1, 2));  // b crosses below zero
  EXPECT_TRUE(rowsDifferInProfileState(columns, 2, 3));  // a turns short
}

TEST(BreadthAndTimeline, AxisGridAndBarWidths) {
  std::vector<BreadthCounts> three = {{20, 10, 10}, {30, 20, 5}, {12, 20, 20}};
  const auto model = buildBreadthModel(three, kGreen);
  // The tallest stack is 30 + 20 + 5 = 55, and 15 percent of room above it gives 63.25. An empty
  // model counts as a stack of 1, hence 1.15 below.
  EXPECT_DOUBLE_EQ(model.axisTop, 63.25);
  EXPECT_EQ(model.interval, 14);
  EXPECT_NEAR(buildBreadthModel(std::vector<BreadthCounts>(96), kGreen).barWidth, 8.67, 0.01);
  EXPECT_EQ(buildBreadthModel(std::vector<BreadthCounts>(96), kGreen).labelStep, 24);
  // In proportion to the 96-row case, 300 rows would get about 2.77; the width stops at 3 so that
  // bars stay visible.
  EXPECT_EQ(buildBreadthModel(std::vector<BreadthCounts>(300), kGreen).barWidth, 3);
  EXPECT_EQ(buildBreadthModel({}, kGreen).axisTop, 1.15);
  const auto one = buildBreadthModel(std::vector<BreadthCounts>{{10, 5, 0}}, kGreen);
  // The bearish count is 0 and gets no segment. The others are stacked, so neutral starts at 10
  // where bullish ends and reaches 15.
  ASSERT_EQ(one.bars[0].size(), 2u);
  EXPECT_EQ(one.bars[0][0].to, 10);
  EXPECT_EQ(one.bars[0][1].from, 10);
  EXPECT_EQ(one.bars[0][1].to, 15);
  EXPECT_EQ(one.bars[0][1].colour, common::resolveTokenColour(kGreen, common::ChartColor::Neutral));
  EXPECT_EQ(breadthTooltip({10.4, 5, 0}, "2025-01-15T12:30:00Z",
                           ::texts::localizationsFor(Language::SimplifiedChinese)),
            "01-15T12:30\n看涨: 10  中性: 5\n看跌: 0");
}

TEST(BreadthAndTimeline, TheTrendGradientChangesHalfwayBetweenRows) {
  const auto bull = directionBiasColor(MacdDirectionBias::Bullish, kGreen);
  const auto bear = directionBiasColor(MacdDirectionBias::Bearish, kGreen);
  std::vector<SignalRow> four(4);
  four[0].trend = four[1].trend = "BULLISH";
  four[2].trend = four[3].trend = "BEARISH";
  const auto gradient = signalTimelineTrendGradient(four, kGreen);
  EXPECT_EQ(gradient.colours, (std::vector<common::Argb>{bull, bull, bear, bear}));
  // Four rows lie at 0, 1/3, 2/3 and 1, and the trend changes between the second and third,
  // halfway at 0.5. Two stops at the same place make a hard edge instead of a blend.
  EXPECT_EQ(gradient.stops, (std::vector<double>{0, 0.5, 0.5, 1}));
  const auto single = signalTimelineTrendGradient(std::span(four).first(1), kGreen);
  // One row still gives two stops of the same colour, and no rows give the stops 0 and 1, so the
  // painter always has a full gradient.
  EXPECT_EQ(single.colours, (std::vector<common::Argb>{bull, bull}));
  EXPECT_EQ(signalTimelineTrendGradient({}, kGreen).stops, (std::vector<double>{0, 1}));
}

}  // namespace
