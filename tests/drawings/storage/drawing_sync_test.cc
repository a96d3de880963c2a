// One coin's drawings against the server's map of coins, on the loopback service with a
// stateful preference store: who wins by revision and content, what a push leaves of the other
// coins on a server that replaces whole values, answers that arrive after something moved, and
// the format failures.

#include "drawings/storage/drawing_sync.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/preference_service_test.h"
#include "support/temp_preferences.h"

namespace {

using drawings::DrawingController;
using drawings::DrawingRecord;
using drawings::SyncOutcome;
using nlohmann::json;

// Each test puts a document on the device, an entry on the server or both, then runs one sync
// through the controller that has the coin loaded. DrawingSyncService compares the controller's
// revision with the entry's t and either applies the server's list, pushes the device's or leaves
// both alone. A load has to come first, because it ties the controller to its key and revision.
// The outcome is then checked against the controller, the preferences and the number of puts.
constexpr double kT = 1'700'000'000'000.0;
const std::string kKey = "price_drawings_v2_BTCUSDT";
const std::string kPref = "price_action.drawings";

// The price tells apart drawings that would otherwise differ in nothing but their id.
DrawingRecord line(std::string id, double price = 100) {
  DrawingRecord d;
  d.id = std::move(id);
  d.tool = drawings::DrawingTool::TrendLine;
  d.points = {{kT, price}, {kT + 60000, price + 1}};
  return d;
}

// The drawings are serialised to text and parsed again, so the entry holds a real array in the
// same format as the device document.
json entry(std::int64_t t, std::vector<DrawingRecord> list) {
  return json{{"t", t}, {"drawings", json::parse(drawings::drawingsToText(list))}};
}

std::vector<std::string> ids(const std::vector<DrawingRecord>& list) {
  std::vector<std::string> out;
  for (const auto& d : list) out.push_back(d.id);
  return out;
}

class DrawingSyncTest : public support::PreferenceServiceTest {
 protected:
  void SetUp() override {
    PreferenceServiceTest::SetUp();
    if (HasFatalFailure()) return;
    servePreferences({kPref});
    storage_ = std::make_unique<drawings::DrawingStorage>(prefs_.get(), clock_);
    storage_->attach(controller_);
    sync_ = std::make_unique<drawings::DrawingSyncService>(api(), *storage_);
  }
  void TearDown() override {
    // The sync service was built on a reference to the storage, so it has to go first.
    sync_.reset();
    storage_.reset();
    PreferenceServiceTest::TearDown();
  }

  // The device's document of BTCUSDT at a revision (none: no document).
  void storeLocal(std::optional<std::int64_t> revision, std::vector<DrawingRecord> list) {
    // Without a revision nothing is written or removed, but the load still runs. The controller
    // then takes whatever the preferences hold, which lets a test put its own text there
    // beforehand.
    if (revision) {
      prefs_->set(kKey, drawings::drawingDocumentText(list));
      prefs_->set(kKey + "_modified_at", *revision);
    }
    bool ended = false;
    storage_->loadDrawings(controller_, kKey, std::nullopt, "15m", std::nullopt,
                           [&] { ended = true; });
    ASSERT_TRUE(support::pumpUntil([&] { return ended; }));
  }

  // Two layers of answer: an empty optional means that no callback came in time, while an error
  // inside the result is the service's own answer. Callers check the outer one before they look
  // into the inner one.
  std::optional<platform::Result<SyncOutcome>> sync(std::string symbol = "btc/usdt") {
    std::optional<platform::Result<SyncOutcome>> outcome;
    sync_->syncDrawingSet(controller_, symbol, [&](auto r) { outcome = std::move(r); });
    if (!support::pumpUntil([&] { return outcome.has_value(); })) return std::nullopt;
    return outcome;
  }

  support::TempPreferences prefs_{"drawing-sync"};
  DrawingController controller_;
  std::unique_ptr<drawings::DrawingStorage> storage_;
  std::unique_ptr<drawings::DrawingSyncService> sync_;
};

TEST_F(DrawingSyncTest, TheNewerRevisionWinsAndOnEqualOnesTheServer) {
  const std::vector<DrawingRecord> device{line("dev")};
  const std::vector<DrawingRecord> server{line("srv", 200)};
  const struct Case {
    const char* name;
    std::optional<std::int64_t> deviceT;  // none: no document on the device
    std::optional<std::int64_t> serverT;  // none: no entry on the server
    std::vector<DrawingRecord> serverList;
    SyncOutcome outcome;
    std::vector<std::string> shown;
    std::optional<std::int64_t> serverAfter;  // t of the server's entry afterwards
  } cases[] = {
      {"newer on the device", 1000, 900, server, SyncOutcome::Pushed, {"dev"}, 1000},
      {"newer on the server", 900, 1000, server, SyncOutcome::Applied, {"srv"}, 1000},
      {"equal and the same", 1000, 1000, device, SyncOutcome::Same, {"dev"}, 1000},
      {"equal and different", 1000, 1000, server, SyncOutcome::Applied, {"srv"}, 1000},
      {"no document on the device", std::nullopt, 5, server, SyncOutcome::Applied, {"srv"}, 5},
      {"no entry on the server", 1000, std::nullopt, {}, SyncOutcome::Pushed, {"dev"}, 1000},
      {"neither", std::nullopt, std::nullopt, {}, SyncOutcome::Same, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both keys go, since storeLocal without a revision would otherwise load the document of the
    // previous case.
    prefs_->remove(kKey);
    prefs_->remove(kKey + "_modified_at");
    json value = json::object();
    value["ETHUSDT"] = entry(77, {line("eth")});
    if (c.serverT) value["BTCUSDT"] = entry(*c.serverT, c.serverList);
    server_->set(kPref, value);
    const int putsBefore = server_->puts(kPref);
    storeLocal(c.deviceT, device);
    if (c.deviceT) {
      // History to lose when the server's drawings come; the revision as the case has it.
      ASSERT_TRUE(controller_.addDrawing(line("undo-me", 300)));
      controller_.undoDrawingChange();
      controller_.redoDrawingChange();
      controller_.undoDrawingChange();
      // The edits above were stored under revisions of their own, far above the small numbers used
      // here. Without this line the case of 900 against 1000 would push instead of applying the
      // server's list.
      controller_.markStored(*c.deviceT);
    }
    const auto outcome = sync();
    ASSERT_TRUE(outcome && *outcome) << (outcome ? outcome->error().message : "no answer");
    EXPECT_EQ(**outcome, c.outcome);
    EXPECT_EQ(ids(controller_.drawings()), c.shown);
    // A put is expected for Pushed alone; applying the server's list must not send it back.
    EXPECT_EQ(server_->puts(kPref) - putsBefore, c.outcome == SyncOutcome::Pushed ? 1 : 0);
    const auto after = server_->value(kPref);
    ASSERT_TRUE(after);
    // A server that keeps what it is sent still has the other coin.
    EXPECT_EQ((*after)["ETHUSDT"]["t"], 77);
    // With no document on either side the coin has no entry to look up.
    if (c.serverAfter) {
      EXPECT_EQ((*after)["BTCUSDT"]["t"], *c.serverAfter);
    }
    if (c.outcome == SyncOutcome::Applied) {
      // The device takes over the server's revision instead of making a new one. The next sync
      // then finds equal revisions and content, and has nothing to push.
      EXPECT_EQ(controller_.storedRevision(), *c.serverT);
      EXPECT_FALSE(controller_.canUndo());
      EXPECT_FALSE(controller_.selectedId());
      // Stored on the device with the server's revision.
      EXPECT_EQ(prefs_->get(kKey + "_modified_at")->get<std::int64_t>(), *c.serverT);
    }
  }
}

TEST_F(DrawingSyncTest, FormatFailuresOfTheServerValue) {
  // A value that is not an object fails as a whole; a bad entry fails under a message of its own.
  const struct {
    const char* name;
    json value;
    const char* message;
  } cases[] = {
      {"a list", json::array({1, 2}), "Invalid chart drawing preference"},
      {"a negative revision", json{{"BTCUSDT", {{"t", -5}, {"drawings", json::array()}}}},
       "Invalid chart drawing entry"},
      {"no drawings array", json{{"BTCUSDT", {{"t", 5}, {"drawings", 1}}}},
       "Invalid chart drawing entry"},
      {"an entry that is no object", json{{"BTCUSDT", 5}}, "Invalid chart drawing entry"},
  };
  // Stored once for all cases, because a failure must leave the controller as it was. The revision
  // 1000 is also above the t of 5 in one broken entry, and even then the device must not overwrite
  // it.
  storeLocal(1000, {line("dev")});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server_->set(kPref, c.value);
    const auto outcome = sync();
    ASSERT_TRUE(outcome);
    ASSERT_FALSE(*outcome);
    EXPECT_EQ(outcome->error().message, c.message);
    EXPECT_EQ(ids(controller_.drawings()), std::vector<std::string>{"dev"});
  }
  EXPECT_EQ(server_->puts(kPref), 0);
}

TEST_F(DrawingSyncTest, AnEditWhileTheAnswerIsAwaitedDropsTheAnswer) {
  // With 900 against 1000 the server would win, so only the edit below can keep its list out.
  storeLocal(900, {line("dev")});
  server_->set(kPref, json{{"BTCUSDT", entry(1000, {line("srv")})}});
  std::optional<platform::Result<SyncOutcome>> first, second;
  sync_->syncDrawingSet(controller_, "BTCUSDT", [&](auto r) { first = std::move(r); });
  // A second request for the running key is dropped, not queued.
  sync_->syncDrawingSet(controller_, "BTCUSDT", [&](auto r) { second = std::move(r); });
  // Checked without pumping: the refusal comes back before the call returns.
  ASSERT_TRUE(second && *second);
  EXPECT_EQ(**second, SyncOutcome::Dropped);
  // The loop has not run since the request, so this edit is certain to come before the answer is
  // handled.
  ASSERT_TRUE(controller_.addDrawing(line("mine", 150)));
  ASSERT_TRUE(support::pumpUntil([&] { return first.has_value(); }));
  ASSERT_TRUE(*first);
  EXPECT_EQ(**first, SyncOutcome::Stale);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(ids(controller_.drawings()), (std::vector<std::string>{"dev", "mine"}));
  // The next one sends the edit: its revision is the newest.
  const auto next = sync();
  ASSERT_TRUE(next && *next);
  EXPECT_EQ(**next, SyncOutcome::Pushed);
  EXPECT_EQ((*server_->value(kPref))["BTCUSDT"]["drawings"].size(), 2u);
}

TEST_F(DrawingSyncTest, NothingIsAskedSignedOutOrForANewerDocument) {
  storeLocal(1000, {line("dev")});
  session_.update([](auto& f) { f.token.reset(); });
  // Taken once for both halves: neither the signed-out sync nor the one on a read-only document
  // may send a request.
  const auto before = service_->requestCount();
  auto outcome = sync();
  ASSERT_TRUE(outcome && *outcome);
  EXPECT_EQ(**outcome, SyncOutcome::Skipped);
  session_.update([](auto& f) { f.token = "tok-1"; });
  prefs_->set(kKey, R"({"version":9,"drawings":[]})");
  // Loads the text of version 9 just set, without writing over it.
  storeLocal(std::nullopt, {});
  ASSERT_TRUE(controller_.readOnly());
  // Its revision of 5000 is above the 1000 stored on the device, so this list would be applied if
  // the server were asked.
  server_->set(kPref, json{{"BTCUSDT", entry(5000, {line("srv")})}});
  outcome = sync();
  ASSERT_TRUE(outcome && *outcome);
  EXPECT_EQ(**outcome, SyncOutcome::Skipped);
  EXPECT_EQ(service_->requestCount(), before);
  EXPECT_EQ(prefs_->get(kKey)->get<std::string>(), R"({"version":9,"drawings":[]})");
}

TEST_F(DrawingSyncTest, AServerEntryOfMoreThanTenThousandDrawingsIsIgnored) {
  storeLocal(900, {line("dev")});
  json many = json::array();
  // One more than the limit of 10000.
  for (int i = 0; i < 10001; ++i)
    many.push_back(json::parse(drawings::drawingsToText({{line("s" + std::to_string(i))}}))[0]);
  server_->set(kPref, json{{"BTCUSDT", {{"t", 1000}, {"drawings", many}}}});
  const auto outcome = sync();
  ASSERT_TRUE(outcome && *outcome);
  // At 1000 against 900 the entry would normally be applied. It is not, and the device does not
  // push its own list over it either, so both sides stay as they are.
  EXPECT_EQ(**outcome, SyncOutcome::Same);
  EXPECT_EQ(ids(controller_.drawings()), std::vector<std::string>{"dev"});
  EXPECT_EQ(server_->puts(kPref), 0);
}

}  // namespace
