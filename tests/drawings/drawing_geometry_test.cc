// The mapping between anchors and panel pixels (round trips inside and outside the loaded
// candles, equal open times), the segments of each tool, the grab radii, the text box and the
// layer's hit test per tool.

#include "drawings/drawing_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using drawings::DrawingPoint;
using drawings::DrawingRecord;
using drawings::DrawingTool;
using drawings::DrawingViewport;
using drawings::Offset;

constexpr double kT0 = 1.7e12;
// Times are in milliseconds, so one index step in the default fixture is 60000.
constexpr double kMinute = 60000;

// Ten one-minute candles over a 1 000 x 500 layer, prices 90..110.
struct Fixture {
  std::vector<double> times;
  DrawingViewport viewport;
  // An empty list stands for the ten default candles. Zoom and shift act on x alone.
  explicit Fixture(std::vector<double> t = {}, double zoom = 1, double shift = 0)
      : times(std::move(t)) {
    if (times.empty())
      for (int i = 0; i < 10; ++i) times.push_back(kT0 + i * kMinute);
    // Built after the default candles are filled in, so that the viewport covers the final list.
    // Prices 90 to 110 over 500 px make 25 px per unit of price, with 110 at the top.
    viewport = {times, 1000, 500, 90, 110, zoom, shift};
  }
};

DrawingRecord drawing(DrawingTool tool, std::vector<DrawingPoint> points) {
  DrawingRecord d;
  d.id = "d";
  d.tool = tool;
  d.points = std::move(points);
  // The levels come from the settings, so a Fibonacci drawing gets the default ones here.
  if (tool == DrawingTool::Fibonacci) d.fib = drawings::FibonacciSettings{};
  return d;
}

// The anchor at a panel position.
DrawingPoint at(const DrawingViewport& v, double x, double y) {
  // Lets the tests place anchors by pixel and state their expectations in pixels. It relies on the
  // mapping being reversible, which ScreenRoundTrips checks; the trip through time and price is
  // also why many pixel results are compared with a small tolerance.
  return drawings::toDrawingPoint(v, {x, y});
}

TEST(DrawingMapping, CandleIndexTable) {
  // Outside the candles the nearest interval is carried on: two minutes before the first candle is
  // index -2. A single candle has no interval, so a minute is assumed.
  const Fixture f;
  const Fixture one({kT0});
  // The last two candles open together, so the last interval has length zero. A time beyond it
  // cannot be divided by that length and gets the interval's lower end, index 1.
  const Fixture equal({kT0, kT0 + kMinute, kT0 + kMinute});
  const struct {
    const char* name;
    const DrawingViewport& viewport;
    double time;
    double index;
  } cases[] = {
      {"a candle's own time", f.viewport, kT0 + 3 * kMinute, 3},
      {"between two candles", f.viewport, kT0 + 3.25 * kMinute, 3.25},
      {"before the first: the first interval", f.viewport, kT0 - 2 * kMinute, -2},
      {"after the last: the last interval", f.viewport, kT0 + 12 * kMinute, 12},
      {"one candle: one index a minute", one.viewport, kT0 + 30 * kMinute, 30},
      {"one candle, 30 s later", one.viewport, kT0 + 30000, 0.5},
      {"a zero-length interval: its lower end", equal.viewport, kT0 + 1.5 * kMinute, 1},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(drawings::timeToCandleIndex(c.viewport, c.time), c.index) << c.name;
    // The way back must stay finite as well, including for the equal open times.
    EXPECT_TRUE(std::isfinite(drawings::candleIndexToTime(c.viewport, c.index))) << c.name;
  }
}

// The search carried on from the last one ends where a fresh one does, whatever the order.
TEST(DrawingMapping, CandleIndexFromAHintIsTheSearchsOwn) {
  const Fixture f;
  const Fixture one({kT0});
  const Fixture two({kT0, kT0 + kMinute});
  const Fixture equal({kT0, kT0 + kMinute, kT0 + kMinute, kT0 + 2 * kMinute});
  const double m = kMinute;
  // The walk mixes small steps, long jumps, steps back, times outside the candles, NaN and both
  // infinities, so that the hint is at times near the answer and at times far from it.
  const std::vector<double> walk = {
      kT0 - 5 * m,   kT0,         kT0 + 0.5 * m, kT0 + m,      kT0 + 1.5 * m,  kT0 + 2 * m,
      kT0 + 2.5 * m, kT0 + 7 * m, kT0 + 3 * m,   kT0 + 40 * m, kT0 + 9.75 * m, kT0 + 1e-3,
      NAN,           kT0 + 4 * m, -INFINITY,     kT0 + 10 * m, INFINITY,       kT0 - m};
  for (const Fixture* fixture : {&f, &one, &two, &equal}) {
    // Declared outside the walk, so each call starts from whatever the call before left in it.
    std::size_t hint = 0;
    for (const double time : walk) {
      const double fresh = drawings::timeToCandleIndex(fixture->viewport, time);
      const double carried = drawings::timeToCandleIndex(fixture->viewport, time, hint);
      // NaN is not equal to itself, so it needs its own check. All other results must match
      // exactly, without tolerance.
      if (std::isnan(fresh))
        EXPECT_TRUE(std::isnan(carried)) << time;
      else
        EXPECT_EQ(carried, fresh) << time;
    }
  }
  // A hint from another, longer candle list is no harm.
  std::size_t stale = 1000;
  // The hint exceeds the ten candles, so it has to be brought into range before it is used as a
  // position in the list.
  EXPECT_EQ(drawings::timeToCandleIndex(f.viewport, kT0 + 2 * m, stale), 2);
}

TEST(DrawingMapping, ScreenRoundTrips) {
  const Fixture plain, zoomed({}, 2.5, -730);
  const Fixture one({kT0});
  for (const auto* v : {&plain.viewport, &zoomed.viewport, &one.viewport}) {
    // Indices -50 and 400 lie far outside the candles, -0.6 is the left edge of the unshifted
    // layer, and 9.75 is just past the last of ten candles.
    for (double index : {-50.0, -0.6, 0.0, 2.5, 9.0, 9.75, 400.0}) {
      const DrawingPoint p{drawings::candleIndexToTime(*v, index), 97.125};
      const Offset o = drawings::toScreen(*v, p);
      const DrawingPoint back = drawings::toDrawingPoint(*v, o);
      // Doubles near 1.7e12 are about 0.00024 apart, so a thousandth of a millisecond is close to
      // the best that can be asked of a time.
      EXPECT_NEAR(back.time, p.time, 1e-3) << index;
      EXPECT_NEAR(back.price, p.price, 1e-9) << index;
      const Offset again = drawings::toScreen(*v, back);
      EXPECT_NEAR(again.x, o.x, 1e-6);
      EXPECT_NEAR(again.y, o.y, 1e-6);
    }
  }
  // x = (index + 0.6) / (n + 0.2) * width * scale + shift
  EXPECT_DOUBLE_EQ(drawings::toScreen(plain.viewport, {kT0 + 4 * kMinute, 100}).x,
                   4.6 / 10.2 * 1000);
  // Pixels grow downwards, so the highest price is at y 0 and the lowest at the full height of
  // 500.
  EXPECT_DOUBLE_EQ(drawings::toScreen(plain.viewport, {kT0, 110}).y, 0);
  EXPECT_DOUBLE_EQ(drawings::toScreen(plain.viewport, {kT0, 90}).y, 500);
}

TEST(DrawingMapping, UnusableViewports) {
  std::vector<double> none;
  // The mapping divides by the price range, and the way back by the width, so a viewport needs
  // candles, a price range and a size.
  EXPECT_FALSE((DrawingViewport{none, 100, 100, 1, 2}).usable());
  const Fixture f;
  auto flat = f.viewport;
  flat.priceMax = flat.priceMin;
  EXPECT_FALSE(flat.usable());
  auto empty = f.viewport;
  empty.width = 0;
  EXPECT_FALSE(empty.usable());
  // In the normal viewport price 100 is drawn at y 250, right under this pointer. The miss
  // therefore comes from the flat price range alone.
  EXPECT_FALSE(drawings::drawingAt(std::vector{drawing(DrawingTool::Horizontal, {{kT0, 100}})},
                                   std::nullopt, flat, {5, 250}));
}

TEST(DrawingSegments, PerTool) {
  const Fixture f;
  const auto& v = f.viewport;
  const auto a = at(v, 100, 100), b = at(v, 300, 200), c = at(v, 200, 400);
  // A horizontal line takes just the price of its anchor and spans the whole width.
  EXPECT_EQ(drawings::drawingSegments(drawing(DrawingTool::Horizontal, {a}), v),
            (std::vector<drawings::Segment>{{{0, 100}, {1000, 100}}}));
  EXPECT_TRUE(drawings::drawingSegments(drawing(DrawingTool::Text, {a}), v).empty());
  EXPECT_EQ(drawings::drawingSegments(drawing(DrawingTool::Triangle, {a, b, c}), v).size(), 3u);
  EXPECT_EQ(drawings::drawingSegments(drawing(DrawingTool::PriceRange, {a, b}), v).size(), 4u);
  // A date range is two vertical lines over the full height; the prices of its anchors play no
  // part.
  const auto range = drawings::drawingSegments(drawing(DrawingTool::DateRange, {a, b}), v);
  ASSERT_EQ(range.size(), 2u);
  EXPECT_NEAR(range[1].a.x, 300, 1e-9);
  EXPECT_DOUBLE_EQ(range[1].b.y, 500);
  const auto position = drawings::drawingSegments(
      drawing(DrawingTool::LongPosition, {at(v, 100, 250), at(v, 300, 100), at(v, 50, 300)}), v);
  // The segments run from the entry's x to the target's, 100 to 300. The third anchor was placed
  // at x 50 but gives only its price, y 300.
  ASSERT_EQ(position.size(), 3u);
  EXPECT_NEAR(position[2].a.x, 100, 1e-9) << "from the entry's x to the target's";
  EXPECT_NEAR(position[2].b.x, 300, 1e-9);
  EXPECT_NEAR(position[2].a.y, 300, 1e-9);
}

TEST(DrawingSegments, ChannelLinesReachTheEdgesAndStayFinite) {
  const Fixture f;
  const auto& v = f.viewport;
  const auto lines = drawings::drawingSegments(
      drawing(DrawingTool::Channel, {at(v, 100, 100), at(v, 200, 100), at(v, 150, 200)}), v);
  // The order is base, parallel, middle. With the base at y 100 and the third anchor at y 200, the
  // middle line lies at (100 + 200) / 2 = 150. All of them run past their anchors to the panel's
  // edges.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NEAR(lines[0].a.x, 0, 1e-9);
  EXPECT_NEAR(lines[0].b.x, 1000, 1e-9);
  EXPECT_NEAR(lines[1].a.y, 200, 1e-9) << "the parallel line through the third anchor";
  EXPECT_NEAR(lines[2].a.y, 150, 1e-9) << "the middle line";

  // Equal open times put both base anchors on one x: a flat base is used instead.
  const Fixture equal({kT0, kT0, kT0 + kMinute});
  DrawingRecord vertical =
      drawing(DrawingTool::Channel, {{kT0, 105}, {kT0, 95}, {kT0 + kMinute, 100}});
  // With both base anchors on one x the slope would divide by zero, and a NaN or infinity would
  // reach every line derived from it.
  for (const auto& s : drawings::drawingSegments(vertical, equal.viewport)) {
    EXPECT_TRUE(std::isfinite(s.a.x) && std::isfinite(s.a.y) && std::isfinite(s.b.x) &&
                std::isfinite(s.b.y));
  }
}

TEST(DrawingSegments, FibonacciLevelsAndTheirReach) {
  const Fixture f;
  const auto& v = f.viewport;
  auto fib = drawing(DrawingTool::Fibonacci, {at(v, 400, 400), at(v, 600, 100)});
  const auto levels = drawings::drawingSegments(fib, v);
  ASSERT_EQ(levels.size(), 7u) << "the seven enabled default levels";
  // The ratios count back from the second anchor to the first, so the order in which the anchors
  // were placed decides which end is 0.
  EXPECT_NEAR(levels.front().a.y, 100, 1e-9) << "ratio 0 at the second anchor";
  EXPECT_NEAR(levels.back().a.y, 400, 1e-9) << "ratio 1 at the first";
  EXPECT_DOUBLE_EQ(levels.front().a.x, 0);
  EXPECT_DOUBLE_EQ(levels.front().b.x, 1000);

  // Without extension the levels span just the anchors' own x range, 400 to 600.
  fib.fib->extendLeft = fib.fib->extendRight = false;
  EXPECT_NEAR(drawings::drawingSegments(fib, v).front().a.x, 400, 1e-9);
  EXPECT_NEAR(drawings::drawingSegments(fib, v).front().b.x, 600, 1e-9);
  // Both anchors lie left of the panel. The left extension stays on but leads further away, so
  // nothing is in view. Turning on the right extension brings the levels across the panel, cut at
  // x 0 and 1000.
  auto left = drawing(DrawingTool::Fibonacci, {at(v, -400, 400), at(v, -100, 100)});
  left.fib->extendRight = false;
  EXPECT_TRUE(drawings::drawingSegments(left, v).empty()) << "wholly left, not extended";
  left.fib->extendRight = true;
  const auto reached = drawings::drawingSegments(left, v);
  ASSERT_FALSE(reached.empty());
  EXPECT_DOUBLE_EQ(reached.front().a.x, 0);
  EXPECT_DOUBLE_EQ(reached.front().b.x, 1000);
}

TEST(ExtendedLine, Table) {
  // The box is 100 x 100. The last line falls to y -10 at x 100 and -20 at x 0, so it passes above
  // the box. Two equal points give no direction and thus no line.
  const struct {
    const char* name;
    Offset a, b;
    std::optional<drawings::Segment> out;
  } cases[] = {
      {"a diagonal", {0, 0}, {10, 10}, drawings::Segment{{0, 0}, {100, 100}}},
      {"horizontal inside", {10, 50}, {20, 50}, drawings::Segment{{0, 50}, {100, 50}}},
      {"horizontal outside", {10, 150}, {20, 150}, std::nullopt},
      {"vertical inside", {30, 10}, {30, 20}, drawings::Segment{{30, 0}, {30, 100}}},
      {"one point", {30, 10}, {30, 10}, std::nullopt},
      {"missing the box", {200, 0}, {300, 10}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(drawings::extendedLineInView(c.a, c.b, 100, 100), c.out) << c.name;
  // A segment of zero length is measured as a point, which avoids dividing by its squared length.
  EXPECT_DOUBLE_EQ(drawings::distanceToSegment({5, 5}, {0, 0}, {0, 0}), std::hypot(5, 5));
  EXPECT_DOUBLE_EQ(drawings::distanceToSegment({5, 5}, {0, 0}, {10, 0}), 5);
  // The nearest point is held to the segment's start, (0, 0), giving 5; the endless line would
  // give 4.
  EXPECT_DOUBLE_EQ(drawings::distanceToSegment({-3, 4}, {0, 0}, {10, 0}), 5) << "past the end";
}

TEST(DrawingHandles, GrabRadii) {
  const Fixture f;
  const auto& v = f.viewport;
  const auto line = drawing(DrawingTool::TrendLine, {at(v, 100, 100), at(v, 300, 300)});
  const auto fib = drawing(DrawingTool::Fibonacci, {at(v, 100, 100), at(v, 300, 300)});
  const auto pen = drawing(DrawingTool::Pen, {at(v, 100, 100), at(v, 200, 100), at(v, 300, 100)});
  // The limit itself is outside: exactly 12 px, or 22 px for Fibonacci, does not grab. A pen
  // stroke can be grabbed at its first point but not at its later ones.
  const struct {
    const char* name;
    const DrawingRecord& d;
    Offset q;
    std::optional<std::size_t> handle;
  } cases[] = {
      {"12 px: not grabbed", line, {112, 100}, std::nullopt},
      {"11.9 px", line, {111.9, 100}, 0},
      {"the second anchor", line, {300, 305}, 1},
      {"fibonacci, 21.9 px", fib, {100, 121.9}, 0},
      {"fibonacci, 22 px", fib, {100, 122}, std::nullopt},
      {"a pen at its first anchor", pen, {101, 100}, 0},
      {"a pen at a later anchor", pen, {300, 100}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(drawings::handleAt(c.d, v, c.q), c.handle) << c.name;

  const auto position =
      drawing(DrawingTool::LongPosition, {at(v, 100, 250), at(v, 300, 100), at(v, 50, 400)});
  // A position has three anchors but four handles; the fourth is built from the target's time and
  // the entry's price, so dragging code cannot treat index 3 as an anchor.
  const Offset fourth = drawings::handlePosition(position, v, 3);
  EXPECT_NEAR(fourth.x, 300, 1e-9) << "the target's time";
  EXPECT_NEAR(fourth.y, 250, 1e-9) << "the entry's price";
  // The target's anchor is at x 300, but its handle is shown at (100, 100), above the entry.
  EXPECT_EQ(drawings::handleAt(position, v, {101, 101}), 1u)
      << "the target handle at the entry's x";
  EXPECT_EQ(drawings::handleAt(position, v, {299, 251}), 3u);
  // An index beyond the handles falls back to the first handle instead of reading past the
  // anchors.
  EXPECT_EQ(drawings::handlePosition(position, v, 9), drawings::handlePosition(position, v, 0));
}

TEST(DrawingHitTest, WhatLiesUnderThePointer) {
  const Fixture f;
  const auto& v = f.viewport;
  auto text = drawing(DrawingTool::Text, {at(v, 100, 100)});
  text.id = "text";
  auto line = drawing(DrawingTool::TrendLine, {at(v, 500, 100), at(v, 700, 100)});
  line.id = "line";
  // The anchor is 500 minutes after the first candle, far right of the panel, yet the line at y
  // 250 is hit at x 20.
  auto horizontal = drawing(DrawingTool::Horizontal, {{kT0 + 500 * kMinute, 100}});
  horizontal.id = "horizontal";
  auto dates = drawing(DrawingTool::DateRange, {at(v, 800, 10), at(v, 850, 20)});
  dates.id = "dates";
  auto measure = drawing(DrawingTool::Measure, {at(v, 300, 240), at(v, 400, 400)});
  measure.id = "measure";
  // The order matters: later drawings lie on top. At (350, 250) the pointer is on the horizontal
  // line and inside the measure box, and the box wins because it comes later.
  const std::vector list{text, line, horizontal, dates, measure};
  const struct {
    const char* name;
    // Boxes and ranges have a margin: 857 is 7 px right of the date range and hits, 870 is 20 px
    // away and misses.
    Offset q;
    const char* id;  // null: nothing
  } cases[] = {
      {"the text box 179 x 69 px from its anchor", {279, 169}, "text"},
      {"180 px right of it", {280, 150}, nullptr},
      {"70 px below it", {150, 170}, nullptr},
      {"a trend line within 10 px", {600, 109.9}, "line"},
      {"a trend line ends at its anchor", {720, 100}, nullptr},
      {"a horizontal line anywhere along the panel", {20, 250}, "horizontal"},
      {"a date range at any height", {857, 480}, "dates"},
      {"beyond a date range's margin", {870, 480}, nullptr},
      {"inside the measure box's margin", {293, 350}, "measure"},
      {"the topmost of two: the later one", {350, 250}, "measure"},
  };
  for (const auto& c : cases) {
    const auto* hit = drawings::drawingAt(list, std::nullopt, v, c.q);
    // A miss becomes an empty string on both sides, so a failure prints the ids instead of reading
    // through a null pointer.
    EXPECT_EQ(hit ? hit->id : std::string(), c.id ? c.id : "") << c.name;
  }
}

TEST(DrawingHitTest, LayerTakesThePointerByTool) {
  const Fixture f;
  const auto& v = f.viewport;
  auto fib = drawing(DrawingTool::Fibonacci, {at(v, 100, 400), at(v, 300, 100)});
  fib.id = "fib";
  const std::vector list{fib};
  // The trend line between the anchors passes (200, 250), so this point is 5 px below it and about
  // 2.8 px from it at a right angle.
  const Offset besideTrend{200, 255};  // under 10 px from the trend line
  // The levels reach across the whole panel, so a point far to the right is not enough; y 30 is 70
  // px above the topmost level.
  const Offset away{900, 30};
  using drawings::DrawingLayerHitState;
  // The three tools differ: Cross takes the pointer on the selected drawing, Cursor on a drawing
  // that need not be selected, and a drawing tool also on empty space, where a new anchor can go.
  const auto takes = [&](DrawingTool tool, std::optional<std::string> selected, Offset q) {
    return drawings::hitTestDrawingLayer(DrawingLayerHitState{list, selected, tool, v}, q);
  };
  EXPECT_TRUE(takes(DrawingTool::Cross, "fib", besideTrend));
  EXPECT_FALSE(takes(DrawingTool::Cross, "fib", away));
  EXPECT_FALSE(takes(DrawingTool::Cross, std::nullopt, besideTrend)) << "not selected";
  EXPECT_TRUE(takes(DrawingTool::Cursor, std::nullopt, besideTrend));
  EXPECT_FALSE(takes(DrawingTool::Cursor, std::nullopt, away));
  EXPECT_TRUE(takes(DrawingTool::TrendLine, std::nullopt, away));
  // A copy, so the list used by the checks above stays unlocked. The drawing is selected and under
  // the pointer, which leaves the lock as the one reason for the refusal.
  auto locked = list;
  locked[0].locked = true;
  EXPECT_FALSE(drawings::hitTestDrawingLayer(
      DrawingLayerHitState{locked, "fib", DrawingTool::Cross, v}, besideTrend))
      << "a locked Fibonacci drawing is left to the chart";
}

}  // namespace
