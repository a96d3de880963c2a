// The SMC settings dialog's load and save against the loopback service: the settings first and
// then the history, a failed history read as empty, a failed load, a failed save (and a 204) that
// keeps the edits, a save that closes with true, and answers after closing that change nothing.

#include "analytics/smc/settings/smc_settings_dialog_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "analytics/smc/settings/smc_alert_line.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace smc;

// The load's GET and the save's PUT share this path, so requestsTo(kSettingsPath) returns both
// kinds. After one load and one save it holds two requests, with the PUT at index 1.
constexpr char kSettingsPath[] = "/dashboard/smc/settings";
constexpr char kHistoryPath[] = "/dashboard/smc/alert-history";

// target_r is 2.1, which the target drop-down does not offer, so a save can show that such a value
// passes through. There are no profiles and no remembered values, so a timeframe switch keeps the
// rule as it is.
json settingsAnswer() {
  return {{"timeframe", "15m"},
          {"ema_timeframe", "1h"},
          {"ema_period", 200},
          {"swing_bars", 3},
          {"sweep_lookback", 5},
          {"require_sweep", true},
          {"require_zone", true},
          {"ema_filter", true},
          {"min_stop_pct", 0.5},
          {"target_r", 2.1},
          {"enabled", true},
          {"events", {"SETUP"}},
          {"timeframe_choices", {"15m", "30m"}},
          {"event_choices", {"SETUP", "FILLED"}},
          {"last_checked_at", "10:00"}};
}

// The data array starts with a bare text, so it holds entries + 1 elements and even
// historyAnswer(0) sends one that has to be skipped. Timestamps count up from "0", which lets a
// test see which end of the list was cut.
json historyAnswer(int entries) {
  json data = json::array({"not an object"});
  for (int i = 0; i < entries; ++i)
    data.push_back({{"event_timestamp", std::to_string(i)},
                    {"symbol", "BTCUSDT"},
                    {"timeframe", "15m"},
                    {"direction", "LONG"},
                    {"event", "SETUP"},
                    {"price", 64000}});
  return {{"data", data}};
}

class SmcSettingsDialogStateTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so the failure has to be
    // asked for here before signing in.
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, "Asia/Kuala_Lumpur");
  }
  // The state was built on api_, so it is destroyed while the base fixture's objects still stand.
  // Left to the member destructors it would go only after the base TearDown had run.
  void TearDown() override {
    state_.reset();
    SessionServiceTest::TearDown();
  }
  // The observer is attached before the load starts, so changes_ also counts what the load itself
  // announces. Both callbacks write to fixture members, which stay readable after a test has reset
  // state_.
  void open() {
    state_ = std::make_unique<SmcSettingsDialogState>(api_, texts::Language::English,
                                                      [this] { ++closedSaved_; });
    watch_ = state_->observe([this] { ++changes_; });
    state_->loadSmcSettings();
  }
  // Ends on either outcome of the load, and returns false if neither comes within 10 seconds.
  // Callers read history() straight afterwards, so they depend on settings() staying empty until
  // the history read has finished as well.
  bool loaded() {
    return support::pumpUntil([&] { return state_->settings() || state_->errorText(); }, 10s);
  }
  std::vector<FakeService::Request> requestsTo(const std::string& path) const {
    std::vector<FakeService::Request> out;
    for (auto& r : service_->requests())
      if (r.path == path) out.push_back(r);
    return out;
  }

  std::unique_ptr<SmcSettingsDialogState> state_;
  common::Subscription watch_;
  int changes_ = 0;
  int closedSaved_ = 0;
};

TEST_F(SmcSettingsDialogStateTest, LoadsTheSettingsAndThenTheHistory) {
  service_->route("GET", kSettingsPath, FakeService::Response::json(200, settingsAnswer().dump()));
  service_->route("GET", kHistoryPath, FakeService::Response::json(200, historyAnswer(150).dump()));
  open();
  ASSERT_TRUE(loaded());
  const auto requests = service_->requests();
  // Fatal on purpose: the checks below index requests[0] and requests[1].
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, kSettingsPath);
  // Compared in raw form to pin the escaping: the slash of Asia/Kuala_Lumpur must travel as %2F.
  EXPECT_EQ(requests[0].rawQuery, "timezone=Asia%2FKuala_Lumpur");
  EXPECT_EQ(requests[1].path, kHistoryPath);
  EXPECT_EQ(requests[1].query.at("window_days"), "7");
  EXPECT_EQ(requests[1].header("Authorization"), "Bearer tok-1");
  EXPECT_TRUE(state_->loadedEnabled());
  // 150 records and one text arrive. With the first kept timestamp being "0", the cut takes
  // records from the end of the answer, not from its start.
  EXPECT_EQ(state_->history().size(), kSmcHistoryKept) << "the text entry skipped, then cut";
  EXPECT_EQ(state_->history().front().eventTimestamp, "0");
  EXPECT_FALSE(state_->errorText());
  EXPECT_TRUE(state_->canSave());
}

// The 500 must not hold the load back: settings() still appears, which is what lets loaded()
// return true here, and no error text is set for the missing history.
TEST_F(SmcSettingsDialogStateTest, AFailedHistoryReadsEmpty) {
  service_->route("GET", kSettingsPath, FakeService::Response::json(200, settingsAnswer().dump()));
  service_->route("GET", kHistoryPath, FakeService::Response::apiError(500, "boom"));
  open();
  ASSERT_TRUE(loaded());
  EXPECT_TRUE(state_->history().empty());
  EXPECT_FALSE(state_->errorText());
}

TEST_F(SmcSettingsDialogStateTest, AFailedLoadShowsItsTextAndAsksNoHistory) {
  service_->route("GET", kSettingsPath, FakeService::Response::apiError(503, "down"));
  open();
  ASSERT_TRUE(loaded());
  // The dialog's own sentence is expected here, not the "down" that the service sent.
  EXPECT_EQ(state_->errorText(), "Could not load the SMC settings.");
  EXPECT_FALSE(state_->settings());
  EXPECT_FALSE(state_->canSave());
  // Gives a history request time to go out. Checked at once, the empty list would prove nothing.
  support::pumpFor(50ms);
  EXPECT_TRUE(requestsTo(kHistoryPath).empty());
}

TEST_F(SmcSettingsDialogStateTest, WithoutASessionNothingIsAsked) {
  // SetUp has already signed in, so the token is taken away again before the dialog opens.
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  open();
  // loaded() cannot be used here: with neither settings nor an error text it would wait its full
  // 10 seconds and return false.
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), 0u);
  EXPECT_FALSE(state_->settings());
  EXPECT_FALSE(state_->errorText()) << "the busy state stays";
}

TEST_F(SmcSettingsDialogStateTest, ASaveSendsTheEditsAndClosesWithTrue) {
  service_->route("GET", kSettingsPath, FakeService::Response::json(200, settingsAnswer().dump()));
  service_->route("GET", kHistoryPath, FakeService::Response::json(200, historyAnswer(1).dump()));
  service_->route("PUT", kSettingsPath, FakeService::Response::json(200, "{}"));
  open();
  ASSERT_TRUE(loaded());
  // Leaving 15m stores its rule under timeframe_settings, which is where the swing_bars of 3
  // checked in the body comes from.
  state_->setSmcSetting("timeframe", "30m");
  state_->setEventChosen("FILLED", true);
  state_->saveSmcSettingsFromDialog();
  // Checked before the main loop runs again, so saving has to be set inside the call itself. That
  // also blocks a second save while the first is under way.
  EXPECT_TRUE(state_->saving());
  EXPECT_FALSE(state_->canSave());
  ASSERT_TRUE(support::pumpUntil([&] { return closedSaved_ > 0; }, 10s));
  const auto puts = requestsTo(kSettingsPath);
  ASSERT_EQ(puts.size(), 2u);
  const auto body = json::parse(puts[1].body);
  EXPECT_EQ(body["timeframe"], "30m");
  EXPECT_EQ(body["events"], json({"SETUP", "FILLED"}));
  EXPECT_EQ(body["target_r"], 2.1) << "a value no choice holds is sent as it was";
  EXPECT_EQ(body["timeframe_settings"]["15m"]["swing_bars"], 3);
  EXPECT_FALSE(body.contains("timeframe_choices"));
  EXPECT_EQ(body.size(), kSmcSettingsBodyKeys.size());
  EXPECT_EQ(closedSaved_, 1);
}

TEST_F(SmcSettingsDialogStateTest, AFailedSaveKeepsTheEdits) {
  // Two of the three are success codes. A save counts as done only when the answer is usable: an
  // empty body and a list both fail, while the "{}" of the test above closes the dialog.
  const std::pair<std::string, FakeService::Response> failures[] = {
      {"a refusal", FakeService::Response::apiError(400, "bad")},
      {"a 204 without a body", FakeService::Response::json(204, "")},
      {"a list", FakeService::Response::json(200, "[]")},
  };
  service_->route("GET", kSettingsPath, FakeService::Response::json(200, settingsAnswer().dump()));
  service_->route("GET", kHistoryPath, FakeService::Response::json(200, historyAnswer(0).dump()));
  open();
  ASSERT_TRUE(loaded());
  state_->setSmcSetting("swing_bars", 6);
  for (const auto& [name, response] : failures) {
    SCOPED_TRACE(name);
    service_->route("PUT", kSettingsPath, response);
    state_->saveSmcSettingsFromDialog();
    // This wait works because saving() is already true when the save call returns. Otherwise the
    // condition would hold at once and the checks would run before the answer.
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->saving(); }, 10s));
    EXPECT_EQ(state_->errorText(), "Could not save the SMC settings.");
    EXPECT_EQ(state_->settings()->values["swing_bars"], 6);
    // Being able to save again is also what lets the next round of this loop send its request from
    // the same state.
    EXPECT_TRUE(state_->canSave());
    EXPECT_EQ(closedSaved_, 0);
  }
}

TEST_F(SmcSettingsDialogStateTest, AnswersAfterClosingChangeNothing) {
  auto slow = FakeService::Response::json(200, settingsAnswer().dump());
  slow.delay = 200ms;
  service_->route("GET", kSettingsPath, slow);
  open();
  // The request has to be at the service before the state is destroyed, or there would be no late
  // answer to test.
  ASSERT_TRUE(service_->waitForRequests(1));
  // Taken after the load has begun, so changes announced by its start are not mistaken for changes
  // made by the answer.
  const int before = changes_;
  state_.reset();  // the dialog closes before the answer
  // Twice the 200 ms delay, so the answer arrives while the loop is still being pumped.
  support::pumpFor(400ms);
  EXPECT_EQ(changes_, before);
  EXPECT_EQ(service_->requestCount(), 1u) << "no history asked for a closed dialog";
}

TEST_F(SmcSettingsDialogStateTest, ASaveAnsweredAfterClosingClosesNothing) {
  service_->route("GET", kSettingsPath, FakeService::Response::json(200, settingsAnswer().dump()));
  service_->route("GET", kHistoryPath, FakeService::Response::json(200, historyAnswer(0).dump()));
  auto slow = FakeService::Response::json(200, "{}");
  slow.delay = 200ms;
  service_->route("PUT", kSettingsPath, slow);
  open();
  ASSERT_TRUE(loaded());
  state_->saveSmcSettingsFromDialog();
  // The three requests are the settings, the history and the PUT. Waiting for the third makes sure
  // the save is really under way when the dialog closes.
  ASSERT_TRUE(service_->waitForRequests(3));
  state_.reset();
  support::pumpFor(400ms);
  EXPECT_EQ(closedSaved_, 0);
}

TEST_F(SmcSettingsDialogStateTest, TheViewAndTheEditsSurviveASwitch) {
  service_->route("GET", kSettingsPath, FakeService::Response::json(200, settingsAnswer().dump()));
  service_->route("GET", kHistoryPath, FakeService::Response::json(200, historyAnswer(0).dump()));
  open();
  ASSERT_TRUE(loaded());
  // Turns alerts off in the working copy only. The answer said true, so settings() and
  // loadedEnabled() now differ and the checks below can tell them apart.
  state_->setSmcSetting("enabled", false);
  state_->setView(SmcDialogView::AllCoins);
  state_->setView(SmcDialogView::Settings);
  EXPECT_EQ(state_->settings()->values["enabled"], false);
  EXPECT_TRUE(state_->loadedEnabled()) << "the loaded flag follows the load, not the switch";
}

}  // namespace
