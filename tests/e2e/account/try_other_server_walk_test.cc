// "Try other server" on a sign-in page that reached no server: the member sees the probes run
// and then what they found, the region taken by its name or that none answered.

#include "e2e/walk.h"

namespace e2e {
namespace {

class TryOtherServerWalk : public Walk {
 protected:
  // Starts against a server that is down and presses "Try other server" once `health` is its
  // answer.
  bool pressTryOtherServer(FakeService::Response health) {
    service_->route("GET", "/health", FakeService::Response::json(503, R"({"status":"down"})"));
    if (!start()) return false;
    seePage("try_other_server_offer.png", ATSPI_ROLE_LABEL,
            "The current server is responding slowly or is unavailable.");
    auto retry = user().find(ATSPI_ROLE_PUSH_BUTTON, "Try other server");
    EXPECT_TRUE(retry) << user().describeShowing();
    if (!retry) return false;
    service_->route("GET", "/health", std::move(health));
    return user().click(retry);
  }

  // Presses it with the other servers answering `health` after a while: the probes show
  // running, then `outcome` shows and the progress goes.
  bool tryAndSee(int healthStatus, const char* healthBody, const std::string& outcome,
                 const std::string& picture) {
    auto health = FakeService::Response::json(healthStatus, healthBody);
    health.delay = 1500ms;
    if (!pressTryOtherServer(health)) return false;
    EXPECT_TRUE(user().waitFor(ATSPI_ROLE_LABEL, "Checking the other servers…", 2s))
        << "no sign that the probes run; showing:\n"
        << user().describeShowing();
    auto retry = user().find(ATSPI_ROLE_PUSH_BUTTON, "Try other server");
    EXPECT_TRUE(retry && !retry.has(ATSPI_STATE_SENSITIVE)) << "pressable again while it runs";
    EXPECT_TRUE(user().screenshot(screenshotPath("try_other_server_probing.png")));
    EXPECT_TRUE(user().waitForContaining(ATSPI_ROLE_LABEL, outcome, 8s))
        << user().describeShowing();
    EXPECT_TRUE(user().waitGone(ATSPI_ROLE_LABEL, "Checking the other servers…"))
        << user().describeShowing();
    EXPECT_TRUE(user().screenshot(screenshotPath(picture)));
    return !HasFailure();
  }
};

TEST_F(TryOtherServerWalk, ShowsTheProbesThenTheRegionTaken) {
  tryAndSee(200, R"({"status":"ok"})", "Now using Test.", "try_other_server_found.png");
}

TEST_F(TryOtherServerWalk, SaysWhenNoServerAnswered) {
  if (!tryAndSee(503, R"({"status":"down"})", "No other server answered.",
                 "try_other_server_none.png"))
    return;
  auto retry = user().find(ATSPI_ROLE_PUSH_BUTTON, "Try other server");
  EXPECT_TRUE(retry && retry.has(ATSPI_STATE_SENSITIVE)) << "no way to try again";
}

}  // namespace
}  // namespace e2e
