// The drawings of one member and coin on the device: the document and its revisions, the
// migration of the per-timeframe documents, the formats it reads and the one it leaves alone, the
// Fibonacci defaults, failed writes, and two controllers on one key following each other.

#include "drawings/storage/drawing_storage.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/temp_preferences.h"

namespace {

using drawings::DrawingController;
using drawings::DrawingRecord;
using drawings::DrawingStorage;
using nlohmann::json;

// Documents are put into temporary preferences as raw text, loaded into a DrawingController
// through a DrawingStorage, and checked again after the controller changes. A controller has to be
// attached before its changes are written, and a load ends in a callback that may need the main
// loop, so tests pump until it has run. The drawings, their revision under the same key plus
// _modified_at, and the Fibonacci defaults are separate preferences. Controllers loaded on one key
// follow each other's saves, while a session without a drawings key writes no drawings at all.
constexpr double kT = 1'700'000'000'000.0;
const std::string kKey = "price_drawings_v2_ann@acme.test_BTCUSDT";
const std::string kFib = "price_fib_defaults_v2_ann@acme.test";
// A prefix rather than a whole key: the timeframe follows the last underscore, as in BTCUSDT_15m.
const std::string kOld = "price_drawings_v1_ann@acme.test_BTCUSDT_";

// The timeframe stays empty by default, so a migrated drawing that has one must have got it from
// the suffix of its key.
DrawingRecord line(std::string id, std::optional<std::string> timeframe = std::nullopt) {
  DrawingRecord d;
  d.id = std::move(id);
  d.tool = drawings::DrawingTool::TrendLine;
  d.points = {{kT, 100}, {kT + 60000, 101}};
  d.timeframe = std::move(timeframe);
  return d;
}

// The ids start at a0 in every document made here, so documents of two timeframes collide unless
// the migration makes their ids distinct. There is no version field either.
std::string oldDocument(int count) {
  std::vector<DrawingRecord> list;
  for (int i = 0; i < count; ++i) list.push_back(line("a" + std::to_string(i)));
  return R"({"drawings":)" + drawings::drawingsToText(list) + "}";
}

std::vector<std::string> idsOf(const std::vector<DrawingRecord>& list) {
  std::vector<std::string> out;
  for (const auto& d : list) out.push_back(d.id + "@" + d.timeframe.value_or("-"));
  return out;
}

class DrawingStorageTest : public testing::Test {
 protected:
  // The assertion in here ends only this helper: after a timeout the test is marked failed but its
  // caller goes on.
  void load(DrawingController& c, const std::string& timeframe = "15m",
            std::optional<std::string> prefix = kOld) {
    bool ended = false;
    storage_->loadDrawings(c, kKey, kFib, timeframe, prefix, [&] { ended = true; });
    ASSERT_TRUE(support::pumpUntil([&] { return ended; }));
  }
  // Attachments belong to a storage object, so replacing it means attaching controller_ again. A
  // test that needs its own writer calls this a second time, before it loads.
  void makeStorage(DrawingStorage::Writer writer = {}) {
    storage_ = std::make_unique<DrawingStorage>(prefs_.get(), clock_, std::move(writer));
    storage_->attach(controller_);
  }
  void SetUp() override { makeStorage(); }
  void TearDown() override { storage_.reset(); }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  support::TempPreferences prefs_{"drawing-storage"};
  DrawingController controller_;
  std::unique_ptr<DrawingStorage> storage_;
};

TEST(DrawingKeys, SymbolsLoseTheirSlashAndGoUpperCase) {
  EXPECT_EQ(drawings::drawingSymbol("btc/usdt"), "BTCUSDT");
  EXPECT_EQ(drawings::drawingStorageKey("", "eth/usdt"), "price_drawings_v2_ETHUSDT");
  EXPECT_EQ(drawings::drawingStorageKey("_a@b.c", "BTCUSDT"), "price_drawings_v2_a@b.c_BTCUSDT");
  // The suffix brings its own underscore, so an empty scope adds nothing and the key keeps a
  // single underscore before the symbol.
  EXPECT_EQ(drawings::keyScopeSuffix(""), "");
  EXPECT_EQ(drawings::keyScopeSuffix("a@b.c"), "_a@b.c");
}

TEST_F(DrawingStorageTest, OlderPerTimeframeKeysMigrateOnceByTheirSuffix) {
  // The suffix must be a timeframe exactly, case included: 1M passes, while 1H, a bare 15 and
  // 15m_old are passed over.
  const struct {
    const char* suffix;
    bool migrated;
  } cases[] = {{"15m", true}, {"1h", true},       {"1M", true}, {"15", false},
               {"1H", false}, {"15m_old", false}, {"h", false}};
  for (const auto& c : cases) prefs_->set(kOld + c.suffix, oldDocument(1));
  prefs_->set(kOld + "4h", 42);  // not a text: skipped
  prefs_->set(kOld + "1d", "not json");
  load(controller_);
  std::vector<std::string> expected;
  // Keys sort by byte value: the digit 5 comes before the capital M, and that before the small h,
  // hence 15m, 1M, 1h. The a0 of each document becomes 15m:a0, 1M:a0 and 1h:a0, which keeps the
  // ids unique in the merged list.
  for (const char* suffix : {"15m", "1M", "1h"})  // key order
    expected.push_back(std::string(suffix) + ":a0@" + suffix);
  EXPECT_EQ(idsOf(controller_.drawings()), expected);
  // A current document was written at once; the older keys stay.
  ASSERT_TRUE(prefs_->get(kKey));
  EXPECT_TRUE(prefs_->get(kOld + "15m"));
  const auto stored = drawings::readStoredDrawingsText(prefs_->get(kKey)->get<std::string>());
  EXPECT_EQ(stored.kind, drawings::StoredDrawings::Kind::Current);
  EXPECT_EQ(idsOf(stored.drawings), expected);

  // The next load reads only the current document.
  prefs_->set(kOld + "5m", oldDocument(1));
  // A fresh controller shows what the preferences hold, not what the first one still has in
  // memory.
  DrawingController other;
  storage_->attach(other);
  bool ended = false;
  storage_->loadDrawings(other, kKey, kFib, "15m", kOld, [&] { ended = true; });
  ASSERT_TRUE(support::pumpUntil([&] { return ended; }));
  EXPECT_EQ(idsOf(other.drawings()), expected);
  // The storage outlives this local controller, so it has to let go of it before the test returns.
  storage_->detach(other);
}

TEST_F(DrawingStorageTest, AnOlderDocumentMigratesItsFirst250) {
  prefs_->set(kOld + "15m", oldDocument(300));
  load(controller_);
  EXPECT_EQ(controller_.drawings().size(), 250u);
}

TEST_F(DrawingStorageTest, TwoSavesInOneMillisecondGetRisingRevisions) {
  load(controller_);
  ASSERT_TRUE(controller_.addDrawing(line("a")));
  // The first save takes the clock's own time as its revision. The manual clock stands still, so
  // the second has to add one to stay above it.
  const auto first = prefs_->get(kKey + "_modified_at")->get<std::int64_t>();
  ASSERT_TRUE(controller_.addDrawing(line("b")));
  EXPECT_EQ(prefs_->get(kKey + "_modified_at")->get<std::int64_t>(), first + 1);
  EXPECT_EQ(first, 1'800'000'000'000);
}

TEST_F(DrawingStorageTest, StoredDocumentsByFormat) {
  const std::string two =
      R"({"version":2,"drawings":)" + drawings::drawingsToText({{line("a")}}) + "}";
  // A wrong shape and broken text are told apart: valid JSON without a drawings array loads as
  // empty with no failure, while text that does not parse sets the failure flag. A newer version
  // does neither; it makes the controller read-only.
  const struct {
    const char* name;
    std::string text;
    std::size_t drawings;
    bool failed, readOnly, stored;
  } cases[] = {
      {"version 2", two, 1, false, false, true},
      {"version 1", R"({"version":1,"drawings":)" + drawings::drawingsToText({{line("a")}}) + "}",
       1, false, false, true},
      {"a newer version",
       R"({"version":4,"drawings":)" + drawings::drawingsToText({{line("a")}}) + "}", 0, false,
       true, false},
      {"no drawings array", R"({"version":2,"drawings":{}})", 0, false, false, false},
      {"no object", "[1,2]", 0, false, false, false},
      {"not JSON", "{nope", 0, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prefs_->set(kKey, c.text);
    // The same controller goes through all cases, so a load must also clear the state of the one
    // before. After the first case it holds two drawings, a and n, and the second must bring it
    // back to one; the read-only flag has to fall again after the newer version.
    load(controller_);
    EXPECT_EQ(controller_.drawings().size(), c.drawings);
    EXPECT_EQ(controller_.storageFailed(), c.failed);
    EXPECT_EQ(controller_.readOnly(), c.readOnly);
    EXPECT_EQ(controller_.hasStoredDocument(), c.stored);
    // The next change replaces every document but a newer one, which stays as it was.
    const bool added = controller_.addDrawing(line("n"));
    EXPECT_EQ(added, !c.readOnly);
    if (c.readOnly)
      EXPECT_EQ(prefs_->get(kKey)->get<std::string>(), c.text);
    else
      EXPECT_EQ(drawings::readStoredDrawingsText(prefs_->get(kKey)->get<std::string>()).kind,
                drawings::StoredDrawings::Kind::Current);
  }
}

TEST_F(DrawingStorageTest, ALargeDocumentIsReadOffTheMainLoopAndACapBoundsIt) {
  std::vector<DrawingRecord> many;
  for (int i = 0; i < 2000; ++i) many.push_back(line("d" + std::to_string(i), "15m"));
  const std::string text = drawings::drawingDocumentText(many);
  // Guards the test itself: a text below this size would be decoded inline, and the controller
  // would not be busy after the call.
  ASSERT_GT(text.size(), drawings::kInlineDecodeBytes);
  prefs_->set(kKey, text);
  bool ended = false;
  // Called directly, since the load helper pumps until the end and would hide the busy state.
  storage_->loadDrawings(controller_, kKey, kFib, "15m", kOld, [&] { ended = true; });
  EXPECT_TRUE(controller_.busy()) << "a large document is read on a worker";
  ASSERT_TRUE(support::pumpUntil([&] { return ended; }));
  EXPECT_EQ(controller_.drawings().size(), 2000u);

  const std::string huge(drawings::kMaxDrawingDocumentBytes + 1, ' ');
  EXPECT_EQ(drawings::readStoredDrawingsText(huge).kind,
            drawings::StoredDrawings::Kind::Unreadable);
}

TEST_F(DrawingStorageTest, AFailedWriteMarksTheKeyItWasFor) {
  // The writer holds this flag by reference, so the test can make writes fail and succeed again
  // without building another storage.
  bool fail = false;
  makeStorage([&](const std::string& key, json value) {
    if (fail) return false;
    prefs_->set(key, std::move(value));
    return true;
  });
  load(controller_);
  fail = true;
  // The change is accepted although its write fails; the failure shows only in storageFailed, and
  // the next write that succeeds clears it.
  ASSERT_TRUE(controller_.addDrawing(line("a")));
  EXPECT_TRUE(controller_.storageFailed());
  EXPECT_EQ(controller_.drawings().size(), 1u) << "the drawings in memory stay";
  fail = false;
  ASSERT_TRUE(controller_.addDrawing(line("b")));
  EXPECT_FALSE(controller_.storageFailed());
}

TEST_F(DrawingStorageTest, FibonacciDefaultsOfOnlyAColour) {
  // The colour is stored as a decimal number: 4278190080 + 255 is 0xff0000ff. Whatever else the
  // text leaves out is filled in by the reader.
  prefs_->set(kFib, R"({"baseColor":4278190335})");
  load(controller_);
  EXPECT_EQ(controller_.currentColour(), 0xff0000ffu);
  // The reader's defaults: decimal labels, opacity 0.75.
  EXPECT_TRUE(controller_.fibDefaults().decimal);
  EXPECT_DOUBLE_EQ(controller_.fibDefaults().opacity, 0.75);
  EXPECT_EQ(controller_.fibDefaults().levels.size(), 10u);
  prefs_->set(kFib, "{broken");
  load(controller_);
  EXPECT_EQ(controller_.currentColour(), 0xff0000ffu) << "the colour stays";
}

TEST_F(DrawingStorageTest, SavingOnOneControllerReloadsTheOtherOnTheSameKeyOnly) {
  DrawingController other, elsewhere;
  storage_->attach(other);
  storage_->attach(elsewhere);
  load(controller_);
  bool ended = false;
  // The same key on another timeframe, so following a save must depend on the key and not on the
  // timeframe shown.
  storage_->loadDrawings(other, kKey, kFib, "1h", std::nullopt, [&] { ended = true; });
  ASSERT_TRUE(support::pumpUntil([&] { return ended; }));
  ended = false;
  storage_->loadDrawings(elsewhere, "price_drawings_v2_ETHUSDT", std::nullopt, "15m", std::nullopt,
                         [&] { ended = true; });
  ASSERT_TRUE(support::pumpUntil([&] { return ended; }));
  // Taken after all three loads, so that a later difference can only come from the save.
  const auto ownGeneration = controller_.generation();
  const auto elsewhereGeneration = elsewhere.generation();
  ASSERT_TRUE(controller_.addDrawing(line("a", "15m")));
  // The other chart's reload comes through the main loop. Once it shows the drawing, the save has
  // been passed on and the unchanged generations below mean something.
  ASSERT_TRUE(support::pumpUntil([&] { return other.drawings().size() == 1; }));
  EXPECT_EQ(controller_.generation(), ownGeneration) << "the saving chart does not reload";
  EXPECT_EQ(elsewhere.generation(), elsewhereGeneration);
  // The saving chart keeps its undo step, which a reload of its own could have cost it.
  EXPECT_EQ(controller_.undoDepth(), 1u);
  storage_->detach(other);
  storage_->detach(elsewhere);
}

TEST_F(DrawingStorageTest, DefaultsSavedFromASketchAreNeverPublishedUnderAnEmptyKey) {
  std::vector<std::string> published;
  // The events object is shared by the whole process and the callback refers to a local vector, so
  // the test must unsubscribe before it returns.
  const auto id = drawings::DrawingSavedEvents::instance().subscribe(
      [&](const std::string& key, const DrawingController*) { published.push_back(key); });
  DrawingController sketch, otherSketch;
  storage_->attach(sketch);
  storage_->attach(otherSketch);
  // Neither session gets a drawings key. One carries the key of the defaults, the other carries
  // lines; if a save were announced under an empty key, the second would take it for its own and
  // reload, losing its line.
  DrawingController::SessionOptions withKey, withLines;
  withKey.fibDefaultsKey = kFib;
  withLines.drawings = {line("x")};
  sketch.resetDrawingSession("15m", std::move(withKey));
  otherSketch.resetDrawingSession("15m", std::move(withLines));
  drawings::FibonacciSettings settings;
  settings.opacity = 0.5;
  EXPECT_TRUE(storage_->saveFibonacciDefaults(sketch, settings, 0xff112233));
  EXPECT_TRUE(published.empty());
  EXPECT_EQ(otherSketch.drawings().size(), 1u) << "another chart's sketch keeps its lines";
  EXPECT_TRUE(prefs_->get(kFib));
  // The stored controller of the chart reads them as its own.
  load(controller_);
  EXPECT_EQ(controller_.currentColour(), 0xff112233u);
  EXPECT_DOUBLE_EQ(controller_.fibDefaults().opacity, 0.5);
  drawings::DrawingSavedEvents::instance().unsubscribe(id);
  storage_->detach(sketch);
  storage_->detach(otherSketch);
}

TEST_F(DrawingStorageTest, TheSketchControllerOnlyMarksUnsavedChanges) {
  DrawingController sketch;
  storage_->attach(sketch);
  // Without options the session has no key to write to, so the added line stays in memory and
  // raises only the unsaved flag.
  sketch.resetDrawingSession("15m");
  ASSERT_TRUE(sketch.addDrawing(line("s")));
  EXPECT_TRUE(sketch.unsavedChanges());
  for (const auto& key : prefs_->keys()) EXPECT_FALSE(key.starts_with("price_drawings_v2")) << key;
  storage_->detach(sketch);
}

}  // namespace
