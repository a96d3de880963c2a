// The drawing layer's pointer state machine driven by synthetic events: placements tool by
// tool, the one-tap position plan, measuring drags and taps, pen thinning and its anchor cap,
// moving and reshaping with the release as the one undo step, locked drawings, the second
// finger, the double tap on a Fibonacci drawing and the drawing limit.

#include "drawings/drawing_gesture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using drawings::DrawingGesture;
using drawings::DrawingMessage;
using drawings::DrawingPoint;
using drawings::DrawingRecord;
using drawings::DrawingTool;
using drawings::Offset;

// Times are epoch milliseconds as doubles, so one candle is 60000 apart and an anchor between two
// candles can keep its fraction.
constexpr double kT0 = 1.7e12, kMinute = 60000;

// A controller, a viewport and a gesture wired together as a running chart would have them. The
// hooks and the listener capture this, so a Layer must stay where it was built and must not be
// copied or moved. The gesture is declared last and so is destroyed first, while the controller it
// works on still exists.
struct Layer {
  std::vector<double> times;
  drawings::DrawingViewport v;
  drawings::DrawingController c;
  std::vector<DrawingMessage> messages;
  std::vector<std::string> edited;
  int nextId = 1;
  std::optional<DrawingGesture> g;

  explicit Layer(double width = 400, double priceMin = 90, double priceMax = 110,
                 std::vector<DrawingRecord> list = {}) {
    // 400 candles of one minute; the width of the viewport is left to the caller, because the pen
    // test needs far more pixels than the others.
    for (int i = 0; i < 400; ++i) times.push_back(kT0 + i * kMinute);
    v = {times, width, 300, priceMin, priceMax, 1, 0};
    // The load is begun and finished here in one go, so the list handed in is already what the
    // controller shows when the first event arrives; the limit test starts with 250 drawings this
    // way.
    c.beginLoad("price_drawings_v2:BTCUSDT", "1m", std::nullopt);
    c.finishLoad(std::move(list), false, std::nullopt, true, 1);
    drawings::DrawingGestureHooks hooks;
    hooks.showMessage = [this](DrawingMessage m) { messages.push_back(m); };
    hooks.editFibonacci = [this](const DrawingRecord& d) { edited.push_back(d.id); };
    hooks.newId = [this] { return "new" + std::to_string(nextId++); };
    g.emplace(c, hooks);
    // Controller changes reach the gesture through this listener, which is how a tool change can
    // drop a placement without a pointer event. It goes through the optional, so a gesture
    // emplaced later, as in the text test, is followed by the same listener.
    c.addListener([this] { g->follow(); });
  }
  // Press and release on one spot with no move between them. The time goes in with the release, so
  // the gap of a double tap is the difference of two values of t.
  void tap(Offset p, std::int64_t t = 0) {
    g->down(v, 1, p);
    g->up(v, 1, p, t);
  }
  // Walks from press to release in equal steps: 100 to 200 in ten steps visits 110, 120 and so on.
  // With equal ends no move is sent, which lets the placement table write a tap as a pair of equal
  // points.
  void drag(Offset from, Offset to, int steps = 10) {
    g->down(v, 1, from);
    if (from != to)
      for (int i = 1; i <= steps; ++i)
        g->move(v, 1, {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    g->up(v, 1, to, 0);
  }
  // Converts through the same viewport the events use, so an expected anchor goes through the same
  // arithmetic as a placed one. screen() is the way back.
  DrawingPoint at(Offset p) const { return drawings::toDrawingPoint(v, p); }
  Offset screen(DrawingPoint p) const { return drawings::toScreen(v, p); }
};

// Sets the fields the gesture tests care about; text, colour and the rest keep the record's own
// defaults.
DrawingRecord record(std::string id, DrawingTool tool, std::vector<DrawingPoint> points,
                     bool locked = false) {
  DrawingRecord d;
  d.id = std::move(id);
  d.tool = tool;
  d.points = std::move(points);
  d.locked = locked;
  return d;
}

// Taps (and drags) with one tool, then what the controller holds.
struct PlacementCase {
  const char* name;
  DrawingTool tool;
  std::vector<std::pair<Offset, Offset>> gestures;  // press at first, release at second
  std::size_t drawingsAfter;
  // Anchors still waiting after the last release: 1 means a tap was accepted and the tool wants
  // more, 0 means the placement ended or did not begin.
  std::size_t pendingAfter;
  bool invalidMessage;
};

class Placement : public testing::TestWithParam<PlacementCase> {};

// Runs a row's gestures and then compares what was stored, what still waits and whether a message
// came. A finished placement must also hand the tool back to Cursor and select the new drawing,
// which is checked for the rows that end with one drawing.
TEST_P(Placement, EndsAsTheToolSays) {
  const auto& k = GetParam();
  Layer l;
  l.c.setActiveTool(k.tool);
  for (const auto& [from, to] : k.gestures) l.drag(from, to);
  EXPECT_EQ(l.c.visibleDrawings().size(), k.drawingsAfter);
  EXPECT_EQ(l.g->state().pendingPoints.size(), k.pendingAfter);
  EXPECT_EQ(!l.messages.empty(), k.invalidMessage);
  if (k.drawingsAfter == 1) {
    EXPECT_EQ(l.c.activeTool(), DrawingTool::Cursor);
    EXPECT_EQ(l.c.selectedId(), l.c.visibleDrawings().front().id);
    EXPECT_EQ(l.c.visibleDrawings().front().tool, k.tool);
  }
}

// Three points with different x and different y, so no two anchors share a time or a price unless
// a case builds that on purpose.
const Offset kA{100, 100}, kB{200, 150}, kC{300, 120};

// A press that travels 30 px (trend line) or 12 px (position) is no tap and leaves nothing
// pending, while the measuring tool accepts both forms: one drag from corner to corner or two
// taps. In ChannelSameTimeRefused the second tap has the x of the first, hence the same time; the
// refusal comes with the third tap, gives a message and clears all the pending anchors.
INSTANTIATE_TEST_SUITE_P(
    Tools, Placement,
    testing::Values(
        PlacementCase{"TrendTwoTaps", DrawingTool::TrendLine, {{kA, kA}, {kB, kB}}, 1, 0, false},
        PlacementCase{"TrendOneTapPends", DrawingTool::TrendLine, {{kA, kA}}, 0, 1, false},
        PlacementCase{"TrendDrag30AddsNothing",
                      DrawingTool::TrendLine,
                      {{kA, {kA.x + 30, kA.y}}},
                      0,
                      0,
                      false},
        PlacementCase{
            "ChannelThreeTaps", DrawingTool::Channel, {{kA, kA}, {kB, kB}, {kC, kC}}, 1, 0, false},
        PlacementCase{"ChannelSameTimeRefused",
                      DrawingTool::Channel,
                      {{kA, kA}, {{kA.x, 200}, {kA.x, 200}}, {kC, kC}},
                      0,
                      0,
                      true},
        PlacementCase{"HorizontalOneTap", DrawingTool::Horizontal, {{kA, kA}}, 1, 0, false},
        PlacementCase{"MeasureDrag", DrawingTool::Measure, {{kA, kB}}, 1, 0, false},
        PlacementCase{"MeasureFirstCorner", DrawingTool::Measure, {{kA, kA}}, 0, 1, false},
        PlacementCase{"MeasureTwoCorners", DrawingTool::Measure, {{kA, kA}, {kB, kB}}, 1, 0, false},
        PlacementCase{"LongPositionTap", DrawingTool::LongPosition, {{kA, kA}}, 1, 0, false},
        PlacementCase{"LongPositionDragNothing",
                      DrawingTool::LongPosition,
                      {{kA, {kA.x + 12, kA.y}}},
                      0,
                      0,
                      false},
        PlacementCase{"CrossPlacesNothing", DrawingTool::Cross, {{kA, kA}, {kB, kB}}, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first hover comes before any anchor exists and must leave no preview point; after one tap
// the same position does give one, in time and price rather than pixels.
TEST(DrawingGesture, HoverPreviewsTheNextAnchorOnlyWhilePlacing) {
  Layer l;
  l.c.setActiveTool(DrawingTool::TrendLine);
  l.g->hover(l.v, kB);
  EXPECT_FALSE(l.g->state().hoverPoint);
  l.tap(kA);
  l.g->hover(l.v, kB);
  EXPECT_EQ(l.g->state().hoverPoint, l.at(kB));
}

// One tap and the plan expected from it. endX is the screen x where the target's time should lie,
// which is easier to read than an epoch time.
struct PlanCase {
  const char* name;
  double priceMin, priceMax, entry, width, tapX;
  bool isShort;
  double target, stop, endX;
};

class PositionPlan : public testing::TestWithParam<PlanCase> {};

// The plan comes back as entry, target, stop. Target and stop lie equally far from the entry, and
// the stop shares the entry's time exactly, so the target's time alone sets how wide the drawing
// is.
TEST_P(PositionPlan, OneToOneAroundTheEntry) {
  const auto& k = GetParam();
  Layer l(k.width, k.priceMin, k.priceMax);
  const Offset p{k.tapX, 150};
  auto e = l.at(p);
  // The price is overwritten so that a row can choose its entry freely; the tap's height of 150
  // would otherwise decide it.
  e.price = k.entry;
  const auto plan = DrawingGesture::planPositionDrawing(l.v, e, p, k.isShort);
  ASSERT_EQ(plan.size(), 3u);
  EXPECT_NEAR(plan[1].price, k.target, 1e-9);
  EXPECT_NEAR(plan[2].price, k.stop, 1e-9);
  EXPECT_EQ(plan[2].time, e.time);
  EXPECT_NEAR(plan[1].time, l.at({k.endX, 150}).time, 1e-6);
}

// Long: the distance is 2.4, which is 12% of the visible range of 20, and the width is 112 px, 28%
// of 400, so 100 ends at 212. ShortNearZero: 12% of 10 would be 1.2 and push the target of an
// entry at 0.5 below zero, so the distance is 0.45, giving 0.05 and 0.95. LeftOfTheRightEdge: 370
// + 112 = 482 is past the edge at 400, so the box goes the other way and ends at 370 - 112 = 258.
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionPlan,
    testing::Values(PlanCase{"Long", 90, 110, 100, 400, 100, false, 102.4, 97.6, 212},
                    PlanCase{"ShortNearZero", 0, 10, 0.5, 400, 100, true, 0.05, 0.95, 212},
                    PlanCase{"LeftOfTheRightEdge", 90, 110, 100, 400, 370, false, 102.4, 97.6,
                             258}),
    [](const auto& info) { return std::string(info.param.name); });

// The pointer moves one pixel at a time from 100 to 2100 and an anchor is kept every third pixel:
// 2000 / 3 gives 666, plus the press itself, makes 667. The viewport is 2400 wide so that the
// whole stroke lies inside it.
TEST(DrawingGesture, PenThinsAtThreePixelsAndCapsItsAnchors) {
  Layer l(2400);
  l.c.setActiveTool(DrawingTool::Pen);
  l.g->down(l.v, 1, {100, 150});
  for (int x = 101; x <= 2100; ++x) l.g->move(l.v, 1, {double(x), 150});
  EXPECT_EQ(l.g->state().pendingPoints.size(), 667u);
  const auto first = l.g->state().pendingPoints.front();
  // Back and forth far beyond the cap.
  for (int pass = 0; pass < 4; ++pass)
    for (int x = 0; x <= 2000; ++x) {
      // Even passes run right and odd ones left. At three pixels an anchor, four passes of 2000 px
      // would add about 2660 more, so the cap has to be met while drawing. The check after every
      // move shows that the pending list does not pass the cap even for a moment.
      l.g->move(l.v, 1, {double(pass % 2 ? 2100 - x : 100 + x), 150});
      ASSERT_LE(l.g->state().pendingPoints.size(), drawings::kMaxPenAnchors);
    }
  // However the stroke is reduced to stay under the cap, its starting point must survive, or the
  // line would creep away from where the pen came down.
  EXPECT_EQ(l.g->state().pendingPoints.front(), first);
  l.g->up(l.v, 1, {100, 150}, 0);
  ASSERT_EQ(l.c.visibleDrawings().size(), 1u);
  EXPECT_LE(l.c.visibleDrawings().front().points.size(), drawings::kMaxPenAnchors);
}

// A pen tap leaves a single anchor, which the anchor rules refuse for this tool, so the release
// stores nothing.
TEST(DrawingGesture, APenDotPlacesNothing) {
  Layer l;
  l.c.setActiveTool(DrawingTool::Pen);
  l.tap(kA);
  EXPECT_TRUE(l.c.visibleDrawings().empty());
}

// One trend line from (100, 100) to (300, 200). Its midpoint (200, 150) is where the tests grab
// the body, well away from both handles. The line is deselected after it is added, so a selection
// seen later comes from the gesture under test.
struct CursorFixture : Layer {
  explicit CursorFixture(bool locked = false) : Layer(400, 90, 110, {}) {
    c.setActiveTool(DrawingTool::Cursor);
    c.addDrawing(record("line", DrawingTool::TrendLine, {at({100, 100}), at({300, 200})}, locked));
    c.selectDrawing(std::nullopt);
  }
  // Hands out a reference into the controller's list; tests that compare before and after must
  // take a copy first, as they do with a plain auto.
  const DrawingRecord& line() const { return c.visibleDrawings().front(); }
};

// During the drag the stored record stays as it was and the moved version lives in editedCopy.
// Only the release writes it back, so however many moves there were, one undo restores the old
// line.
TEST(DrawingGesture, CursorMovesAWholeDrawingAtReleaseAsOneStep) {
  CursorFixture l;
  const auto before = l.line();
  // Adding the line may itself have left an undo step, so the depth is compared with this start
  // value and not with a fixed number.
  const auto steps = l.c.undoDepth();
  l.g->down(l.v, 1, {200, 150});
  l.g->move(l.v, 1, {240, 170});
  EXPECT_TRUE(l.c.interacting());
  EXPECT_EQ(l.line(), before);  // untouched before release
  EXPECT_TRUE(l.g->state().editedCopy);
  l.g->up(l.v, 1, {240, 170}, 0);
  EXPECT_FALSE(l.c.interacting());
  EXPECT_EQ(l.c.undoDepth(), steps + 1);
  // Both anchors must shift by the same time, or the line would change its slope while being
  // moved. The drag is 40 px right and 20 px down, so the first anchor goes from y 100 to 120.
  const double dt = l.line().points[0].time - before.points[0].time;
  EXPECT_GT(dt, 0);
  EXPECT_DOUBLE_EQ(l.line().points[1].time - before.points[1].time, dt);
  EXPECT_NEAR(l.screen(l.line().points[0]).y, 120, 1e-6);
  l.c.undoDrawingChange();
  EXPECT_EQ(l.line(), before);
}

// The press lands on the second anchor, so that anchor alone follows the pointer to y 260 and the
// other end stays at 100.
TEST(DrawingGesture, CursorDragsAHandle) {
  CursorFixture l;
  l.drag({300, 200}, {320, 260});
  EXPECT_NEAR(l.screen(l.line().points[1]).y, 260, 1e-6);
  EXPECT_NEAR(l.screen(l.line().points[0]).y, 100, 1e-6);
}

// A travel of 3 px still counts as a press: the record must not change by even a small amount, yet
// the line gets selected.
TEST(DrawingGesture, ThreePixelsAreNoMove) {
  CursorFixture l;
  const auto before = l.line();
  l.drag({200, 150}, {203, 150});
  EXPECT_EQ(l.line(), before);
  EXPECT_EQ(l.c.selectedId(), "line");
}

// The interacting flag must stay off right from the press, as no drag starts. The 60 px move that
// would shift an unlocked line does nothing, but the press still selects.
TEST(DrawingGesture, ALockedDrawingIsSelectedNotMoved) {
  CursorFixture l(true);
  const auto before = l.line();
  l.g->down(l.v, 1, {200, 150});
  EXPECT_FALSE(l.c.interacting());
  l.g->move(l.v, 1, {260, 190});
  l.g->up(l.v, 1, {260, 190}, 0);
  EXPECT_EQ(l.line(), before);
  EXPECT_EQ(l.c.selectedId(), "line");
}

// takes() answers whether a press belongs to the drawing layer. The empty spot is refused even
// while the line is selected, and under Cross the spot on the line is refused too, because the
// selected drawing is a trend line and not a Fibonacci one.
TEST(DrawingGesture, CursorOnEmptySpaceIsTheChartsAndCrossOnlyOnTheSelectedFibonacci) {
  CursorFixture l;
  l.c.selectDrawing("line");
  EXPECT_FALSE(l.g->takes(l.v, {350, 50}));
  EXPECT_TRUE(l.g->takes(l.v, {200, 150}));
  l.c.setActiveTool(DrawingTool::Cross);
  EXPECT_FALSE(l.g->takes(l.v, {200, 150}));
}

// A long position with the entry at y 150, the target above it at 100 and the stop below at 200.
// Entry and stop share x 100; the target's x of 250 is the right edge.
struct PositionFixture : Layer {
  PositionFixture() {
    c.setActiveTool(DrawingTool::Cursor);
    c.addDrawing(record("long", DrawingTool::LongPosition,
                        {at({100, 150}), at({250, 100}), at({100, 200})}));
  }
  const DrawingRecord& pos() const { return c.visibleDrawings().front(); }
  // Handles are not the same as anchors: the record has three points, but index 3 is a valid
  // handle too, the one on the right edge.
  Offset handle(std::size_t i) const { return drawings::handlePosition(pos(), v, i); }
};

// At y 120 the stop would lie above the entry at 150, which breaks the order a long position
// needs. The release then drops the whole edit and reports it once, instead of storing the nearest
// allowed value.
TEST(DrawingGesture, AStopDraggedAboveTheEntryIsRefused) {
  PositionFixture l;
  const auto before = l.pos();
  const auto stop = l.handle(2);
  l.drag(stop, {stop.x, 120});
  EXPECT_EQ(l.pos(), before);
  ASSERT_EQ(l.messages.size(), 1u);
  EXPECT_EQ(l.messages.front(), DrawingMessage::InvalidAnchors);
}

// The pointer also moves 30 px down, to show that the vertical part is ignored: the target keeps
// its exact price, and entry and stop are untouched.
TEST(DrawingGesture, HandleThreeMovesOnlyTheTargetsTime) {
  PositionFixture l;
  const auto before = l.pos();
  const auto edge = l.handle(3);
  l.drag(edge, {edge.x + 40, edge.y + 30});
  EXPECT_GT(l.pos().points[1].time, before.points[1].time);
  EXPECT_EQ(l.pos().points[1].price, before.points[1].price);
  EXPECT_EQ(l.pos().points[0], before.points[0]);
  EXPECT_EQ(l.pos().points[2], before.points[2]);
}

// The second press empties the pending list at once, including the anchor of the earlier tap. The
// move and both lifts that follow belong to the spoiled gesture, so the lift at kB must not count
// as a tap; the flag clears when the last finger is up.
TEST(DrawingGesture, ASecondFingerDiscardsThePlacementAndTheRestOfTheGesture) {
  Layer l;
  l.c.setActiveTool(DrawingTool::TrendLine);
  l.tap(kA);
  l.g->down(l.v, 1, kB);
  l.g->down(l.v, 2, kC);
  EXPECT_TRUE(l.g->state().pendingPoints.empty());
  l.g->move(l.v, 1, {250, 200});
  l.g->up(l.v, 2, kC, 0);
  l.g->up(l.v, 1, kB, 0);
  EXPECT_TRUE(l.g->state().pendingPoints.empty());
  EXPECT_FALSE(l.g->state().multiTouch);
  EXPECT_TRUE(l.c.visibleDrawings().empty());
}

// A touch that did not come down on the layer (a finger on the chart beside it) moves, lifts or
// is cancelled while the first finger drags or places: the layer's gesture goes on as if it had
// not been there.
struct StrayCase {
  const char* name;
  DrawingTool tool;
  // Called in the middle of the drag, after the last move and before the release of the first
  // finger.
  std::function<void(Layer&)> stray;
  // googletest finds this by argument-dependent lookup and prints the case by its name; without it
  // the object's raw bytes would be printed.
  friend void PrintTo(const StrayCase& c, std::ostream* os) { *os << c.name; }
};

class StrayTouch : public testing::TestWithParam<StrayCase> {};

TEST_P(StrayTouch, NeverDrivesOrEndsTheGesture) {
  const auto& k = GetParam();
  // The same drag twice: once alone, once with the stray touch in the middle of it.
  const auto run = [&](bool withStray) {
    // A fresh fixture for each run. Ids restart at "new1" with it, so a drawing placed in one run
    // can compare equal to the one placed in the other.
    CursorFixture l;
    l.c.setActiveTool(k.tool);
    const bool placing = k.tool != DrawingTool::Cursor;
    if (placing) l.tap(kA);  // the first anchor; the drag below is the second tap
    // While placing, the pointer drifts just 4 px right and 2 px down, little enough to remain a
    // tap; with the cursor it goes 40 and 20, enough to move the line.
    const Offset end = placing ? Offset{204, 152} : Offset{240, 170};
    l.g->down(l.v, 1, {200, 150});
    l.g->move(l.v, 1, {(200 + end.x) / 2, (150 + end.y) / 2});
    l.g->move(l.v, 1, end);
    if (withStray) k.stray(l);
    // What shows that the first finger still holds the gesture depends on the tool: a cursor drag
    // keeps the interacting flag on, a placement keeps its press position.
    const bool heldThrough = !placing ? l.c.interacting() : l.g->state().downPosition.has_value();
    l.g->up(l.v, 1, end, 0);
    return std::tuple(l.c.visibleDrawings(), l.g->state().pendingPoints, heldThrough,
                      l.c.undoDepth(), l.messages.size());
  };
  const auto alone = run(false);
  const auto withStray = run(true);
  EXPECT_EQ(std::get<0>(withStray), std::get<0>(alone));
  EXPECT_EQ(std::get<1>(withStray), std::get<1>(alone));
  // Checked against true and not against the other run, so two runs that both lost the drag could
  // not pass as equal.
  EXPECT_TRUE(std::get<2>(withStray)) << "the stray touch let the drag go";
  EXPECT_EQ(std::get<3>(withStray), std::get<3>(alone));
  EXPECT_EQ(std::get<4>(withStray), std::get<4>(alone));
}

// A pointer id that differs from the first finger's id 1. The cases below use it without a press;
// the test after them does press it, and that is the whole difference between a stray and a second
// finger.
constexpr int kStray = 7;

INSTANTIATE_TEST_SUITE_P(Touches, StrayTouch,
                         testing::Values(StrayCase{"MoveDuringADrag", DrawingTool::Cursor,
                                                   [](Layer& l) {
                                                     // Far from the dragging finger, so a drag that
                                                     // followed the wrong pointer would throw the line
                                                     // well off its expected place.
                                                     l.g->move(l.v, kStray, {50, 250});
                                                   }},
                                         StrayCase{"LiftDuringADrag", DrawingTool::Cursor,
                                                   [](Layer& l) {
                                                     l.g->up(l.v, kStray, {50, 250}, 0);
                                                   }},
                                         StrayCase{"CancelDuringADrag", DrawingTool::Cursor,
                                                   [](Layer& l) { l.g->cancel(kStray); }},
                                         StrayCase{"LiftWhilePlacing", DrawingTool::TrendLine,
                                                   [](Layer& l) {
                                                     l.g->up(l.v, kStray, {50, 250}, 0);
                                                   }},
                                         StrayCase{"CancelWhilePlacing", DrawingTool::TrendLine,
                                                   [](Layer& l) { l.g->cancel(kStray); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The press of the second finger ends the drag without storing it. Lifting the first finger is not
// enough to start afresh: multiTouch stays on until the other is up as well, so a remaining finger
// cannot carry on with a half-finished edit.
TEST(DrawingGesture, ATouchThatCameDownOnTheLayerIsASecondFinger) {
  CursorFixture l;
  const auto before = l.line();
  l.g->down(l.v, 1, {200, 150});
  l.g->move(l.v, 1, {240, 170});
  l.g->down(l.v, kStray, {50, 250});
  EXPECT_TRUE(l.g->state().multiTouch);
  EXPECT_FALSE(l.c.interacting());
  // The first finger goes on moving; nothing follows it until both are up.
  l.g->move(l.v, 1, {260, 190});
  l.g->up(l.v, 1, {260, 190}, 0);
  EXPECT_TRUE(l.g->state().multiTouch);
  l.g->up(l.v, kStray, {50, 250}, 0);
  EXPECT_FALSE(l.g->state().multiTouch);
  EXPECT_EQ(l.line(), before);
  // A new touch afterwards is a gesture of its own.
  l.drag({200, 150}, {240, 170});
  EXPECT_NE(l.line(), before);
}

// Fresh state has no tool, key or generation seen yet. Constructing a gesture takes in the
// controller's present values at once, so seenTool already matches, and it also clears an
// interacting flag that an earlier layer left on.
TEST(DrawingGesture, ANewLayerStartsEmptyAndResetsItselfAtOnce) {
  const auto s = drawings::initDrawingLayerDefaults();
  EXPECT_EQ(s.handleOffset, Offset{});
  EXPECT_FALSE(s.multiTouch);
  EXPECT_TRUE(s.pendingPoints.empty());
  EXPECT_TRUE(s.activePointers.empty());
  EXPECT_FALSE(s.seenTool || s.seenKey || s.seenGeneration);
  // A layer that went mid-gesture left the flag on; the new one's first build clears it.
  Layer l;
  l.c.setInteracting(true);
  const DrawingGesture next(l.c, {});
  EXPECT_FALSE(l.c.interacting());
  EXPECT_EQ(next.state().seenTool, l.c.activeTool());
}

// The inner block ends the gesture's life without a release or a cancel, so its destructor has to
// turn the interacting flag off. If it stayed on, the controller would go on reporting a drag that
// nobody can finish.
TEST(DrawingGesture, ALayerClosedMidDragLeavesThePointerToTheChart) {
  CursorFixture l;
  {
    drawings::DrawingGesture layer(l.c, {});
    layer.down(l.v, 1, {200, 150});
    layer.move(l.v, 1, {240, 170});
    ASSERT_TRUE(l.c.interacting());
  }
  EXPECT_FALSE(l.c.interacting());
}

// Both tools take three anchors. If the two triangle taps were carried over, the next tap would
// complete a channel from points meant for something else.
TEST(DrawingGesture, AToolChangeDropsThePlacement) {
  Layer l;
  l.c.setActiveTool(DrawingTool::Triangle);
  l.tap(kA);
  l.tap(kB);
  l.c.setActiveTool(DrawingTool::Channel);
  EXPECT_TRUE(l.g->state().pendingPoints.empty());
}

struct TapCase {
  const char* name;
  // Measured from release to release; dx is how far the second tap lies to the right of the first.
  std::int64_t gapMs;
  double dx;
  bool opens;
};

class DoubleTap : public testing::TestWithParam<TapCase> {};

// The taps aim at the stored first anchor converted back to the screen, so they surely hit the
// drawing. The first tap selects it, the second may open the editor, and the selection must hold
// either way.
TEST_P(DoubleTap, OpensTheEditorOnlyWithinItsInterval) {
  const auto& k = GetParam();
  Layer l;
  l.c.setActiveTool(DrawingTool::Cursor);
  l.c.addDrawing(record("fib", DrawingTool::Fibonacci, {l.at({100, 100}), l.at({300, 200})}));
  l.c.selectDrawing(std::nullopt);
  const Offset p = l.screen(l.c.visibleDrawings().front().points[0]);
  l.tap(p, 1000);
  EXPECT_EQ(l.c.selectedId(), "fib");
  l.tap({p.x + k.dx, p.y}, 1000 + k.gapMs);
  EXPECT_EQ(l.edited.size(), k.opens ? 1u : 0u);
  EXPECT_EQ(l.c.selectedId(), "fib");
}

// A gap of 300 ms opens and one of exactly 400 ms does not, so the bound lies in between or at 400
// with 400 itself left out. FarApart keeps the good gap and changes the distance to 30 px, which
// alone is enough to refuse.
INSTANTIATE_TEST_SUITE_P(Cases, DoubleTap,
                         testing::Values(TapCase{"Within300ms", 300, 0, true},
                                         TapCase{"After500ms", 500, 0, false},
                                         TapCase{"At400ms", 400, 0, false},
                                         TapCase{"FarApart", 300, 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The list starts full with 250 drawings, and Horizontal needs a single tap, so the very first
// release asks for number 251. The count must stay the same and the refusal must be told once.
TEST(DrawingGesture, TheDrawingLimitRefusesAPlacementWithItsMessage) {
  std::vector<DrawingRecord> list;
  for (int i = 0; i < 250; ++i)
    list.push_back(record("d" + std::to_string(i), DrawingTool::Horizontal,
                          {{kT0 + i * kMinute, 100.0 + i * 0.01}}));
  Layer l(400, 90, 110, list);
  l.c.setActiveTool(DrawingTool::Horizontal);
  l.tap(kA);
  EXPECT_EQ(l.c.visibleDrawings().size(), 250u);
  ASSERT_EQ(l.messages.size(), 1u);
  EXPECT_EQ(l.messages.front(), DrawingMessage::TooManyDrawings);
}

// The gesture hands over a callback and stores nothing until it is called. The test keeps that
// callback and plays the user: no value means cancelled, a string places the drawing. The second
// tap works without choosing the tool again, so a cancel leaves Text active.
TEST(DrawingGesture, ATextDrawingWaitsForItsTextAndACancelPlacesNothing) {
  Layer l;
  std::function<void(std::optional<std::string>)> answer;
  drawings::DrawingGestureHooks hooks;
  hooks.promptText = [&](auto done) { answer = std::move(done); };
  hooks.newId = [] { return std::string("t"); };
  // Replaces the gesture the Layer built, because hooks are given at construction.
  l.g.emplace(l.c, hooks);
  l.c.setActiveTool(DrawingTool::Text);
  l.tap(kA);
  // Stops here if no prompt came, since calling an empty std::function throws.
  ASSERT_TRUE(answer);
  answer(std::nullopt);
  EXPECT_TRUE(l.c.visibleDrawings().empty());
  l.tap(kA);
  answer(std::string("note"));
  ASSERT_EQ(l.c.visibleDrawings().size(), 1u);
  EXPECT_EQ(l.c.visibleDrawings().front().text, "note");
}

}  // namespace
