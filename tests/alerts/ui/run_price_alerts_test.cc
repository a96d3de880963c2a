// The run's one price-alert monitor as the root drives it, against the loopback service and
// exchange: a sign-in loads the member's list and polls the prices, a sign-out stops both, and
// the monitor is made once, when its connections exist, then kept.

#include "alerts/ui/plug_alerts.h"

#include <gtest/gtest.h>

#include "support/alert_service_test.h"
#include "support/main_loop.h"

namespace {

using support::FakeService;
using namespace std::chrono_literals;

constexpr const char* kListPath = "/users/me/price-alerts";

// run_ gets two callbacks, one that supplies the connections and one that is told of a new
// monitor. The tests never start the monitor themselves: they change session_, then pass
// sessionKey() to the follower as the root would.
class RunPriceAlertsTest : public support::AlertServiceTest {
 protected:
  void SetUp() override {
    AlertServiceTest::SetUp();
    if (HasFatalFailure()) return;
    service_->route(
        "GET", kListPath,
        FakeService::Response::json(
            200, R"({"alerts":[{"id":1,"symbol":"BTC","direction":"UP","target_price":"500",)"
                 R"("frequency":"ONCE","enabled":true,"armed":true}]})"));
    run_ = std::make_shared<alerts::ui::RunPriceAlerts>(
        [this]() -> std::optional<alerts::PriceAlertConnections> {
          // Counted before the check below, so a refused request for connections counts too.
          ++connects_;
          if (!connectable_) return std::nullopt;
          return connections();
        },
        [this](alerts::PriceAlertMonitor&) { ++prepared_; });
    // The last callback runs the work it is given at once, not on a later turn of the loop. That
    // is why the tests can read run_->monitor() straight after follow().
    follower_ = std::make_unique<core::RootSessionFollower>(
        alerts::ui::alertMonitorControl(run_), [] {}, [](std::function<void()> work) { work(); });
  }

  // What the root hands the follower: the session's key, never its token.
  std::optional<std::string> sessionKey() const {
    // No token gives an empty key, which is how the follower learns of a sign-out.
    if (!session_.hasToken()) return std::nullopt;
    return api_.sessionKey();
  }
  size_t listRequests() const { return requestsTo(kListPath); }
  // Both timers' periods pass and whatever they asked for is answered.
  void minutePasses() {
    // The clock moves one check period at a time with a pump after each, so what a timer asks for
    // can be sent and answered before the next one is due. One big jump would not leave that room.
    // The final pump lets late answers arrive before the counts are read.
    for (int i = 0; i < 21; ++i) {
      clock_->advance(alerts::kPriceAlertCheckPeriod);
      support::pumpFor(20ms);
    }
    support::pumpFor(150ms);
  }

  // Declared before follower_, so it is destroyed after it: the follower's control goes while this
  // fixture still holds its share of the monitor's owner.
  std::shared_ptr<alerts::ui::RunPriceAlerts> run_;
  std::unique_ptr<core::RootSessionFollower> follower_;
  bool connectable_ = true;
  int connects_ = 0;
  int prepared_ = 0;
};

TEST_F(RunPriceAlertsTest, ASignInLoadsTheListAndPollsPricesUntilTheSignOut) {
  signIn("token-a", "a@example.test");
  follower_->follow(sessionKey());
  auto* monitor = run_->monitor();
  ASSERT_NE(monitor, nullptr);
  ASSERT_TRUE(support::pumpUntil([&] { return monitor->alerts().size() == 1; }))
      << "the list is asked for at the loopback service";
  // Checked before the clock moves, so this one request can come from the sign-in alone and not
  // from the reload timer.
  EXPECT_EQ(listRequests(), 1u);
  clock_->advance(alerts::kPriceAlertCheckPeriod);
  ASSERT_TRUE(support::pumpUntil([&] { return monitor->lastPriceOf("BTC") == 100.0; }))
      << "the prices are asked for at the loopback exchange";
  EXPECT_GE(priceRequests(), 1u);
  minutePasses();
  EXPECT_GE(listRequests(), 2u) << "reloaded every minute";

  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  follower_->follow(sessionKey());
  EXPECT_FALSE(monitor->sessionKey());
  EXPECT_TRUE(monitor->alerts().empty());
  // Both counts are taken after the sign-out and compared after a further round of timer periods.
  // A timer that was still running would raise one of them.
  const auto lists = listRequests();
  const auto prices = priceRequests();
  minutePasses();
  EXPECT_EQ(listRequests(), lists) << "no list after the sign-out";
  EXPECT_EQ(priceRequests(), prices) << "no prices after the sign-out";

  signIn("token-b", "b@example.test");
  follower_->follow(sessionKey());
  EXPECT_EQ(run_->monitor(), monitor) << "the next session has the same monitor";
  // One more than the count at sign-out: the new session loads the list again, although the
  // monitor object is the old one.
  EXPECT_TRUE(support::pumpUntil([&] { return listRequests() == lists + 1; }));
}

TEST_F(RunPriceAlertsTest, TheMonitorFollowsTheSessionNotItsToken) {
  signIn("token-a", "a@example.test");
  follower_->follow(sessionKey());
  auto* monitor = run_->monitor();
  ASSERT_NE(monitor, nullptr);
  ASSERT_TRUE(support::pumpUntil([&] { return listRequests() == 1; }));
  EXPECT_NE(monitor->sessionKey(), std::optional<std::string>("token-a"))
      << "the monitor never holds the token";

  // A refreshed token within the session: nothing restarts.
  session_.update([](core::SessionState::Fields& f) { f.token = "token-a2"; });
  // The new token leaves the session key as it was, so the follower sees no change. The pump gives
  // an unwanted second load time to reach the service before the count is checked.
  follower_->follow(sessionKey());
  support::pumpFor(150ms);
  EXPECT_EQ(listRequests(), 1u);

  // A workspace switch, even one that kept the token text, is a new session: a new load.
  session_.beginWorkspaceChange();
  follower_->follow(sessionKey());
  EXPECT_TRUE(support::pumpUntil([&] { return listRequests() == 2; }));
}

TEST_F(RunPriceAlertsTest, MadeOnceItsConnectionsExistAndKeptForTheRun) {
  // With no connections to be had, the sign-in is followed but no monitor is made and the prepare
  // callback does not run.
  connectable_ = false;
  signIn("token-a", "a@example.test");
  follower_->follow(sessionKey());
  EXPECT_EQ(run_->monitor(), nullptr);
  EXPECT_EQ(prepared_, 0);

  connectable_ = true;
  // The key is the same as in the first follow(). An unchanged key must therefore not end the work
  // early while the monitor is still to be made.
  follower_->follow(sessionKey());  // the root's next build starts it
  auto* monitor = run_->monitor();
  ASSERT_NE(monitor, nullptr);
  EXPECT_EQ(monitor->sessionKey(), sessionKey());
  // Taken once the monitor exists, so the comparison below is about later requests and does not
  // depend on how many came before.
  const auto connects = connects_;
  follower_->follow(sessionKey());
  EXPECT_EQ(run_->monitor(), monitor);
  EXPECT_EQ(connects_, connects) << "asked for its connections no more";
  EXPECT_EQ(prepared_, 1);
  EXPECT_TRUE(support::pumpUntil([&] { return listRequests() == 1; }));
}

TEST_F(RunPriceAlertsTest, TheDivergenceMonitorFollowsTheSessionWithThePriceMonitor) {
  service_->route(
      "GET", "/users/me/rsi-divergence-alerts",
      FakeService::Response::json(
          200, R"({"alerts":[{"id":5,"symbol":"BTC","timeframe":"4h","enabled":true}]})"));
  auto rsi = std::make_shared<alerts::ui::RunRsiDivergenceAlerts>(
      [this]() -> std::optional<alerts::RsiDivergenceConnections> {
        return alerts::RsiDivergenceConnections{clock_, api_, {}};
      });
  // This test has a follower of its own that drives both monitors through one control. The
  // fixture's follower_ is told of no session here, so it does not act on run_ as well.
  core::RootSessionFollower follower(
      alerts::ui::alertMonitorControl(run_, rsi), [] {},
      [](std::function<void()> work) { work(); });
  signIn("token-a", "a@example.test");
  follower.follow(sessionKey());
  auto* monitor = rsi->monitor();
  ASSERT_NE(monitor, nullptr);
  // Both monitors must hold the same key after a single follow(), or one of them would be working
  // for another session.
  EXPECT_EQ(monitor->sessionKey(), run_->monitor()->sessionKey());
  ASSERT_TRUE(support::pumpUntil([&] { return monitor->alerts().size() == 1; }));

  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  follower.follow(sessionKey());
  EXPECT_FALSE(monitor->sessionKey());
  EXPECT_TRUE(monitor->alerts().empty());
}

}  // namespace
