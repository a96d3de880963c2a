// Sign-up approval against the loopback service: what is read of the registration state, the
// three calls, the confirmation before a rejection, the busy flag and the order answers apply in.

#include "company/setup/signup_approval.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace company;

// Checks how the registration state is read, then drives a SignUpApprovalState against the
// loopback service. The fixture signs in, and open() routes the first answer, builds the state
// with callbacks that record messages and questions, and waits for the load. A test then routes
// the next call, acts, and pumps through settle() until the busy flag falls. The successful
// answers are whole registration states, so the list after a decision is the one the answer
// carried.
constexpr char kPath[] = "/company/registration";

json stateWith(json pending, bool approval = false) {
  return {{"requires_approval", approval}, {"pending", std::move(pending)}};
}

TEST(SignUpApprovalRead, PendingSignUpsAsTheyShow) {
  const auto state = readRegistrationState(json::parse(R"({
      "requires_approval": "true", "platform": true,
      "pending": [{"user_id": 7, "name": "a@x.io", "email": "a@x.io"},
                  {"user_id": 8.9, "email": "b@x.io"},
                  {"user_id": "9/approve", "name": "Cee"},
                  "not an object"]})"));
  ASSERT_TRUE(state);
  EXPECT_FALSE(state->requiresApproval) << "only true counts";
  EXPECT_TRUE(state->platform);
  // Four entries give three sign-ups: the plain text is skipped, while an object whose id cannot
  // be used is kept without one. The id 8.9 is truncated to 8.
  ASSERT_EQ(state->pending.size(), 3u);
  EXPECT_EQ(state->pending[0].userId, 7);
  EXPECT_EQ(pendingSignUpSubtitle(state->pending[0]), "") << "a name equal to the e-mail";
  EXPECT_EQ(state->pending[1].userId, 8);
  EXPECT_EQ(pendingSignUpSubtitle(state->pending[1]), "") << "no name";
  EXPECT_EQ(state->pending[2].userId, std::nullopt) << "a text never reaches the path";
  EXPECT_EQ(state->pending[2].email, "");
  EXPECT_EQ(pendingSignUpSubtitle(state->pending[2]), "Cee");
}

TEST(SignUpApprovalRead, AtMostFiveHundredPendingAreRead) {
  json pending = json::array();
  for (int i = 0; i < 600; ++i) pending.push_back({{"user_id", i}});
  EXPECT_EQ(readRegistrationState(stateWith(pending))->pending.size(), kPendingSignUpLimit);
  // An answer that is not an object gives no state at all, not an empty one.
  EXPECT_FALSE(readRegistrationState(json::array()));
}

class SignUpApprovalStateTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("tok-3", "owner@example.com");
  }
  // The state goes first, because its callbacks write to messages_ and asked_, which are declared
  // after it and would be destroyed before it.
  void TearDown() override {
    state_.reset();
    SessionServiceTest::TearDown();
  }
  // Fatal assertions work only in functions that return void, so the new state is left in state_
  // instead of being returned.
  void open(const json& first) {
    service_->route("GET", kPath, FakeService::Response::json(200, first.dump()));
    state_ = std::make_unique<SignUpApprovalState>(
        api_, texts::Language::English, [this](const std::string& t) { messages_.push_back(t); },
        [this](const std::string& email, std::function<void(bool)> answer) {
          asked_.push_back(email);
          answer(confirm_);
        });
    state_->load();
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->loading(); }, 10s));
  }
  // Returns at once when the state is not busy, so it has to follow an action that has already
  // raised the flag.
  void settle() {
    ASSERT_TRUE(support::pumpUntil([&] { return !state_->busy(); }, 10s));
  }
  std::vector<FakeService::Request> sent(const std::string& method) const {
    std::vector<FakeService::Request> out;
    for (auto& r : service_->requests())
      if (r.method == method) out.push_back(r);
    return out;
  }

  std::unique_ptr<SignUpApprovalState> state_;
  std::vector<std::string> messages_, asked_;
  bool confirm_ = false;
};

TEST_F(SignUpApprovalStateTest, ApprovingAsksNothingAndShowsTheAnswer) {
  open(stateWith(json::array({json{{"user_id", 12}, {"email", "new@x.io"}}})));
  service_->route("POST", "/company/registration/12/approve",
                  FakeService::Response::json(200, stateWith(json::array()).dump()));
  state_->review(state_->registration().pending.at(0), true);
  EXPECT_TRUE(state_->busy());
  state_->review(state_->registration().pending.at(0), true);  // a second tap
  settle();
  EXPECT_TRUE(asked_.empty());
  // The sign-up was still listed at the second tap, since the answer had not come yet. The busy
  // flag is what keeps that tap from sending another POST.
  ASSERT_EQ(sent("POST").size(), 1u);
  EXPECT_TRUE(sent("POST")[0].body.empty());
  EXPECT_FALSE(sent("POST")[0].header("Content-Type"));
  EXPECT_TRUE(state_->registration().pending.empty());
  EXPECT_EQ(messages_, std::vector<std::string>{"new@x.io approved. They can sign in now."});
}

TEST_F(SignUpApprovalStateTest, RejectingAsksFirstAndCancelSendsNothing) {
  open(stateWith(json::array({json{{"user_id", 5}}})));
  service_->route("POST", "/company/registration/5/reject",
                  FakeService::Response::json(200, stateWith(json::array()).dump()));
  // A copy, so the same sign-up can be reviewed twice without relying on the state's list.
  const auto signUp = state_->registration().pending.at(0);
  state_->review(signUp, false);
  // A cancelled rejection leaves no event to wait for, so the loop runs for a short while to let a
  // wrongly sent request show up.
  support::pumpFor(50ms);
  EXPECT_EQ(asked_, std::vector<std::string>{""}) << "no e-mail: nothing between the words";
  EXPECT_TRUE(sent("POST").empty());
  confirm_ = true;
  state_->review(signUp, false);
  settle();
  EXPECT_EQ(sent("POST").size(), 1u);
  // The e-mail is empty, so the text begins with the space that would follow it.
  EXPECT_EQ(messages_, std::vector<std::string>{" rejected."});
}

TEST_F(SignUpApprovalStateTest, TheSwitchFollowsOnlyTheAnswer) {
  open(stateWith(json::array()));
  service_->route("PUT", kPath,
                  FakeService::Response::json(200, stateWith(json::array(), true).dump()));
  state_->setRequiresApproval(true);
  EXPECT_FALSE(state_->registration().requiresApproval) << "nothing ahead of the server";
  settle();
  EXPECT_TRUE(state_->registration().requiresApproval);
  EXPECT_EQ(json::parse(sent("PUT").at(0).body), json({{"requires_approval", true}}));
  EXPECT_EQ(messages_, std::vector<std::string>{"Sign-up approval saved."});
  service_->route("PUT", kPath, FakeService::Response::apiError(500, "down"));
  state_->setRequiresApproval(false);
  settle();
  EXPECT_TRUE(state_->registration().requiresApproval) << "a failure keeps it where it was";
  // The failure is reported as well: one message for the save, one for the error.
  EXPECT_EQ(messages_.size(), 2u);
}

TEST_F(SignUpApprovalStateTest, ARefreshOlderThanADecisionNeverBringsTheSignUpBack) {
  open(stateWith(json::array({json{{"user_id", 4}, {"email", "d@x.io"}}})));
  auto slow =
      FakeService::Response::json(200, stateWith(json::array({json{{"user_id", 4}}})).dump());
  // Long enough for the approval, sent later, to be answered first. This late answer still lists
  // sign-up 4.
  slow.delay = 300ms;
  service_->route("GET", kPath, slow);
  state_->load();
  // Makes sure the refresh has reached the service before the approval is sent; otherwise the
  // order under test would be left to chance.
  ASSERT_TRUE(service_->waitForRequests(2));
  service_->route("POST", "/company/registration/4/approve",
                  FakeService::Response::json(200, stateWith(json::array()).dump()));
  state_->review(state_->registration().pending.at(0), true);
  settle();
  // Outlasts the 300 ms delay, so the old answer has had time to arrive and be ignored before the
  // list is checked.
  support::pumpFor(500ms);
  // The first load, the refresh and the approval.
  EXPECT_EQ(service_->requestCount(), 3u);
  EXPECT_TRUE(state_->registration().pending.empty());
}

TEST_F(SignUpApprovalStateTest, WithoutASessionNothingIsAsked) {
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  // Null callbacks are enough here, as nothing is shown or asked without a session.
  state_ = std::make_unique<SignUpApprovalState>(api_, texts::Language::English, nullptr, nullptr);
  state_->load();
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), 0u);
  // No request went out, so there is no answer to end the loading.
  EXPECT_TRUE(state_->loading());
}

}  // namespace
