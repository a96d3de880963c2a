// The drawing controller: limits per timeframe and per document, the 50 steps of undo, redo
// emptied by a new step, visible drawings by timeframe and shared Fibonacci groups, clearing one
// timeframe only, colours, locking, duplicates, one notification per change, busy and the
// sketch session, and the saved-broadcast reload.

#include "drawings/drawing_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using drawings::DrawingController;
using drawings::DrawingRecord;
using drawings::DrawingTool;

// A time in milliseconds. It must be non-zero, because an anchor at time 0 is refused.
constexpr double kT = 1.7e12;

// Builds a valid two-anchor trend line. Left without a timeframe it belongs to none: a load keeps
// it so and it shows everywhere, while addDrawing on a persistent controller binds it to the
// current timeframe.
DrawingRecord line(std::string id, std::optional<std::string> timeframe = std::nullopt) {
  DrawingRecord d;
  d.id = std::move(id);
  d.tool = DrawingTool::TrendLine;
  d.points = {{kT, 100}, {kT + 60000, 101}};
  d.timeframe = std::move(timeframe);
  return d;
}

// The drawing's own timeframe is "1m", which the visibility cases never open, so wherever it
// appears there, its groups brought it in.
DrawingRecord sharedFib(std::string id, std::vector<std::string> groups) {
  DrawingRecord d;
  d.id = std::move(id);
  d.tool = DrawingTool::Fibonacci;
  d.points = {{kT, 100}, {kT + 60000, 110}};
  drawings::FibonacciSettings s;
  s.shared = true;
  s.groups = std::move(groups);
  d.fib = s;
  d.timeframe = "1m";
  return d;
}

// A loaded persistent controller on `timeframe`, counting notifications and saves.
struct Loaded {
  DrawingController c;
  int notified = 0, saves = 0;
  // The saver and the listener are attached after finishLoad, so both counters start at zero and
  // count just what a test does. The lambdas capture this, so a Loaded must stay where it was
  // constructed.
  explicit Loaded(std::string timeframe = "15m", std::vector<DrawingRecord> list = {}) {
    c.beginLoad("price_drawings_v2:BTCUSDT", timeframe, std::nullopt);
    c.finishLoad(std::move(list), false, std::nullopt, true, 1);
    c.setSaver([this](DrawingController&) { ++saves; });
    c.addListener([this] { ++notified; });
  }
};

std::vector<std::string> ids(const std::vector<DrawingRecord>& list) {
  std::vector<std::string> out;
  for (const auto& d : list) out.push_back(d.id);
  return out;
}

TEST(DrawingController, StartsBusyAndRefusesUntilLoaded) {
  DrawingController c;
  EXPECT_TRUE(c.busy());
  EXPECT_EQ(c.activeTool(), DrawingTool::Cross);
  EXPECT_EQ(c.currentColour(), 0xff26a69au);
  EXPECT_FALSE(c.addDrawing(line("a")));
  // commitDrawings reports nothing back, so the refusal shows in the list staying empty and in the
  // missing undo step.
  c.commitDrawings({line("b")});
  EXPECT_TRUE(c.drawings().empty());
  EXPECT_FALSE(c.canUndo());
}

TEST(DrawingController, LimitPerTimeframeAndPerDocument) {
  std::vector<DrawingRecord> list;
  // 250 drawings fill one timeframe. The added line names no timeframe, but it would be bound to
  // the controller's "15m" and become number 251, so it is refused.
  for (int i = 0; i < 250; ++i) list.push_back(line("q" + std::to_string(i), "15m"));
  Loaded quarter("15m", list);
  EXPECT_FALSE(quarter.c.addDrawing(line("x")));
  Loaded hour("1h", list);
  EXPECT_TRUE(hour.c.addDrawing(line("x"))) << "another timeframe has room";
  EXPECT_EQ(hour.c.drawings().back().timeframe, "1h");

  std::vector<DrawingRecord> full;
  // All of them sit on "1d", so the "15m" count is zero and the document limit alone can refuse
  // the next line. It also shows that a load does not apply the 250 limit per timeframe.
  for (int i = 0; i < 10000; ++i) full.push_back(line("f" + std::to_string(i), "1d"));
  Loaded document("15m", full);
  EXPECT_EQ(document.c.drawings().size(), 10000u);
  EXPECT_FALSE(document.c.addDrawing(line("x")));

  full.push_back(line("extra", "1d"));
  Loaded over("15m", full);
  EXPECT_EQ(over.c.drawings().size(), 10000u) << "a load is bounded too";
}

TEST(DrawingController, RefusesInvalidAnchorsAndBoundsText) {
  Loaded l;
  auto bad = line("a");
  bad.points[0].time = 0;
  EXPECT_FALSE(l.c.addDrawing(bad));
  EXPECT_EQ(l.notified, 0) << "a refused change changes nothing";
  DrawingRecord text;
  text.id = "t";
  text.tool = DrawingTool::Text;
  text.points = {{kT, 1}};
  // Each emoji takes two UTF-16 units and four UTF-8 bytes. 150 of them make 300 units; the limit
  // of 200 units keeps 100 emoji, which are 400 bytes. Counting bytes or code points instead would
  // give another size.
  for (int i = 0; i < 150; ++i) text.text += "😀";
  ASSERT_TRUE(l.c.addDrawing(text));
  EXPECT_EQ(drawings::utf16Length(l.c.drawings()[0].text), 200u);
  EXPECT_EQ(l.c.drawings()[0].text.size(), 400u) << "cut between characters";
}

TEST(DrawingController, AddBindsTimeframeSelectsAndGivesFibDefaults) {
  Loaded l;
  ASSERT_TRUE(l.c.addDrawing(line("a")));
  EXPECT_EQ(l.c.selectedId(), "a");
  EXPECT_EQ(l.c.drawings()[0].timeframe, "15m");
  EXPECT_EQ(l.notified, 1);
  EXPECT_EQ(l.saves, 1);
  // Selection, update and preview all find a drawing by its id, so two drawings must not share
  // one. The add succeeds under a new id, and callers have to read that id back from the
  // controller.
  ASSERT_TRUE(l.c.addDrawing(line("a"))) << "a taken id gets a fresh one";
  EXPECT_NE(l.c.drawings()[1].id, "a");
  EXPECT_EQ(l.c.selectedId(), l.c.drawings()[1].id);

  DrawingRecord fib = sharedFib("f", {"h"});
  // A Fibonacci drawing that arrives without settings takes the controller's current defaults.
  fib.fib.reset();
  ASSERT_TRUE(l.c.addDrawing(fib));
  EXPECT_EQ(l.c.drawings().back().fib, l.c.fibDefaults());
}

TEST(DrawingController, UndoKeepsFiftyStepsAndRedoEmptiesOnANewStep) {
  Loaded l;
  // The 51st step pushes out the oldest, the adding of "d0". Fifty undos therefore end with "d0"
  // still in the list.
  for (int i = 0; i < 51; ++i) ASSERT_TRUE(l.c.addDrawing(line("d" + std::to_string(i))));
  EXPECT_EQ(l.c.undoDepth(), 50u);
  int undone = 0;
  while (l.c.canUndo()) {
    l.c.undoDrawingChange();
    ++undone;
  }
  EXPECT_EQ(undone, 50);
  EXPECT_EQ(l.c.drawings().size(), 1u) << "the first step cannot be undone any more";
  l.c.redoDrawingChange();
  EXPECT_EQ(l.c.drawings().size(), 2u);
  EXPECT_TRUE(l.c.canRedo());
  // The redo above brought "d1" back, so it can be selected. The undo then removes it again, and a
  // kept selection would point at a drawing that is gone.
  l.c.selectDrawing("d1");
  l.c.undoDrawingChange();
  EXPECT_FALSE(l.c.selectedId()) << "undo clears the selection";
  l.c.redoDrawingChange();
  EXPECT_FALSE(l.c.selectedId()) << "so does redo";
  // 49 undone steps, "d2" to "d50", are still waiting for redo here; the new step discards them
  // all.
  ASSERT_TRUE(l.c.addDrawing(line("new")));
  EXPECT_FALSE(l.c.canRedo());
}

TEST(DrawingController, VisibleDrawingsByTimeframeAndSharedGroups) {
  // "q" and "h" are bound to one timeframe, "all" to none, and "hd" is shared with the hour and
  // day groups. "4h" has no drawing of its own but shows "hd", because the unit letter h matches a
  // group.
  const std::vector<DrawingRecord> list{line("q", "15m"), line("h", "1h"), line("all"),
                                        sharedFib("hd", {"h", "d"})};
  const struct {
    const char* timeframe;
    std::vector<std::string> visible;
  } cases[] = {
      {"15m", {"q", "all"}}, {"1h", {"h", "all", "hd"}},
      {"4h", {"all", "hd"}}, {"1d", {"all", "hd"}},
      {"1w", {"all"}},       {"weekly", {"all"}},
  };
  for (const auto& c : cases) {
    Loaded l(c.timeframe, list);
    EXPECT_EQ(ids(l.c.visibleDrawings()), c.visible) << c.timeframe;
  }
  EXPECT_EQ(drawings::timeframeUnit("1M"), 'M');
  // A unit needs a number before it and a known letter after it; failing either, no group matches.
  // That is why "weekly" shows just the unbound line.
  EXPECT_FALSE(drawings::timeframeUnit("m"));
  EXPECT_FALSE(drawings::timeframeUnit("1x"));
}

TEST(DrawingController, ClearVisibleKeepsOtherTimeframes) {
  Loaded l("15m", {line("q", "15m"), line("h", "1h"), line("all")});
  // An unbound line counts as visible, so clearing on "15m" removes "all" from every other
  // timeframe too. The whole clearing is one step, and a single undo brings both lines back.
  l.c.clearVisibleDrawings();
  EXPECT_EQ(ids(l.c.drawings()), std::vector<std::string>{"h"});
  l.c.undoDrawingChange();
  EXPECT_EQ(l.c.drawings().size(), 3u);
  Loaded empty("1d", {line("h", "1h")});
  empty.c.clearVisibleDrawings();
  EXPECT_FALSE(empty.c.canUndo()) << "nothing visible: no step";
  EXPECT_EQ(empty.notified, 0);
}

TEST(DrawingController, ColourLockDuplicateAndDelete) {
  Loaded l("15m", {line("a", "15m"), sharedFib("f", {"m"})});
  // With nothing selected this sets the colour for later drawings: listeners are told once, but
  // the document is unchanged and there is nothing to undo.
  l.c.setDrawingColour(0xFF0000FF);
  EXPECT_EQ(l.c.currentColour(), 0xFF0000FFu);
  EXPECT_FALSE(l.c.canUndo()) << "nothing selected: no step";
  EXPECT_EQ(l.notified, 1);

  l.c.selectDrawing("f");
  l.c.setDrawingColour(0xFF00FF00);
  EXPECT_EQ(l.c.drawings()[1].colour, 0xFF00FF00u);
  EXPECT_TRUE(l.c.drawings()[1].fib->oneColor) << "the colour reaches every level";
  // The earlier colour change and the selection left no step, so recolouring the Fibonacci drawing
  // is the first.
  EXPECT_EQ(l.c.undoDepth(), 1u);

  l.c.selectDrawing("a");
  l.c.toggleSelectedLock();
  EXPECT_TRUE(l.c.drawings()[0].locked);
  l.c.duplicateSelectedDrawing();
  ASSERT_EQ(l.c.drawings().size(), 3u);
  // A reference into the controller's own list, so it is read before the deletion below changes
  // that list.
  const auto& copy = l.c.drawings()[2];
  EXPECT_NE(copy.id, "a");
  // The copy drops the lock of its source but keeps the anchors, and becomes the selection.
  EXPECT_FALSE(copy.locked);
  EXPECT_EQ(copy.points, l.c.drawings()[0].points);
  EXPECT_EQ(l.c.selectedId(), copy.id);

  l.c.selectDrawing("a");
  l.c.deleteSelectedDrawing();
  EXPECT_EQ(l.c.drawings().size(), 2u) << "a locked drawing can still be deleted";
  EXPECT_FALSE(l.c.selectedId());
  l.c.setActiveTool(DrawingTool::Pen);
  EXPECT_FALSE(l.c.selectedId());
}

TEST(DrawingController, UpdateReplacesOneIdOnly) {
  Loaded l("15m", {line("a"), line("b")});
  auto moved = line("b");
  moved.points[0].price = 5;
  l.c.updateDrawing(moved);
  EXPECT_EQ(l.c.drawings()[1].points[0].price, 5);
  EXPECT_EQ(l.c.drawings()[0].points[0].price, 100);
  const int before = l.notified;
  l.c.updateDrawing(line("missing"));
  auto invalid = line("a");
  // A trend line needs two anchors; with one left the update is refused just like the one with an
  // unknown id, and listeners hear of neither.
  invalid.points.pop_back();
  l.c.updateDrawing(invalid);
  EXPECT_EQ(l.notified, before) << "refused silently";
}

TEST(DrawingController, PreviewStandsInForItsDrawing) {
  Loaded l("15m", {line("a"), line("b")});
  auto preview = line("b");
  preview.colour = 1;
  // The preview replaces the drawing with the same id in shownDrawings, at the same place in the
  // order. visibleDrawings keeps giving the stored one, so dropping the preview restores the old
  // look without an undo.
  l.c.setPreviewDrawing(preview);
  EXPECT_EQ(l.c.shownDrawings()[1].colour, 1u);
  EXPECT_NE(l.c.visibleDrawings()[1].colour, 1u);
  EXPECT_FALSE(l.c.canUndo()) << "a preview is no step";
  l.c.setPreviewDrawing(std::nullopt);
  EXPECT_NE(l.c.shownDrawings()[1].colour, 1u);
}

TEST(DrawingController, SketchSessionIsNotPersistentNorBound) {
  DrawingController sketch;
  int saves = 0;
  sketch.setSaver([&](DrawingController&) { ++saves; });
  const auto generation = sketch.generation();
  // A reset opens the session at once, without beginLoad and finishLoad. The session is not
  // persistent, so the saver set above is not called, yet the edit still counts as an unsaved
  // change.
  sketch.resetDrawingSession("15m");
  EXPECT_EQ(sketch.generation(), generation + 1);
  EXPECT_FALSE(sketch.busy());
  ASSERT_TRUE(sketch.addDrawing(line("a")));
  EXPECT_FALSE(sketch.drawings()[0].timeframe) << "shows on every timeframe";
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(sketch.unsavedChanges());
}

TEST(DrawingController, SavedBroadcastReloadsOtherControllersOfTheKey) {
  // Both are loaded under the same storage key, while the third controller uses another symbol's
  // key. The publisher passes its own address so that it can be left out of the reload.
  Loaded a, b;
  DrawingController other;
  other.beginLoad("price_drawings_v2:ETHUSDT", "15m", std::nullopt);
  int reloadsA = 0, reloadsB = 0, reloadsOther = 0;
  a.c.setReloader([&](DrawingController&) { ++reloadsA; });
  b.c.setReloader([&](DrawingController&) { ++reloadsB; });
  other.setReloader([&](DrawingController&) { ++reloadsOther; });
  drawings::DrawingSavedEvents::instance().publish(a.c.storageKey(), &a.c);
  EXPECT_EQ(reloadsA, 0) << "not the publisher";
  EXPECT_EQ(reloadsB, 1);
  EXPECT_EQ(reloadsOther, 0);
  b.c.dispose();
  drawings::DrawingSavedEvents::instance().publish(a.c.storageKey(), &a.c);
  EXPECT_EQ(reloadsB, 1) << "disposed controllers stop listening";
  // After dispose a preview is ignored as well, so a late call cannot bring state back.
  b.c.setPreviewDrawing(line("a"));
  EXPECT_FALSE(b.c.previewDrawing());
}

}  // namespace
