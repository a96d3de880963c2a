// The dashboard settings sync against the loopback service on a manual clock: the first sync of
// a scope, the conflict rule (newer change time wins, pending local changes stay), the debounced
// push, failed pushes kept for later, malformed server values, the foreground pull and a
// restart while a call is in flight.

#include "common/preference_sync/preference_sync_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/debug_log.h"
#include "common/preference_sync/synced_card_setting_keys.h"
#include "core/rest/failure_hooks.h"
#include "core/rest/server_base_url.h"
#include "core/session/session_state.h"
#include "core/startup/app_foreground_state.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/service_test.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;

constexpr char kGroupPath[] = "/users/me/ui-preferences/dashboard.widget_settings";
// The trimmed, lower-case form of the scope that start() passes by default. Local keys and the
// sync's own records are looked up under this spelling, so the tests also prove that the service
// normalises it.
constexpr char kScope[] = "ann@example.com";
constexpr char kPnl[] = "dashboard_show_total_pnl";
constexpr char kSymbol[] = "dashboard_market_pulse_symbol";
constexpr char kTabs[] = "dashboard_price_candles_tabs";
constexpr char kWindow[] = "dashboard_price_oi_window_hours";
constexpr char kTimeframe[] = "dashboard_price_oi_timeframe";

// The group travels inside a "value" envelope in both directions; putBodies() takes the same
// envelope off again.
json groupAnswer(const json& group) { return json{{"value", group}}; }
// One setting as the server keeps it: the change time in milliseconds, a one-letter type code and
// the value. The codes used here are b for a bool, i for an integer, d for a fraction, s for a
// string and l for a list.
json member(std::int64_t t, const char* type, json v) {
  return json{{"t", t}, {"type", type}, {"v", std::move(v)}};
}

// Each test gets a new preference store and sync service, talking to the loopback service. Timers
// move only when a test advances the clock, while network answers need the main loop to be pumped,
// so most steps advance first and pump after. The clock and the session are members that SetUp()
// does not renew: a test that calls TearDown() and SetUp() for each case goes on from the time it
// had reached.
class PreferenceSyncTest : public support::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // A fatal assertion in the base SetUp() only returns from that function, so the failure has to
    // be checked here before its service is used.
    if (HasFatalFailure()) return;
    store_ = platform::PreferenceStore::open(dir_ / "preferences.sqlite3");
    sync_ = std::make_unique<common::preference_sync::PreferenceSyncService>(
        core::SessionApi(session_, core::ApiClient(platform::HttpClient::create(clock_))), *store_,
        *clock_);
    // Defaults for a test that sets nothing else: an empty group to pull and pushes that succeed.
    // Later routes for the same method and path replace them.
    serveGroup(json::object());
    answerPuts(200);
  }
  // The order matters: the sync service was given references to the store and goes first, then the
  // store closes its database before the directory is cleared. The failure hooks are global and
  // would otherwise carry over into the next test.
  void TearDown() override {
    sync_.reset();
    store_.reset();
    dir_.clear();
    core::failureHooks() = {};
  }

  // A delay keeps the GET in flight long enough for a test to act before the answer comes.
  void serveGroup(const json& group, std::chrono::milliseconds delay = 0ms) {
    auto answer = FakeService::Response::json(200, groupAnswer(group).dump());
    answer.delay = delay;
    service_->route("GET", kGroupPath, answer);
  }
  void answerPuts(int status) {
    service_->route("PUT", kGroupPath, FakeService::Response::json(status, "{}"));
  }

  // Starts as the dashboard does (the scope as the session spells it) and waits for the pull.
  void start(const char* scope = " Ann@Example.COM ") {
    bool done = false;
    // The token has to be in the session before the start, because the first pull goes out with
    // it.
    signIn("tok-1");
    sync_->startPreferenceSync(scope, [&] { done = true; });
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(support::pumpUntil([&] { return done; }));
  }
  void signIn(const char* token) {
    session_.update([&](core::SessionState::Fields& f) { f.token = token; });
  }
  bool pull() {
    // Empty until the callback runs, which tells "no answer yet" from "answered, nothing changed".
    // The result is true when the pull changed a local setting.
    std::optional<bool> changed;
    sync_->pullCardSettings([&](bool c) { changed = c; });
    EXPECT_TRUE(support::pumpUntil([&] { return changed.has_value(); }));
    return changed.value_or(false);
  }

  std::optional<json> local(const char* key, const char* scope = kScope) const {
    return store_->get(std::string(key) + "_" + scope);
  }
  // Writes to the store behind the sync's back, as a card would. The service learns of it only at
  // its next scan.
  void setLocal(const char* key, json value, const char* scope = kScope) {
    store_->set(std::string(key) + "_" + scope, std::move(value));
  }
  // Read from the store and not from the service, so this checks the record that is kept on disk.
  std::set<std::string> pending() const {
    return common::preference_sync::readSyncPending(*store_, kScope);
  }
  std::vector<json> putBodies() const {
    std::vector<json> bodies;
    for (const auto& r : service_->requests())
      if (r.method == "PUT") bodies.push_back(json::parse(r.body).at("value"));
    return bodies;
  }
  size_t count(const char* method) const {
    size_t n = 0;
    for (const auto& r : service_->requests()) n += r.method == method;
    return n;
  }
  // The same unit as the change times in the members, so the two can be compared exactly.
  std::int64_t nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now().time_since_epoch())
        .count();
  }
  // Lets the loop run a little: for "no request follows".
  static void settle() { support::pumpFor(150ms); }

  // Declared before the store and the sync service, which are therefore destroyed earlier than the
  // clock and the directory they use.
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  support::TempDir dir_{"preference-sync"};
  std::unique_ptr<platform::PreferenceStore> store_;
  core::SessionState session_;
  std::unique_ptr<common::preference_sync::PreferenceSyncService> sync_;
};

TEST_F(PreferenceSyncTest, FirstSyncWithAnEmptyServerGroupPushesEveryLocalKeyInOnePut) {
  const std::pair<const char*, FakeService::Response> emptyGroups[] = {
      {"an empty group", FakeService::Response::json(200, groupAnswer(json::object()).dump())},
      {"a null group", FakeService::Response::json(200, groupAnswer(nullptr).dump())},
      // A key never written: the server has no value, which is no failure.
      {"never written", FakeService::Response::json(
                            404, R"({"error":{"code":"record_not_found","message":"none"}})")},
  };
  for (const auto& [name, answer] : emptyGroups) {
    SCOPED_TRACE(name);
    TearDown();
    SetUp();
    service_->route("GET", kGroupPath, answer);
    setLocal(kPnl, true);
    setLocal(kWindow, 24);
    setLocal("dashboard_price_candles_indicators", json::array({"ema", "rsi"}));
    setLocal(kSymbol, "ETHUSDT");
    setLocal("dashboard_multi_source_window", 1.5);
    setLocal("dashboard_chart_colors", json{{"r", "green"}});  // no type: never sent
    setLocal("dashboard_not_a_card_setting", "x");
    setLocal(kTabs, json::array({"BTCUSDT"}), "bob@example.com");  // another member
    // The manual clock stands still during the start, so every pushed member must carry exactly
    // this time.
    const auto startedAt = nowMs();
    start();

    ASSERT_EQ(count("GET"), 1u);
    const auto bodies = putBodies();
    ASSERT_EQ(bodies.size(), 1u);
    // Five of the eight values set above: the colours have no type code, one key is not a synced
    // setting, and the tabs belong to another scope.
    EXPECT_EQ(bodies[0], (json{{kPnl, member(startedAt, "b", true)},
                               {kWindow, member(startedAt, "i", 24)},
                               {"dashboard_price_candles_indicators",
                                member(startedAt, "l", json::array({"ema", "rsi"}))},
                               {kSymbol, member(startedAt, "s", "ETHUSDT")},
                               {"dashboard_multi_source_window", member(startedAt, "d", 1.5)}}));
    EXPECT_EQ(service_->requests().back().header("Authorization"), "Bearer tok-1");
    EXPECT_TRUE(pending().empty());
    // The records cover every synced key, also those without a local value.
    EXPECT_EQ(common::preference_sync::readSyncMeta(*store_, kScope).size(),
              common::preference_sync::kSyncedCardSettingKeys.size());
    // The revision counts pulls that changed local settings; a push leaves it alone.
    EXPECT_EQ(sync_->revision().value(), 0);

    clock_->advance(10s);  // scans find nothing new
    settle();
    EXPECT_EQ(putBodies().size(), 1u);
  }
}

TEST_F(PreferenceSyncTest, NewerServerTimeWinsAndEqualOrOlderIsSkipped) {
  // A first sync in a scope takes every server value, whatever its time.
  setLocal(kSymbol, "LOCALUSDT");
  serveGroup({{kSymbol, member(100, "s", "ONEUSDT")},
              {kWindow, member(100, "i", 7)},
              {kPnl, member(100, "b", true)}});
  start();
  EXPECT_EQ(local(kSymbol), "ONEUSDT");
  EXPECT_EQ(local(kWindow), 7);
  EXPECT_EQ(local(kPnl), true);
  // One step for the whole pull, although three settings changed.
  EXPECT_EQ(sync_->revision().value(), 1);
  // Values written by a pull are not taken for local changes, or they would be sent straight back.
  EXPECT_EQ(count("PUT"), 0u);

  serveGroup({{kSymbol, member(100, "s", "TWOUSDT")},  // same time: skipped
              {kWindow, member(99, "i", 8)},           // older: skipped
              {kPnl, member(101, "b", false)}});       // newer: applied
  EXPECT_TRUE(pull());
  EXPECT_EQ(local(kSymbol), "ONEUSDT");
  EXPECT_EQ(local(kWindow), 7);
  EXPECT_EQ(local(kPnl), false);
  EXPECT_EQ(sync_->revision().value(), 2);

  EXPECT_FALSE(pull());  // nothing newer now
  EXPECT_EQ(sync_->revision().value(), 2);
  EXPECT_EQ(count("PUT"), 0u);

  // A pull is skipped within 30 s of the last one.
  const auto gets = count("GET");
  std::optional<bool> stale;
  sync_->pullCardSettingsIfStale([&](bool c) { stale = c; });
  // The skipped pull answers at once, inside the call, so no pumping is needed here.
  ASSERT_EQ(stale, false);
  settle();
  EXPECT_EQ(count("GET"), gets);
  // Exactly 30 s after the last pull already counts as stale.
  clock_->advance(30s);
  stale.reset();
  sync_->pullCardSettingsIfStale([&](bool c) { stale = c; });
  ASSERT_TRUE(support::pumpUntil([&] { return stale.has_value(); }));
  EXPECT_EQ(count("GET"), gets + 1);
}

TEST_F(PreferenceSyncTest, PendingLocalChangeSurvivesAPullWhateverTheServerTime) {
  const struct Case {
    const char* name;
    // In milliseconds, so one minute to either side of the local change.
    std::int64_t serverTimeFromNow;
  } cases[] = {{"newer", 60'000}, {"older", -60'000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    start();
    setLocal(kSymbol, "MINEUSDT");
    answerPuts(500);  // so the change stays pending through the pull
    clock_->advance(3s);
    ASSERT_EQ(pending(), std::set<std::string>{kSymbol});
    serveGroup({{kSymbol, member(nowMs() + c.serverTimeFromNow, "s", "THEIRSUSDT")}});
    // The pull reports no change in either case: the pending mark decides before the times are
    // compared.
    EXPECT_FALSE(pull());
    EXPECT_EQ(local(kSymbol), "MINEUSDT");
    EXPECT_EQ(pending(), std::set<std::string>{kSymbol});
    EXPECT_EQ(sync_->revision().value(), 0);
  }
}

TEST_F(PreferenceSyncTest, ThreeChangesWithinTheDebounceGiveOnePutWithTheLastValue) {
  start();
  ASSERT_EQ(count("PUT"), 0u);
  // Each scan that finds a change restarts the 2 s push timer.
  for (const char* value : {"AUSDT", "BUSDT", "CUSDT"}) {
    setLocal(kSymbol, value);
    // Scans by hand, since the timer's own scan would come only after 3 s and see just the last
    // value.
    sync_->scanCardSettingChanges();
    clock_->advance(1s);
    settle();
    EXPECT_EQ(count("PUT"), 0u) << value;
  }
  // Counted from the start, the changes were seen at 0, 1 and 2 s and the clock now stands at 3 s.
  // The last change is thus one second old, and its push falls due at 4 s, after the next advance.
  const auto lastChange = nowMs() - 1000;
  clock_->advance(1s);
  ASSERT_TRUE(service_->waitForRequests(2));  // the start's GET and the PUT
  // The service having received the PUT is not enough: the key leaves the pending set only once
  // the answer is handled.
  ASSERT_TRUE(support::pumpUntil([&] { return pending().empty(); }));
  ASSERT_EQ(putBodies().size(), 1u);
  EXPECT_EQ(putBodies()[0], (json{{kSymbol, member(lastChange, "s", "CUSDT")}}));

  clock_->advance(15s);
  settle();
  EXPECT_EQ(count("PUT"), 1u);
}

TEST_F(PreferenceSyncTest, KeyChangedDuringThePutStaysPendingForTheNextPush) {
  start();
  setLocal(kSymbol, "AUSDT");
  setLocal(kPnl, true);
  clock_->advance(3s);  // the scan
  const auto firstChange = nowMs();
  clock_->advance(2s);  // the push is on its way, not yet answered
  setLocal(kSymbol, "BUSDT");
  clock_->advance(1s);  // the next scan sees the new value meanwhile
  // Seconds after the start: scan at 3, push at 5, new value written at 5, scan at 6. The change
  // time is that of the scan which noticed the value, not of the write, so the second member
  // carries 6.
  const auto secondChange = nowMs();
  // The first answer clears only the setting that still has the value it sent; the symbol has
  // moved on and must go out again.
  ASSERT_TRUE(support::pumpUntil([&] { return pending() == std::set<std::string>{kSymbol}; }));
  clock_->advance(2s);
  ASSERT_TRUE(support::pumpUntil([&] { return pending().empty(); }));
  const auto bodies = putBodies();
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[0], (json{{kSymbol, member(firstChange, "s", "AUSDT")},
                             {kPnl, member(firstChange, "b", true)}}));
  EXPECT_EQ(bodies[1], (json{{kSymbol, member(secondChange, "s", "BUSDT")}}));
}

TEST_F(PreferenceSyncTest, FailedPutKeepsTheKeyPendingUntilAPushSucceeds) {
  std::vector<std::string> log;
  common::DebugLogCapture capture([&](const std::string& line) { log.push_back(line); });
  core::AppForegroundState foreground(*clock_);
  // Kept for the whole test, so that the return to the foreground further down still leads to a
  // pull.
  auto followed = sync_->pullWhenForegrounded(foreground);
  start();
  answerPuts(500);
  setLocal(kTabs, json::array({"BTCUSDT", "SOLUSDT"}));
  clock_->advance(3s);  // the scan sees it
  const auto changedAt = nowMs();
  clock_->advance(2s);  // the push
  ASSERT_TRUE(support::pumpUntil([&] { return !log.empty(); }));
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the reason open.
  EXPECT_EQ(log[0].rfind("Dashboard settings sync (push) failed: ", 0), 0u) << log[0];
  EXPECT_EQ(pending(), std::set<std::string>{kTabs});

  // Without a new change or a pull nothing is retried.
  clock_->advance(20s);
  settle();
  EXPECT_EQ(count("PUT"), 1u);

  // Back in use after being away: the pull pushes first.
  answerPuts(200);
  foreground.setForeground(false);
  // The app must have been away for this long before its return counts as one.
  clock_->advance(core::AppForegroundState::kAwayDelay);
  foreground.setForeground(true);
  ASSERT_TRUE(support::pumpUntil([&] { return count("GET") == 2; }));
  ASSERT_TRUE(support::pumpUntil([&] { return pending().empty(); }));
  const auto bodies = putBodies();
  ASSERT_EQ(bodies.size(), 2u);
  // The retry keeps the time at which the change was noticed. A fresh time would make an old
  // change look newer than it is when the times are compared.
  EXPECT_EQ(bodies[1], bodies[0]);
  EXPECT_EQ(bodies[1],
            (json{{kTabs, member(changedAt, "l", json::array({"BTCUSDT", "SOLUSDT"}))}}));
}

// All cases share one group and one first pull, so a malformed member must not keep its
// well-formed neighbours from being applied. A value that does not fit its type code leaves the
// local one as it was. Those that fit are converted: 3.9 as an integer becomes 3, 2 as a fraction
// becomes 2.0, and the list "a", 1 becomes two strings. A null value removes the setting.
TEST_F(PreferenceSyncTest, MalformedServerValuesStoreNothing) {
  const struct Case {
    const char* key;
    json before;                // none: null
    json server;                // the member
    std::optional<json> after;  // none: removed
    const char* typeAfter;
  } cases[] = {
      {"dashboard_breakout_feed_legend", true, {{"t", 5}, {"type", "b"}, {"v", 1}}, true, "b"},
      {"dashboard_breakout_feed_window", 5, {{"t", 5}, {"type", "i"}, {"v", "3"}}, 5, "i"},
      {"dashboard_breakout_feed_symbol", "X", {{"t", 5}, {"type", "s"}, {"v", 5}}, "X", "s"},
      {"dashboard_price_candles_tabs",
       {"A"},
       {{"t", 5}, {"type", "l"}, {"v", "A"}},
       json{"A"},
       "l"},
      {"dashboard_multi_source_window", 1.5, {{"t", 5}, {"type", "d"}, {"v", true}}, 1.5, "d"},
      {"dashboard_multi_source_sort", "Y", {{"t", 5}, {"type", "q"}, {"v", "a"}}, "Y", "s"},
      {"dashboard_multi_source_symbol", "Z", {{"t", 5}, {"v", "a"}}, "Z", "s"},
      {"dashboard_price_oi_symbol", "W", "not an object", "W", "s"},
      // Well-formed, for contrast.
      {"dashboard_price_oi_window_hours", 1, {{"t", 5}, {"type", "i"}, {"v", 3.9}}, 3, "i"},
      {"dashboard_price_oi_view", nullptr, {{"t", 5}, {"type", "d"}, {"v", 2}}, 2.0, "d"},
      {"dashboard_price_oi_show_legend", false, {{"t", 5}, {"type", "b"}, {"v", true}}, true, "b"},
      {"dashboard_scanner_analysis_view",
       nullptr,
       {{"t", 5}, {"type", "l"}, {"v", {"a", 1}}},
       json{"a", "1"},
       "l"},
      {"dashboard_scanner_analysis_symbol",
       "V",
       {{"t", 5}, {"type", "s"}, {"v", nullptr}},
       std::nullopt,
       ""},
  };
  json group = {{"dashboard_unknown_setting", member(5, "s", "U")}};
  for (const auto& c : cases) {
    if (!c.before.is_null()) setLocal(c.key, c.before);
    group[c.key] = c.server;
  }
  serveGroup(group);
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const auto value = local(c.key);
    EXPECT_EQ(value, c.after);
    if (value) {
      // The type needs a check of its own, because JSON numbers compare by value: 2 equals 2.0,
      // and only the code shows which one was stored.
      EXPECT_EQ(common::preference_sync::typedPreferenceCode(*value), c.typeAfter);
    }
  }
  EXPECT_FALSE(local("dashboard_unknown_setting"));
  EXPECT_EQ(sync_->revision().value(), 1);
  EXPECT_EQ(count("PUT"), 0u);  // nothing was held back as a local change either
}

TEST_F(PreferenceSyncTest, RestartDuringAPullDropsTheOldAnswerAndPullsTheNewScope) {
  serveGroup({{kSymbol, member(5, "s", "NEWUSDT")}}, 200ms);
  bool firstDone = false;
  signIn("tok-1");
  sync_->startPreferenceSync("ann@example.com", [&] { firstDone = true; });
  // The first GET must have reached the service before the restart, or there would be no old
  // answer to drop.
  ASSERT_TRUE(service_->waitForRequests(1));
  bool secondDone = false;
  signIn("tok-2");
  sync_->startPreferenceSync("ann@example.com.workspace.9", [&] { secondDone = true; });
  ASSERT_TRUE(support::pumpUntil([&] { return secondDone; }));
  // Leaves time for the first, delayed answer to arrive as well. It must neither write to the old
  // scope nor call the old callback.
  settle();
  EXPECT_FALSE(firstDone);
  EXPECT_FALSE(local(kSymbol));
  EXPECT_EQ(local(kSymbol, "ann@example.com.workspace.9"), "NEWUSDT");
  EXPECT_EQ(service_->requests().back().header("Authorization"), "Bearer tok-2");

  sync_->stopPreferenceSync();
  setLocal(kSymbol, "LATERUSDT", "ann@example.com.workspace.9");
  // Well past the 3 s to a scan and the 2 s to its push, so a timer left running would show up as
  // a PUT.
  clock_->advance(10s);  // stopped: no scan, no push
  settle();
  EXPECT_EQ(count("PUT"), 0u);
}

}  // namespace
