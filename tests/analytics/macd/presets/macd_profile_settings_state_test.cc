// The MACD Profile Settings state against the loopback service: the first load with its
// indicator, the 3-second poll on a manual clock (its rests while away, its single request at a
// time, its end), the chooser and Save rules, a save that starts a preparation, and answers that
// fail or come too late.

#include "analytics/macd/presets/macd_profile_settings_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "analytics/macd/presets/macd_preset_list_state.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace macd;

// Drives one settings state per test against a loopback HTTP service, with the poll timer on a
// clock that moves only when a test advances it. A test routes an answer with serve, calls open,
// which already starts the first GET, and then waits in settled until no request is out. Each
// later poll needs two steps, the clock moved by a period and the main loop pumped for the answer;
// tickOnce joins them. The window callbacks and the observer collect what the state reports for
// the checks. A second, smaller fixture loads the administrators' preset list on the same kind of
// service.
constexpr char kPath[] = "/profile/macd-profiles";

// The presets use different roles, confirm with 12/26 and early with 3/10, so the period texts
// tell which one is shown and whether the other role was cleared.
json presetsOf() {
  return json::array(
      {{{"preset_key", "balanced_intraday"},
        {"profiles", {{{"role", "confirm"}, {"fast_period", 12}, {"slow_period", 26}}}}},
       {{"preset_key", "aggressive"},
        {"profiles", {{{"role", "early"}, {"fast_period", 3}, {"slow_period", 10}}}}}});
}

// Only the selected key follows the argument; the active key stays balanced_intraday even when
// aggressive is selected.
json answer(const std::string& status, double progress = 0,
            const std::string& selected = "balanced_intraday") {
  return {{"presets", presetsOf()},
          {"selected_preset_key", selected},
          {"active_preset_key", "balanced_intraday"},
          {"status", status},
          {"progress_pct", progress}};
}

class MacdProfileSettingsTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so without this check the
    // sign-in would run on an unfinished setup.
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com");
  }
  void TearDown() override {
    // The state works with api_ and calls back into this fixture, so it must be gone before the
    // base class tears down and before errors_ is destroyed.
    state_.reset();
    SessionServiceTest::TearDown();
  }
  // The tests call this again to change the answer for later requests of the same method; GET and
  // PUT have separate routes on the one path.
  void serve(json body, std::chrono::milliseconds delay = 0ms, const char* method = "GET") {
    auto response = FakeService::Response::json(200, body.dump());
    response.delay = delay;
    service_->route(method, kPath, response);
  }
  // A second call builds the new state before the old one is destroyed, because the assignment to
  // state_ comes last. Counts on the service run on across both.
  MacdProfileSettingsState& open() {
    state_ = std::make_unique<MacdProfileSettingsState>(
        MacdProfileSettingsState::Services{
            .api = api_, .clock = *clock_, .foreground = foreground_},
        MacdProfileSettingsState::Window{
            .showError = [this](const platform::Failure& f) { errors_.push_back(f); },
            .showSaved = [this] { ++saved_; }});
    // The observer is attached after construction, so changes made inside the constructor are not
    // in loadingSeen_.
    watch_ = state_->observe([this] { loadingSeen_.push_back(state_->loading()); });
    return *state_;
  }
  // Covers both a load and a save. It pumps in real time for at most 10 seconds and does not
  // advance clock_, so waiting here brings no new poll period.
  bool settled() {
    return support::pumpUntil([&] { return !state_->requestOut() && !state_->saving(); }, 10s);
  }
  // One poll period on the manual clock, then the answer it asked for.
  void tickOnce() {
    clock_->advance(kMacdPreparationPoll);
    // A failure here leaves only tickOnce, not the calling test, which goes on to its own checks.
    ASSERT_TRUE(settled());
  }
  // Counts a PUT as well as a GET: one load and one save make 2.
  std::size_t asked() const { return service_->requestCount(); }

  // Must stay above foreground_, whose initializer dereferences it. Members are destroyed in
  // reverse order, so the clock also outlives everything built on it.
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  core::AppForegroundState foreground_{*clock_};
  std::unique_ptr<MacdProfileSettingsState> state_;
  common::Subscription watch_;
  std::vector<platform::Failure> errors_;
  std::vector<bool> loadingSeen_;
  int saved_ = 0;
};

TEST_F(MacdProfileSettingsTest, TheFirstLoadShowsTheIndicatorAndPollsDoNot) {
  serve(answer("PROCESSING", 37.6));
  auto& state = open();
  // Loading is already set when open returns, before the loop has been pumped.
  EXPECT_TRUE(state.loading());
  ASSERT_TRUE(settled());
  EXPECT_FALSE(state.loading());
  EXPECT_EQ(state.data().shownPresetKey, "balanced_intraday");
  EXPECT_DOUBLE_EQ(state.data().progress, 37.6);
  EXPECT_TRUE(state.pollRunning());
  EXPECT_FALSE(state.chooserEnabled());
  EXPECT_FALSE(state.saveOffered());
  // Drops what the first load reported, so that the loop below judges the poll alone.
  loadingSeen_.clear();
  tickOnce();
  EXPECT_EQ(asked(), 2u);
  for (const bool loading : loadingSeen_) EXPECT_FALSE(loading);
  const auto request = service_->requests()[0];
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
}

TEST_F(MacdProfileSettingsTest, ThePollAsksEveryThreeSecondsUntilTheStatusEnds) {
  // Each round sends one load and three polls, so the service has seen 1 request at the first
  // count and 5 at the second. The checks are therefore relative to that count.
  for (const char* last : {"READY", "FAILED"}) {
    SCOPED_TRACE(last);
    serve(answer("PENDING"));
    auto& state = open();
    ASSERT_TRUE(settled());
    const auto before = asked();
    clock_->advance(2900ms);
    EXPECT_EQ(asked(), before);  // not before the period
    // 2900 ms and 100 ms together make exactly the 3000 ms period.
    clock_->advance(100ms);
    ASSERT_TRUE(settled());
    EXPECT_EQ(asked(), before + 1);
    serve(answer("PROCESSING", 50));
    tickOnce();
    EXPECT_EQ(asked(), before + 2);
    EXPECT_TRUE(state.pollRunning());
    serve(answer(last, 100));
    tickOnce();
    EXPECT_FALSE(state.pollRunning());
    // Ten more periods pass, and the pumping gives a stray request time to reach the service
    // before the count is checked.
    clock_->advance(30s);
    support::pumpFor(50ms);
    EXPECT_EQ(asked(), before + 3);
  }
}

TEST_F(MacdProfileSettingsTest, AMissingStatusReadsAsPendingAndPolls) {
  // With no status field at all, the state takes the preparation as still open and keeps asking.
  serve({{"presets", presetsOf()}});
  auto& state = open();
  ASSERT_TRUE(settled());
  EXPECT_EQ(state.data().status, "PENDING");
  EXPECT_TRUE(state.pollRunning());
}

TEST_F(MacdProfileSettingsTest, NothingIsAskedWhileAwayAndOneTickAfterTheReturn) {
  serve(answer("PROCESSING", 10));
  open();
  ASSERT_TRUE(settled());
  foreground_.setForeground(false);
  clock_->advance(core::AppForegroundState::kAwayDelay);  // its own ticks ran while not yet away
  ASSERT_TRUE(foreground_.away());
  // A poll sent during the away delay may still be out; it has to finish before the count is
  // taken.
  ASSERT_TRUE(settled());
  const auto before = asked();
  clock_->advance(30s);
  support::pumpFor(50ms);
  EXPECT_EQ(asked(), before);
  // The ten periods missed while away are not made up: the return and one further period bring
  // exactly one request.
  foreground_.setForeground(true);
  tickOnce();
  EXPECT_EQ(asked(), before + 1);
}

TEST_F(MacdProfileSettingsTest, ASlowAnswerPilesNothingUp) {
  serve(answer("PROCESSING", 10));
  auto& state = open();
  ASSERT_TRUE(settled());
  serve(answer("PROCESSING", 20), 400ms);
  clock_->advance(kMacdPreparationPoll);  // sends one
  // Waits for the load and the poll, 2 in all, so the five periods below pass while the poll is
  // known to be out.
  ASSERT_TRUE(service_->waitForRequests(2));
  // Advancing takes almost no real time, while the 400 ms delay runs in real time, so all five
  // ticks find the answer still missing.
  for (int i = 0; i < 5; ++i) clock_->advance(kMacdPreparationPoll);  // one is still out
  EXPECT_TRUE(state.requestOut());
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked(), 2u);
  EXPECT_DOUBLE_EQ(state.data().progress, 20);
}

TEST_F(MacdProfileSettingsTest, AnAnswerOlderThanTheNewestRequestIsDropped) {
  serve(answer("READY", 100));
  auto& state = open();
  ASSERT_TRUE(settled());
  // Shared with the handler, which stays routed on the service after this test body has ended.
  auto count = std::make_shared<int>(0);
  service_->route("GET", kPath, [count](const FakeService::Request&) {
    // The first answer is the slower one and arrives last.
    auto response = FakeService::Response::json(
        200, answer("READY", 100, ++*count == 1 ? "aggressive" : "balanced_intraday").dump());
    if (*count == 1) response.delay = 300ms;
    return response;
  });
  state.load(false);
  // The first request must reach the handler before the second is sent, or the two could swap
  // their counts and answers.
  ASSERT_TRUE(service_->waitForRequests(2));
  // A direct load goes out although another is in flight, unlike a poll tick. Its answer,
  // balanced_intraday, comes first and has to survive the late aggressive.
  state.load(false);
  ASSERT_TRUE(settled());
  // Outlasts the 300 ms delay, so the older answer has had time to arrive before the check.
  support::pumpFor(400ms);
  EXPECT_EQ(state.data().shownPresetKey, "balanced_intraday");
}

TEST_F(MacdProfileSettingsTest, ClosingStopsThePollAndDropsTheAnswer) {
  serve(answer("PROCESSING", 10));
  open();
  ASSERT_TRUE(settled());
  serve(answer("PROCESSING", 20), 200ms);
  clock_->advance(kMacdPreparationPoll);
  ASSERT_TRUE(service_->waitForRequests(2));
  state_.reset();
  // Destroying the state must cancel its poll timer at once, not at the next tick.
  EXPECT_EQ(clock_->pendingTimers(), 0u);
  support::pumpFor(400ms);  // the answer finds no screen
  clock_->advance(30s);
  EXPECT_EQ(asked(), 2u);
}

TEST_F(MacdProfileSettingsTest, ChoosingAndSavingFollowTheStatus) {
  serve(answer("READY", 100));
  auto& state = open();
  ASSERT_TRUE(settled());
  EXPECT_TRUE(state.chooserEnabled());
  EXPECT_FALSE(state.saveOffered());  // the member has the shown preset
  state.choose("aggressive");
  EXPECT_EQ(state.data().shownPresetKey, "aggressive");
  EXPECT_EQ(state.data().periodTexts.at("early")[0], "3");
  // The aggressive preset has no confirm role, so the 12 shown before has to be cleared, not left
  // standing.
  EXPECT_TRUE(state.data().periodTexts.at("confirm")[0].empty());
  EXPECT_TRUE(state.saveOffered());
  // A key that is not among the presets is ignored and the earlier choice stays.
  state.choose("unknown");
  EXPECT_EQ(state.data().shownPresetKey, "aggressive");

  json saving = answer("PENDING", 0, "aggressive");
  saving["pending_preset_key"] = "aggressive";
  serve(saving, 0ms, "PUT");
  state.save();
  EXPECT_TRUE(state.saving());
  EXPECT_FALSE(state.chooserEnabled());
  ASSERT_TRUE(settled());
  EXPECT_EQ(saved_, 1);
  EXPECT_TRUE(errors_.empty());
  const auto put = service_->requests().back();
  EXPECT_EQ(put.method, "PUT");
  EXPECT_EQ(json::parse(put.body), json({{"preset_key", "aggressive"}}));
  // The first 16 characters are exactly the media type, so a charset after it does not matter.
  EXPECT_EQ(put.header("Content-Type").value_or("").substr(0, 16), "application/json");
  EXPECT_TRUE(state.pollRunning());
  EXPECT_FALSE(state.chooserEnabled());
  state.choose("balanced_intraday");  // locked while preparing
  EXPECT_EQ(state.data().shownPresetKey, "aggressive");
  state.save();
  support::pumpFor(50ms);
  // The 2 are the first load and the PUT; the second save added none.
  EXPECT_EQ(asked(), 2u);  // nothing sent while preparing

  json ready = saving;
  ready["status"] = "READY";
  serve(ready);
  tickOnce();
  EXPECT_FALSE(state.pollRunning());
  EXPECT_TRUE(state.chooserEnabled());
  // The pending key is still in this answer, but the selected key is the shown one, so there is
  // nothing to save.
  EXPECT_FALSE(state.saveOffered());
}

TEST_F(MacdProfileSettingsTest, AFailedPreparationOffersSaveForTheSamePreset) {
  json failed = answer("FAILED");
  failed["error_code"] = "history_unavailable";
  serve(failed);
  auto& state = open();
  ASSERT_TRUE(settled());
  EXPECT_EQ(state.data().errorCode, "history_unavailable");
  EXPECT_EQ(state.data().shownPresetKey, state.data().currentPresetKey);
  // After a failure the member can save the same preset again to restart the preparation; with
  // READY the same match would hide the button.
  EXPECT_TRUE(state.saveOffered());
  EXPECT_FALSE(state.pollRunning());
}

TEST_F(MacdProfileSettingsTest, AnAnswerThatCannotBeReadChangesNothing) {
  serve(answer("PROCESSING", 10));
  auto& state = open();
  ASSERT_TRUE(settled());
  // Status and preset are readable and differ from the state, so a field-by-field update would
  // show. The one wrong type in progress_pct must reject the whole answer.
  json bad = answer("READY", 0, "aggressive");
  bad["progress_pct"] = "ninety";
  serve(bad);
  tickOnce();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(state.data().status, "PROCESSING");
  EXPECT_EQ(state.data().shownPresetKey, "balanced_intraday");
  EXPECT_DOUBLE_EQ(state.data().progress, 10);
  EXPECT_TRUE(state.pollRunning());  // a failed poll keeps polling
}

TEST_F(MacdProfileSettingsTest, ASaveAnsweredWithNoContentFails) {
  serve(answer("READY", 100));
  auto& state = open();
  ASSERT_TRUE(settled());
  state.choose("aggressive");
  // A 204 is a success status without a body, but the save needs the new state from the answer, so
  // it counts as failed.
  service_->route("PUT", kPath, FakeService::Response{.status = 204});
  state.save();
  ASSERT_TRUE(settled());
  EXPECT_EQ(saved_, 0);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_FALSE(state.saving());
  EXPECT_EQ(state.data().shownPresetKey, "aggressive");  // the member's choice stays
  EXPECT_TRUE(state.saveOffered());
}

TEST_F(MacdProfileSettingsTest, AServerRefusalIsReportedAndTheStateKept) {
  service_->route("GET", kPath, FakeService::Response::apiError(500, "internal_error"));
  auto& state = open();
  ASSERT_TRUE(settled());
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].code, "internal_error");
  EXPECT_FALSE(state.loading());
  // No status was ever received, so there is no preparation to poll for.
  EXPECT_FALSE(state.pollRunning());
}

TEST_F(MacdProfileSettingsTest, ASignOutDuringThePreparationStopsTheAsking) {
  serve(answer("PROCESSING", 10));
  auto& state = open();
  ASSERT_TRUE(settled());
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  clock_->advance(10 * kMacdPreparationPoll);
  support::pumpFor(50ms);
  EXPECT_EQ(asked(), 1u);
  EXPECT_TRUE(errors_.empty()) << errors_.front().code;
  // The poll still counts as running because the last status was PROCESSING; its ticks send
  // nothing and report no error while there is no token.
  EXPECT_TRUE(state.pollRunning());
}

TEST_F(MacdProfileSettingsTest, WithoutASessionNothingIsSentAndTheTokenIsNamed) {
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  auto& state = open();
  support::pumpFor(50ms);
  EXPECT_EQ(asked(), 0u);
  EXPECT_FALSE(state.loading());
  // The failure comes from the client itself, since the service saw no request.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0].code, "invalid_token");
}

class MacdPresetListTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    // The last argument makes the member an administrator, which the list requires before it asks.
    signIn("tok-9", "root@example.com", true);
  }
};

TEST_F(MacdPresetListTest, TheListLoadsOneRecordPerPresetObject) {
  json list = presetsOf();
  // An item that is no object is skipped without failing the load: three items give two records.
  list.push_back(5);
  service_->route("GET", kMacdPresetsAdminPath, FakeService::Response::json(200, list.dump()));
  // Declared before the state, whose callback refers to it, so it is destroyed after the state.
  std::vector<platform::Failure> errors;
  MacdPresetListState state(api_, [&](const platform::Failure& f) { errors.push_back(f); });
  EXPECT_TRUE(state.busy());
  ASSERT_TRUE(support::pumpUntil([&] { return !state.busy(); }, 10s));
  ASSERT_EQ(state.presets().size(), 2u);
  EXPECT_EQ(state.presets()[1].presetKey, "aggressive");
  EXPECT_TRUE(errors.empty());

  // A 200 with an object where an array is expected is reported as a failure.
  service_->route("GET", kMacdPresetsAdminPath,
                  FakeService::Response::json(200, R"({"detail":"x"})"));
  state.load();
  ASSERT_TRUE(support::pumpUntil([&] { return !state.busy(); }, 10s));
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(state.presets().size(), 2u);  // the list it had stays
}

TEST_F(MacdPresetListTest, AMemberWhoIsNoAdministratorAsksNothing) {
  // Replaces the administrator signed in by SetUp.
  signIn("tok-2", "ann@example.com", false);
  MacdPresetListState state(api_, nullptr);
  support::pumpFor(50ms);
  EXPECT_FALSE(state.busy());
  EXPECT_EQ(service_->requestCount(), 0u);
}

}  // namespace
