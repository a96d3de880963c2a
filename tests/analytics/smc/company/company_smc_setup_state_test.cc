// The company SMC setup page's load and save against the loopback service: the working copy
// built from the read, a save that sends it and keeps it, a save answer without the platform's
// switch, failures (a 204 among them) that keep the document, and no request without a session.

#include "analytics/smc/company/company_smc_setup_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace smc;

constexpr char kPath[] = "/company/smc-setup";

// The document leaves audience_group_ids out, holds a sweep_lookback of 40 outside its range [3,
// 20] and names an event that does not exist, so one read exercises the null, out-of-range and
// unknown-text rules together.
json document() {
  return {{"platform_enabled", true},
          {"enabled", false},
          {"timeframe", "15m"},
          {"ema_timeframe", "1h"},
          {"ema_period", 200},
          {"swing_bars", 4},
          {"sweep_lookback", 40},
          {"min_stop_pct", 0.5},
          {"target_r", 2.0},
          {"require_sweep", true},
          {"require_zone", true},
          {"ema_filter", true},
          {"events", {"SETUP", "NOT_AN_EVENT"}},
          {"audience_all", false},
          {"telegram", false},
          {"telegram_ready", true},
          {"member_groups", {{{"id", 1}, {"name", "Gold"}}, {{"id", 2}, {"name", "Silver"}}}},
          {"choices",
           {{"timeframes", {"15m", "30m", "1h", "4h"}},
            {"ema_timeframes", {"15m", "30m", "1h", "4h"}},
            {"ranges", {{"sweep_lookback", {3, 20}}}}}}};
}

class CompanySmcSetupStateTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base SetUp leaves that function and not this one, so it is checked
    // before the session is used.
    if (HasFatalFailure()) return;
    signIn("tok-9", "owner@example.com", false, "Asia/Kuala_Lumpur");
  }
  // The state goes first because its notice callback writes into this fixture and its requests run
  // on what the base tears down.
  void TearDown() override {
    state_.reset();
    SessionServiceTest::TearDown();
  }
  // The load starts here, so a test sets its GET route and its session before calling this.
  void open() {
    state_ = std::make_unique<CompanySmcSetupState>(
        api_, texts::Language::English,
        [this](const std::string& text) { notices_.push_back(text); });
    state_->loadCompanySmcSetup();
  }
  // True for a document and for an error alike; a test that cares which one came checks payload()
  // or errorText() afterwards.
  bool loaded() {
    return support::pumpUntil([&] { return state_->payload() || state_->errorText(); }, 10s);
  }
  std::vector<FakeService::Request> puts() const {
    std::vector<FakeService::Request> out;
    for (auto& r : service_->requests())
      if (r.method == "PUT") out.push_back(r);
    return out;
  }
  // saving() has to be true as soon as the call returns. If the flag were set later, the wait
  // below would end before the save had begun.
  void saveAndWait() {
    state_->saveCompanySmcSetupFromScreen();
    EXPECT_TRUE(state_->saving());
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->saving(); }, 10s));
  }

  std::unique_ptr<CompanySmcSetupState> state_;
  std::vector<std::string> notices_;
};

TEST_F(CompanySmcSetupStateTest, TheReadBuildsTheWorkingCopy) {
  service_->route("GET", kPath, FakeService::Response::json(200, document().dump()));
  open();
  ASSERT_TRUE(loaded());
  const auto requests = service_->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].header("Authorization"), "Bearer tok-9");
  // Fourteen of the fifteen keys come from the document and audience_group_ids is added as null;
  // platform_enabled, telegram_ready, member_groups and choices stay out of the copy.
  EXPECT_EQ(state_->settings().size(), 15u);
  EXPECT_TRUE(state_->settings()["audience_group_ids"].is_null());
  EXPECT_EQ(state_->settings()["sweep_lookback"], 40) << "a value outside the range is kept";
  EXPECT_TRUE(state_->payload()->platformEnabled());
}

TEST_F(CompanySmcSetupStateTest, ASaveSendsTheCopyAndKeepsIt) {
  service_->route("GET", kPath, FakeService::Response::json(200, document().dump()));
  json stored = document();
  // Without this key the answer reads as switched off, which makes the replaced document visible
  // further down.
  stored.erase("platform_enabled");
  service_->route("PUT", kPath, FakeService::Response::json(200, stored.dump()));
  open();
  ASSERT_TRUE(loaded());
  state_->setEventOn("FILLED", true);
  state_->setGroupOn(2, true);
  // The trend timeframe is 1h at this point, and of the general list just 4h is longer than the
  // new timeframe, so ema_timeframe moves to 4h in the body.
  state_->setCompanySmcSetting("timeframe", "1h");
  saveAndWait();
  const auto sent = puts();
  ASSERT_EQ(sent.size(), 1u);
  // rfind with position 0 is a prefix test, so a charset after the media type is accepted.
  EXPECT_EQ(sent[0].header("Content-Type").value_or("").rfind("application/json", 0), 0u);
  const auto body = json::parse(sent[0].body);
  EXPECT_EQ(body.size(), 15u);
  EXPECT_EQ(body["events"], json({"SETUP", "FILLED"})) << "the unknown text dropped";
  EXPECT_EQ(body["audience_group_ids"], json({2}));
  EXPECT_EQ(body["ema_timeframe"], "4h");
  EXPECT_EQ(notices_, std::vector<std::string>{"SMC setup saved"});
  EXPECT_FALSE(state_->payload()->platformEnabled()) << "the answer replaces the document";
  // The stored answer still says 15m, so 1h can come from nowhere but the edited copy.
  EXPECT_EQ(state_->settings()["timeframe"], "1h") << "the copy is not rebuilt from the answer";
}

TEST_F(CompanySmcSetupStateTest, AFailedSaveKeepsTheDocumentAndTheCopy) {
  // The 204 and the list both carry a success status; they fail because neither holds a document
  // object.
  const std::pair<std::string, FakeService::Response> failures[] = {
      {"a 204 without a body", FakeService::Response::json(204, "")},
      {"a refusal", FakeService::Response::apiError(400, "bad")},
      {"a list", FakeService::Response::json(200, "[]")},
  };
  service_->route("GET", kPath, FakeService::Response::json(200, document().dump()));
  open();
  ASSERT_TRUE(loaded());
  // Edited once before the loop: the value has to survive all three failed saves in a row.
  state_->setCompanySmcSetting("swing_bars", 6.0);
  for (const auto& [name, response] : failures) {
    SCOPED_TRACE(name);
    notices_.clear();
    service_->route("PUT", kPath, response);
    saveAndWait();
    EXPECT_EQ(notices_.size(), 1u);
    EXPECT_NE(notices_.front(), "SMC setup saved");
    EXPECT_TRUE(state_->payload()->platformEnabled());
    EXPECT_EQ(state_->settings()["swing_bars"], 6.0);
  }
}

TEST_F(CompanySmcSetupStateTest, AFailedReadShowsItsText) {
  service_->route("GET", kPath, FakeService::Response::apiError(503, "down"));
  open();
  ASSERT_TRUE(loaded());
  EXPECT_TRUE(state_->errorText());
  EXPECT_FALSE(state_->payload());
  state_->saveCompanySmcSetupFromScreen();
  EXPECT_FALSE(state_->saving()) << "nothing to save before a document is in";
}

TEST_F(CompanySmcSetupStateTest, WithoutASessionNothingIsAsked) {
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  open();
  // There is no event to wait for when nothing should happen, so the loop runs for a fixed time in
  // which a wrongly sent request could show up.
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), 0u);
  EXPECT_FALSE(state_->payload());
  EXPECT_FALSE(state_->errorText());
}

TEST_F(CompanySmcSetupStateTest, AnAnswerAfterClosingChangesNothing) {
  auto slow = FakeService::Response::json(200, document().dump());
  // The delay leaves time to destroy the state while its request is open. Pumping for 400ms
  // afterwards goes past the 200ms, so the late answer arrives with no state left to receive it.
  slow.delay = 200ms;
  service_->route("GET", kPath, slow);
  open();
  ASSERT_TRUE(service_->waitForRequests(1));
  state_.reset();
  support::pumpFor(400ms);
  EXPECT_EQ(service_->requestCount(), 1u);
}

}  // namespace
