// The SMC "All coins" view's load against the loopback service: the window's request, the busy
// and failed states, the side kept across windows, and only the newest window's answer applied.

#include "analytics/smc/all_coins/smc_setups_state.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "analytics/smc/all_coins/smc_setup_rows.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using support::FakeService;
using namespace smc;

constexpr char kPath[] = "/dashboard/smc/setups";

// The tests pass the requested window as the symbol, so the first row tells which request an
// applied answer belongs to.
std::string answerOf(const std::string& symbol, int rows = 1) {
  json data = json::array();
  for (int i = 0; i < rows; ++i) data.push_back({{"symbol", symbol}, {"direction", "LONG"}});
  return json{{"data", data}, {"scope", "company"}, {"timeframe", "30m"}}.dump();
}

class SmcSetupsStateTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so without this check
    // the sign-in would run on a half-built fixture.
    if (HasFatalFailure()) return;
    signIn("tok-1", "ann@example.com", false, "");
    state_ = std::make_unique<SmcSetupsState>(api_);
  }
  void TearDown() override {
    // The state was built on the base fixture's api_, so it has to go before the base tears down.
    state_.reset();
    SessionServiceTest::TearDown();
  }
  // Runs the main loop until the load has an outcome of either kind, for at most ten seconds.
  // After a change of window this works because the old rows and the old failure are cleared
  // first. Otherwise it would be true at once.
  bool settled() {
    return support::pumpUntil([&] { return state_->rows() || state_->loadFailed(); }, 10s);
  }
  std::unique_ptr<SmcSetupsState> state_;
};

TEST_F(SmcSetupsStateTest, LoadsTheWindowAndKeepsTheSide) {
  service_->route("GET", kPath, FakeService::Responder([](const FakeService::Request& r) {
                    return FakeService::Response::json(200, answerOf(r.query.at("window_days")));
                  }));
  state_->loadAllCoinsSetups();
  // The loop has not been run since the load began, so no answer can have been applied yet.
  EXPECT_FALSE(state_->rows()) << "busy while loading";
  ASSERT_TRUE(settled());
  // Seven days is the window used when none has been chosen.
  EXPECT_EQ(service_->requests().at(0).rawQuery, "window_days=7") << "no time zone, none sent";
  EXPECT_EQ(state_->rows()->at(0).symbol, "7");
  EXPECT_TRUE(state_->companyScope());
  EXPECT_EQ(state_->ruleTimeframe(), "30m");
  state_->setSide("BEARISH");
  EXPECT_EQ(service_->requestCount(), 1u) << "a side needs no request";
  state_->setWindowDays(30);
  ASSERT_TRUE(settled());
  EXPECT_EQ(state_->rows()->at(0).symbol, "30");
  EXPECT_EQ(state_->side(), "BEARISH");
  state_->setWindowDays(365);
  EXPECT_EQ(state_->windowDays(), 30) << "only the offered windows";
}

TEST_F(SmcSetupsStateTest, OnlyTheNewestWindowsAnswerIsApplied) {
  service_->route("GET", kPath, FakeService::Responder([](const FakeService::Request& r) {
                    auto response =
                        FakeService::Response::json(200, answerOf(r.query.at("window_days")));
                    // The first window's answer is held back so that it arrives after that of the
                    // second window.
                    if (r.query.at("window_days") == "7") response.delay = 300ms;
                    return response;
                  }));
  state_->loadAllCoinsSetups();
  // Makes sure that the first request is really under way before the window changes.
  ASSERT_TRUE(service_->waitForRequests(1));
  state_->setWindowDays(1);
  ASSERT_TRUE(settled());
  EXPECT_EQ(state_->rows()->at(0).symbol, "1");
  // Outlasts the 300 ms delay, so the late answer has time to arrive and would replace the rows if
  // it were applied.
  support::pumpFor(500ms);
  EXPECT_EQ(state_->rows()->at(0).symbol, "1") << "the older window's answer came too late";
}

TEST_F(SmcSetupsStateTest, AFailureShowsUnderTheWindowsAndAnotherWindowTriesAgain) {
  service_->route("GET", kPath, FakeService::Response::apiError(500, "boom"));
  state_->loadAllCoinsSetups();
  ASSERT_TRUE(settled());
  EXPECT_TRUE(state_->loadFailed());
  // Sends 600 rows to show that the state keeps no more than kSmcSetupRowsKept of them.
  service_->route("GET", kPath, FakeService::Response::json(200, answerOf("BTCUSDT", 600)));
  state_->setWindowDays(1);
  // The failure has to be cleared as soon as the new load starts, not when its answer arrives.
  EXPECT_FALSE(state_->loadFailed());
  ASSERT_TRUE(settled());
  EXPECT_FALSE(state_->loadFailed());
  EXPECT_EQ(state_->rows()->size(), kSmcSetupRowsKept);
}

TEST_F(SmcSetupsStateTest, AnswersAfterTheViewIsGoneAreDropped) {
  auto slow = FakeService::Response::json(200, answerOf("BTCUSDT"));
  slow.delay = 200ms;
  service_->route("GET", kPath, slow);
  int changes = 0;
  auto watch = state_->observe([&] { ++changes; });
  state_->loadAllCoinsSetups();
  ASSERT_TRUE(service_->waitForRequests(1));
  // Counted after the request has gone out, so changes made by starting the load are not mistaken
  // for a late one.
  const int before = changes;
  watch = {};
  state_.reset();
  // The answer comes after 200 ms, when the state is already destroyed, so its handler must not
  // touch the state.
  support::pumpFor(400ms);
  EXPECT_EQ(changes, before);
}

TEST_F(SmcSetupsStateTest, WithoutASessionNothingIsAsked) {
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  state_->loadAllCoinsSetups();
  // Gives a wrongly sent request time to reach the service before the count is read.
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), 0u);
}

}  // namespace
