// A coin's sketches on the device and the server, on the loopback service with a stateful
// preference store that replaces whole values: the reconcile by revision, the stored limit, the
// revisions of one device, one queue per coin for every chart, and a device write that fails.

#include "drawings/sketch/sketch_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/preference_service_test.h"
#include "support/temp_preferences.h"

namespace {

using drawings::SketchDocument;
using drawings::SketchRecord;
using drawings::SketchStore;
using nlohmann::json;

// Tests load, save and update sketches through a SketchStore, pump the main loop until its
// callback has run, and then compare the two copies of a list: the device document and the coin's
// entry in the server's value under this key. That value is one object holding several coins, so a
// write for BTCUSDT has to carry ETHUSDT along. The revision t of each copy settles which one is
// shown. The fixture makes the store once the service is up and drops it before the service goes
// down.
const std::string kPref = "price_action.sketches";

SketchRecord sketch(std::string id, std::int64_t savedAt = 1000) {
  SketchRecord s;
  s.id = std::move(id);
  // Built from s.id because the parameter has been moved from by now.
  s.label = "L " + s.id;
  s.timeframe = "4h";
  s.savedAt = savedAt;
  return s;
}

SketchDocument document(std::int64_t t, std::vector<SketchRecord> list) {
  return {t, std::move(list)};
}

std::vector<std::string> ids(const std::vector<SketchRecord>& list) {
  std::vector<std::string> out;
  for (const auto& s : list) out.push_back(s.id);
  return out;
}

class SketchStoreTest : public support::PreferenceServiceTest {
 protected:
  void SetUp() override {
    PreferenceServiceTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this check
    // the store would be built on a service that never started.
    if (HasFatalFailure()) return;
    servePreferences({kPref});
    store_ = makeStore();
  }
  void TearDown() override {
    store_.reset();
    PreferenceServiceTest::TearDown();
  }
  // Stores made here share the preferences, the key suffix and the service, so two of them act as
  // two charts of one member. An empty writer leaves device writes to the store; a test passes its
  // own to make them fail.
  std::unique_ptr<SketchStore> makeStore(SketchStore::Writer writer = {}) {
    return std::make_unique<SketchStore>(prefs_.get(), "_ann", api(), clock_, std::move(writer));
  }
  // The default spelling differs from the BTCUSDT used for saving and local reads, so a load also
  // proves that both spellings reach the same key.
  std::vector<SketchRecord> load(SketchStore& store, const std::string& coin = "btc/usdt") {
    std::optional<std::vector<SketchRecord>> out;
    store.loadSketches(coin, [&](auto list) { out = std::move(list); });
    EXPECT_TRUE(support::pumpUntil([&] { return out.has_value(); }));
    // After a timeout the expectation above has failed already; the empty list only keeps the test
    // from reading an empty optional.
    return out.value_or(std::vector<SketchRecord>{});
  }
  SketchStore::Outcome save(SketchStore& store, std::vector<SketchRecord> list) {
    std::optional<SketchStore::Outcome> out;
    store.saveSketches("BTCUSDT", std::move(list), [&](auto o) { out = o; });
    EXPECT_TRUE(support::pumpUntil([&] { return out.has_value(); }));
    return out.value_or(SketchStore::Outcome::Unchanged);
  }
  json serverEntry(const SketchDocument& d) { return json(drawings::sketchDocumentToJson(d)); }

  support::TempPreferences prefs_{"sketch-store"};
  std::unique_ptr<SketchStore> store_;
};

TEST_F(SketchStoreTest, DeviceAndServerReconcileByRevision) {
  const struct Case {
    const char* name;
    std::optional<std::int64_t> deviceT, serverT;
    std::vector<std::string> shown;
    int puts;
    std::optional<std::int64_t> deviceAfter;
  } cases[] = {
      {"device newer: sent", 7, 5, {"dev"}, 1, 7},
      {"server newer: written to the device", 7, 9, {"srv"}, 0, 9},
      {"equal: nothing written", 7, 7, {"dev"}, 0, 7},
      {"no device copy", std::nullopt, 9, {"srv"}, 0, 9},
      {"no server entry: sent", 7, std::nullopt, {"dev"}, 1, 7},
      {"neither", std::nullopt, std::nullopt, {}, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One fixture serves all cases, so the device copy of the previous case has to go first. The
    // key joins the suffix given in makeStore to the coin without its slash.
    prefs_->remove("price_sketches_v1_ann_BTCUSDT");
    json value = json::object();
    value["ETHUSDT"] = serverEntry(document(3, {sketch("eth")}));
    if (c.serverT) value["BTCUSDT"] = serverEntry(document(*c.serverT, {sketch("srv")}));
    server_->set(kPref, value);
    if (c.deviceT) store_->writeLocalSketches("BTCUSDT", document(*c.deviceT, {sketch("dev")}));
    // The counter runs on across the cases, so each case compares the difference: device 7 against
    // server 5 adds one put, 7 against 9 adds none.
    const int before = server_->puts(kPref);
    EXPECT_EQ(ids(load(*store_)), c.shown);
    EXPECT_EQ(server_->puts(kPref) - before, c.puts);
    const auto local = store_->readLocalSketches("BTCUSDT");
    EXPECT_EQ(local ? std::optional(local->t) : std::nullopt, c.deviceAfter);
    EXPECT_EQ((*server_->value(kPref))["ETHUSDT"]["t"], 3) << "the other coin stays";
  }
}

TEST_F(SketchStoreTest, SavesKeepTwentyNewestFirstWithRisingRevisions) {
  std::vector<SketchRecord> many;
  // Since 7 and 25 share no factor, the 25 times are all different but out of order: 1000, 1007,
  // 1014, 1021, 1003 and so on. A store that merely kept the input order would fail the check
  // below.
  for (int i = 0; i < 25; ++i) many.push_back(sketch("k" + std::to_string(i), 1000 + (i * 7) % 25));
  EXPECT_EQ(save(*store_, many), SketchStore::Outcome::Saved);
  const auto first = store_->readLocalSketches("BTCUSDT");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->sketches.size(), 20u);
  // Saving an identical list still counts as Saved and takes a new revision, one above the last
  // because the clock has not moved on.
  EXPECT_EQ(save(*store_, many), SketchStore::Outcome::Saved);
  EXPECT_EQ(store_->readLocalSketches("BTCUSDT")->t, first->t + 1) << "same millisecond";
  const auto listed = load(*store_);
  ASSERT_EQ(listed.size(), 20u);
  for (std::size_t i = 1; i < listed.size(); ++i)
    EXPECT_GE(listed[i - 1].savedAt, listed[i].savedAt);
  EXPECT_EQ((*server_->value(kPref))["BTCUSDT"]["sketches"].size(), 20u);
}

TEST_F(SketchStoreTest, OperationsOnOneCoinRunOneAfterAnotherForEveryChart) {
  auto other = makeStore();  // a second chart of the same member
  std::vector<SketchStore::Outcome> outcomes;
  // The edit prepends to the list it is handed when it runs, so its result shows what the
  // operations before it left behind.
  const auto add = [](std::string id) {
    return [id](const SketchStore::Sketches& existing) {
      SketchStore::Sketches list{sketch(id)};
      list.insert(list.end(), existing.begin(), existing.end());
      return std::optional(list);
    };
  };
  // Nothing is pumped between the three calls, so all are pending together. In order they give
  // [a], then [b, a], then [b]; had each started from the empty list, the removal would end by
  // writing an empty one.
  store_->updateSketches("BTCUSDT", add("a"), [&](auto o, auto) { outcomes.push_back(o); });
  other->updateSketches("BTCUSDT", add("b"), [&](auto o, auto) { outcomes.push_back(o); });
  store_->updateSketches(
      "BTCUSDT",
      [](const SketchStore::Sketches& existing) {
        SketchStore::Sketches list;
        for (const auto& s : existing)
          if (s.id != "a") list.push_back(s);
        return std::optional(list);
      },
      [&](auto o, auto) { outcomes.push_back(o); });
  ASSERT_TRUE(support::pumpUntil([&] { return outcomes.size() == 3; }));
  EXPECT_EQ(ids(store_->readLocalSketches("BTCUSDT")->sketches), std::vector<std::string>{"b"});
  const auto onServer = drawings::readSketchDocument((*server_->value(kPref))["BTCUSDT"]);
  ASSERT_TRUE(onServer);
  EXPECT_EQ(ids(onServer->sketches), std::vector<std::string>{"b"});
}

TEST_F(SketchStoreTest, AFailedDeviceWriteKeepsNothingAndSendsNothing) {
  auto failing = makeStore([](const std::string&, json) { return false; });
  std::optional<SketchStore::Outcome> outcome;
  failing->saveSketches("BTCUSDT", {sketch("a")}, [&](auto o) { outcome = o; });
  ASSERT_TRUE(support::pumpUntil([&] { return outcome.has_value(); }));
  EXPECT_EQ(*outcome, SketchStore::Outcome::DeviceFailed);
  // The device is written first and its failure ends the save, so the server never gets a list
  // that the device does not hold.
  EXPECT_EQ(server_->puts(kPref), 0);
}

TEST_F(SketchStoreTest, ServerFailuresLeaveTheDeviceCopyInUse) {
  store_->writeLocalSketches("BTCUSDT", document(7, {sketch("dev")}));
  server_->failWith(500);
  EXPECT_EQ(ids(load(*store_)), std::vector<std::string>{"dev"});
  // Saved speaks for the device write: the outcome stays the same although the server answers with
  // an error.
  EXPECT_EQ(save(*store_, {sketch("x")}), SketchStore::Outcome::Saved);
  EXPECT_EQ(ids(store_->readLocalSketches("BTCUSDT")->sketches), std::vector<std::string>{"x"});
  session_.update([](auto& f) { f.token.reset(); });
  // Counted after the token is gone, so that the requests of the failed load and save above do not
  // blur the comparison.
  const auto before = service_->requestCount();
  EXPECT_EQ(ids(load(*store_)), std::vector<std::string>{"x"});
  EXPECT_EQ(service_->requestCount(), before) << "signed out: nothing is asked";
}

}  // namespace
