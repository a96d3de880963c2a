// The price panel's rules without painting: the drawn price range (window, overlay widening,
// flat margin, TD room, held ends), the focused candle, the candle step and the lenient integer,
// the pointer's tracking, and the chart screen's measures and watch-list host.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart/model/chart_paint_texts.h"
#include "chart/model/chart_screen_layout.h"
#include "chart/model/my_chart_state.h"
#include "chart/viewport/candle_focus.h"
#include "chart/viewport/chart_pointer.h"
#include "chart/viewport/price_panel_range.h"
#include "common/json_fields.h"

namespace {

using chart::Extremes;
using chart::PricePanelRangeInputs;
using indicators::ChartIndicatorId;

// Checks the rules around the price panel as plain values, with nothing painted. Small builders
// turn a low and a high into range inputs, and a table compares the computed price range with sums
// written out beside it. The pointer cases run against a real chart state and read both what
// tracking returns and what it leaves in the viewport. The remaining cases pin down boundaries of
// the layout measures, index and number helpers, tab keys and text rows.
Extremes extremes(double low, double high) {
  Extremes e;
  e.min = low, e.max = high, e.minIndex = 0, e.maxIndex = 0;
  return e;
}

// A window's candles and lines on a panel of `panelHeight`; the rest as a panel has them.
PricePanelRangeInputs inputs(Extremes candles, Extremes lines, double panelHeight) {
  // Fields not set here keep their defaults, so a case that needs another one, such as a held end,
  // sets it on the result.
  PricePanelRangeInputs in;
  in.candles = candles, in.lines = lines, in.panelHeight = panelHeight;
  return in;
}

// A table row's inputs: a window's three values, or whole inputs.
struct RowInputs {
  // Neither constructor is explicit, so a table row can give three values in braces or a ready
  // inputs object.
  RowInputs(Extremes candles, Extremes lines, double panelHeight)
      : in(inputs(candles, lines, panelHeight)) {}
  RowInputs(PricePanelRangeInputs whole) : in(std::move(whole)) {}
  // Lets a row be passed straight to the range function. The reference points into the row and is
  // valid as long as the row is.
  operator const PricePanelRangeInputs&() const { return in; }
  PricePanelRangeInputs in;
};

TEST(PricePanelRange, Table) {
  const Extremes none;
  const auto td = [](double panelHeight) {
    PricePanelRangeInputs in = inputs(extremes(90, 110), {}, panelHeight);
    in.tdCountsShown = true;
    return in;
  };
  // The TD room at H = 500: plot 398, d = (16.5 + 24) / 398; six passes of widening.
  const double d = (1.5 * 11 + 24) / (500 - 74 - 28.0);
  // Starts from the plain range of the window: 90..110 plus 8 % of 20, or 1.6, at each end.
  double tdMin = 88.4, tdMax = 111.6;
  // Room is a share of the range, so widening the range makes the room larger in price and calls
  // for another pass. The first pass gives e = 23.2 * 0.1368, about 3.17, and a range of
  // 86.83..113.17; the second gives e of about 3.60. Later passes add less and less.
  for (int i = 0; i < 6; ++i) {
    const double e = (tdMax - tdMin) * (d + 0.035);
    tdMin = std::min(tdMin, 90 - e);
    tdMax = std::max(tdMax, 110 + e);
  }
  PricePanelRangeInputs held = inputs(extremes(90, 110), none, 500);
  // Only the upper end is held, so the lower one must still be the computed 88.4.
  held.heldMax = 130;
  PricePanelRangeInputs narrowPanel = td(150);
  narrowPanel.timeAxisHeight = 22;  // h = 54 < 120: no room
  const struct {
    const char* name;
    RowInputs in;
    double min, max;
  } cases[] = {
      {"one candle, high = low = 100", {extremes(100, 100), none, 500}, 99, 101},
      {"a coin below 1, flat", {extremes(0.02, 0.02), none, 500}, 0.0198, 0.0202},
      {"flat at 0", {extremes(0, 0), none, 500}, -1, 1},
      {"a window 90..110", {extremes(90, 110), none, 500}, 88.4, 111.6},
      {"an MA 5 % above a flat window stops at the reach",
       {extremes(100, 100), extremes(100, 105), 500},
       100 - 0.1 * 0.08,
       100.1 + 0.1 * 0.08},
      {"TD labels get room", td(500), tdMin, tdMax},
      {"no TD room on a short panel", narrowPanel, 88.4, 111.6},
      {"a held end replaces the computed one", held, 88.4, 130},
  };
  // A flat window gets 1 % of its price on each side, 99..101 at 100, and a whole 1 at price 0,
  // where a percentage would leave no range. For the MA case the line at 105 may lift the top only
  // to 100.1; then 8 % of that 0.1 is added at both ends, giving 99.992..100.108.
  for (const auto& c : cases) {
    const auto range = chart::pricePanelRange(c.in);
    ASSERT_TRUE(range) << c.name;
    EXPECT_NEAR(range->min, c.min, 1e-9) << c.name;
    EXPECT_NEAR(range->max, c.max, 1e-9) << c.name;
  }
  EXPECT_GT(chart::pricePanelRange(inputs(extremes(0.02, 0.02), none, 500))->min, 0)
      << "a flat coin below 1 never gets a negative axis";
  // With neither candles nor lines there is no range to draw, and the result is empty, not a
  // made-up axis.
  EXPECT_FALSE(chart::pricePanelRange(inputs(none, none, 500)));
  // The plot is 227 - 74 - 28 = 125, just tall enough for labels, and 40.5 / 125 = 0.324 is cut to
  // 0.3.
  EXPECT_NEAR(chart::tdLabelRoom(td(227)), 0.3, 1e-12) << "capped at 0.3 (plot 125)";
}

TEST(CandleFocus, IndexStepAndLenientIntegers) {
  EXPECT_EQ(chart::focusIndexFor(2, 10, 9), 2);
  EXPECT_EQ(chart::focusIndexFor(std::nullopt, 10, 7), 7);
  // Results stay inside 0..count - 1: 12 and 20 are both past ten candles and give 9, while two
  // negative indexes give 0. With no candles the answer is -1, which callers must not use as an
  // index.
  EXPECT_EQ(chart::focusIndexFor(12, 10, 20), 9);
  EXPECT_EQ(chart::focusIndexFor(-1, 10, -5), 0);
  EXPECT_EQ(chart::focusIndexFor(0, 0, 0), -1);
  const std::int64_t two[] = {1000, 61000};
  EXPECT_EQ(chart::candleIntervalMs(two), 60000);
  // One candle has no neighbour to measure a step from, so the interval is 0.
  EXPECT_EQ(chart::candleIntervalMs(std::span(two).first(1)), 0);
  // A string must be a whole integer to count, while a real number is cut towards zero: "12.5"
  // gives 0 but 12.9 gives 12.
  EXPECT_EQ(common::asIntOrZero("12.5"), 0);
  EXPECT_EQ(common::asIntOrZero(12.9), 12);
  EXPECT_EQ(common::asIntOrZero("42"), 42);
  EXPECT_EQ(common::asIntOrZero(nullptr), 0);
}

TEST(ChartScreenLayout, MeasuresOfTheTwoForms) {
  const std::set<ChartIndicatorId> plain{ChartIndicatorId::Ma, ChartIndicatorId::Boll};
  const std::set<ChartIndicatorId> taller{ChartIndicatorId::Ema, ChartIndicatorId::Ichimoku};
  EXPECT_EQ(chart::minPricePanelHeight(1280, plain), 372);
  EXPECT_EQ(chart::minPricePanelHeight(599, plain), 304);
  EXPECT_EQ(chart::minPricePanelHeight(1280, taller), 400);
  EXPECT_EQ(chart::panelAreaMinHeight(599, plain), 454);
  EXPECT_EQ(chart::panelAreaMinHeight(1280, plain), 492);
  // Cards: 300 compact -> 242 < 360, raised; 500 compact keeps 442; 500 wide is raised.
  EXPECT_EQ(chart::cardBodyHeight(300, true, 454), 454);
  // The result stays below the 454 passed in, because on a compact screen that minimum is applied
  // only once the body falls under 360.
  EXPECT_EQ(chart::cardBodyHeight(500, true, 454), 442);
  EXPECT_EQ(chart::cardBodyHeight(500, false, 492), 492);
  EXPECT_EQ(chart::cardBodyHeight(std::nullopt, false, 492), 492);

  using chart::WatchListHostForm;
  // Both values are held against 1000, which itself counts as wide enough. With 1400 and 900 only
  // the first one passes, and that gives the form in between.
  EXPECT_EQ(chart::watchListHostForm(999, 999), WatchListHostForm::BodyOnly);
  EXPECT_EQ(chart::watchListHostForm(1000, 1000), WatchListHostForm::WatchLayout);
  EXPECT_EQ(chart::watchListHostForm(1400, 900), WatchListHostForm::BannerAndBody);

  EXPECT_TRUE(chart::isLandscapeFullWindow(true, 1280, 720));
  EXPECT_FALSE(chart::isLandscapeFullWindow(true, 720, 1280));
  EXPECT_FALSE(chart::isLandscapeFullWindow(false, 1280, 720));
  EXPECT_EQ(chart::tabStripInsets(true).start, 80);
  EXPECT_EQ(chart::tabStripInsets(true).end, 48);
  EXPECT_EQ(chart::tabStripInsets(false).start, 8);

  // A number is read only when a single tilde is followed by digits. A second tilde, a letter or
  // nothing after it gives no number.
  const std::pair<const char*, std::optional<int>> keys[] = {{"BTCUSDT", std::nullopt},
                                                             {"BTCUSDT~2", 2},
                                                             {"BTCUSDT~x", std::nullopt},
                                                             {"A~2~3", std::nullopt},
                                                             {"BTCUSDT~", std::nullopt}};
  for (auto [key, n] : keys) EXPECT_EQ(chart::tabDuplicateNumber(key), n) << key;
}

std::vector<market_data::Candle> candles(int n) {
  std::vector<market_data::Candle> out;
  for (int i = 0; i < n; ++i) {
    const double p = 100 + i;
    // The LL suffix makes the product 64 bits wide; as a 32-bit int it would overflow from i = 597
    // on.
    out.push_back({1'709'251'200'000 + i * 3'600'000LL, p, p + 2, p - 2, p + 1, 10});
  }
  return out;
}

TEST(ChartPointer, NearestCandle) {
  const std::int64_t times[] = {1000, 2000, 3000};
  const struct {
    double time;
    int index;
  } cases[] = {
      {1500, 1},                                    // halfway: the later candle
      {1499, 0},   {2500, 2}, {2000, 1}, {-50, 0},  // before the first
      {9000, 2},                                    // after the last
      {2999.9, 2},
  };
  // A tie goes to the later candle, so 1500 picks index 1 and 1499 index 0. Times outside the row
  // go to the nearer end, and an empty row gives -1.
  for (const auto& c : cases)
    EXPECT_EQ(chart::nearestCandleByTime(times, c.time), c.index) << c.time;
  EXPECT_EQ(chart::nearestCandleByTime({}, 5), -1);

  auto state = chart::MyChartState::create({});
  state->model().setCandles(candles(10));
  chart::ChartPointer pointer;
  pointer.track(*state, {chart::PointerEventKind::Move, 3.5, 100.0, 0, 0}, true);
  EXPECT_EQ(state->viewport().pointedCandleIndex, 4)
      << "the halfway pointer picks the later candle";
}

TEST(ChartPointer, PointsAndClears) {
  auto state = chart::MyChartState::create({});
  chart::ChartPointer pointer;
  using chart::InvalidationLevel;
  using chart::PointerEventKind;
  // No candles: always cleared.
  EXPECT_EQ(pointer.track(*state, {PointerEventKind::Move, 3.0, 100.0, 10, 20}, true),
            InvalidationLevel::None);
  EXPECT_FALSE(state->viewport().pointedCandleIndex);

  // The returned level tells how much must be redrawn: Data when the pointed candle changes,
  // Cursor when only the tags move, None when nothing does. Indexes 3.2 and 2.8 both round to 3,
  // so the second move is only a Cursor change.
  state->model().setCandles(candles(10));
  EXPECT_EQ(pointer.track(*state, {PointerEventKind::Move, 3.2, 101.0, 10, 20}, true),
            InvalidationLevel::Data);
  EXPECT_EQ(state->viewport().pointedCandleIndex, 3);
  ASSERT_TRUE(pointer.price());
  EXPECT_EQ(pointer.price()->y, 20);
  // Inside the same candle only the tags move.
  EXPECT_EQ(pointer.track(*state, {PointerEventKind::Move, 2.8, 102.0, 12, 25}, true),
            InvalidationLevel::Cursor);
  EXPECT_EQ(pointer.time()->x, 12);
  // Past either end: the last or the first candle.
  pointer.track(*state, {PointerEventKind::Move, 40.0, 101.0, 0, 0}, true);
  EXPECT_EQ(state->viewport().pointedCandleIndex, 9);
  pointer.track(*state, {PointerEventKind::Move, -7.0, 101.0, 0, 0}, true);
  EXPECT_EQ(state->viewport().pointedCandleIndex, 0);
  // No finite price: the candle and the time are set, no price tag.
  pointer.track(*state, {PointerEventKind::Move, 5.0, std::nullopt, 0, 0}, true);
  EXPECT_EQ(state->viewport().pointedCandleIndex, 5);
  EXPECT_FALSE(pointer.price());
  EXPECT_TRUE(pointer.time());
  // A drawing tool owns the pointer, or a pinch runs: nothing changes.
  EXPECT_EQ(pointer.track(*state, {PointerEventKind::Move, 1.0, 101.0, 0, 0}, false),
            InvalidationLevel::None);
  // Even an End event is ignored during a pinch, so index 5 survives until the flag is cleared and
  // End is sent again.
  state->viewport().isPinching = true;
  EXPECT_EQ(pointer.track(*state, {PointerEventKind::End, std::nullopt, std::nullopt, 0, 0}, true),
            InvalidationLevel::None);
  state->viewport().isPinching = false;
  EXPECT_EQ(state->viewport().pointedCandleIndex, 5);
  EXPECT_EQ(pointer.track(*state, {PointerEventKind::End, std::nullopt, std::nullopt, 0, 0}, true),
            InvalidationLevel::Data);
  EXPECT_FALSE(state->viewport().pointedCandleIndex);
  EXPECT_FALSE(pointer.price());
  EXPECT_FALSE(pointer.time());
}

TEST(ChartTexts, EveryRowHasItsFourForms) {
  // The key is added to each message because the loop would not otherwise show which row lacks a
  // text.
  for (const auto* row : chart::chart_texts::kAll) {
    EXPECT_FALSE(row->en.empty()) << row->key;
    EXPECT_FALSE(row->ms.empty()) << row->key;
    EXPECT_FALSE(row->zhHans.empty()) << row->key;
    EXPECT_FALSE(row->zhHant.empty()) << row->key;
  }
}

}  // namespace
