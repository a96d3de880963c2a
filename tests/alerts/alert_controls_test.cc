// The workspace's alert switches against the loopback service: what a load shows, what Save
// sends after a load and after a failed one, and what never goes out.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "alerts/admin/alert_controls.h"
#include "support/main_loop.h"
#include "support/session_service_test.h"

namespace {

using support::FakeService;
using namespace std::chrono_literals;

// Signs in an administrator and gives the service a PUT answer; each test then adds its own GET
// answer before open(), because opening the state starts the load. The two hooks write into
// failures_ and saved_, which is how the tests see the end of a request.
class AlertControlsTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    // A fatal failure in the base class only returns from its own SetUp, so it has to be checked
    // before service_ is used.
    if (HasFatalFailure()) return;
    signIn("token-a", "a@example.test", /*admin=*/true);
    // The default answer lets a save succeed. A test that needs a failing save registers the same
    // method and path again.
    service_->route("PUT", alerts::kTenantNotificationsPath,
                    FakeService::Response::json(200, "{}"));
  }

  // Returns a state whose load has already ended, whether it succeeded, failed or never went out.
  // The hooks capture the fixture, so the state must not outlive it; the tests keep it in a local
  // variable.
  std::unique_ptr<alerts::AlertControlsState> open() {
    auto state = std::make_unique<alerts::AlertControlsState>(
        api_, alerts::AlertControlsState::Hooks{
                  .failed = [this](const platform::Failure& f) { failures_.push_back(f.status); },
                  .saved = [this] { ++saved_; }});
    // A fatal assertion is not possible in a function that returns a value, hence the non-fatal
    // one.
    EXPECT_TRUE(support::pumpUntil([&] { return !state->loading(); }));
    return state;
  }
  // Collects the bodies of the PUT requests in the order of arrival, leaving out the loads. A body
  // that is not JSON throws and so fails the test.
  std::vector<nlohmann::json> puts() const {
    std::vector<nlohmann::json> bodies;
    for (const auto& request : service_->requests())
      if (request.method == "PUT") bodies.push_back(nlohmann::json::parse(request.body));
    return bodies;
  }

  // The HTTP status of each reported failure, in order, for loads and saves alike.
  std::vector<int> failures_;
  int saved_ = 0;
};

TEST_F(AlertControlsTest, OnlyTrueCountsAndSaveSendsTheElevenKeys) {
  service_->route("GET", alerts::kTenantNotificationsPath,
                  FakeService::Response::json(
                      200, R"({"alert_sound_enabled":true,"macd_exit_alerts_enabled":"yes",)"
                           R"("price_oi_extreme_alerts_enabled":null,"unknown_key":true})"));
  auto state = open();
  // Only a JSON true switches a key on: the text "yes", null and an absent key all read as off.
  for (const auto& entry : alerts::kTenantNotificationKeys)
    EXPECT_EQ(state->value(entry.key), entry.key == "alert_sound_enabled") << entry.key;
  ASSERT_EQ(service_->requests().front().header("Authorization"), "Bearer token-a");

  state->set("macd_divergence_alerts_enabled", true);
  state->save();
  // Ignored while the first save is running, so a double press costs one request.
  state->save();  // a second press while the first runs
  ASSERT_TRUE(support::pumpUntil([&] { return saved_ == 1; }));
  // The wait above ends with the first save. This extra time lets a wrongly sent second request
  // arrive before the count is taken.
  support::pumpFor(50ms);
  ASSERT_EQ(puts().size(), 1u);
  const auto body = puts().front();
  // The size together with the lookup of each known key shows that nothing else is sent, so the
  // unknown key from the load is not echoed back.
  ASSERT_EQ(body.size(), 11u);
  // Two keys are true, the one loaded and the one toggled; the rest go out as explicit false.
  for (const auto& entry : alerts::kTenantNotificationKeys)
    EXPECT_EQ(body.at(std::string(entry.key)),
              entry.key == "alert_sound_enabled" || entry.key == "macd_divergence_alerts_enabled")
        << entry.key;
  EXPECT_TRUE(failures_.empty());
}

// After a failed load the server's values are unknown. A full body would then switch off whatever
// is on there, so only the touched key may be sent.
TEST_F(AlertControlsTest, AfterAFailedLoadSaveSendsOnlyWhatWasToggled) {
  service_->route("GET", alerts::kTenantNotificationsPath,
                  FakeService::Response::apiError(403, "tenant_access_denied"));
  auto state = open();
  EXPECT_EQ(failures_, std::vector<int>{403});
  EXPECT_FALSE(state->value("alert_sound_enabled"));
  state->set("alert_sound_enabled", true);
  state->save();
  ASSERT_TRUE(support::pumpUntil([&] { return saved_ == 1; }));
  EXPECT_EQ(puts(), (std::vector{nlohmann::json{{"alert_sound_enabled", true}}}));
}

TEST_F(AlertControlsTest, AFailedSaveKeepsTheChangesForAnotherTry) {
  service_->route("GET", alerts::kTenantNotificationsPath, FakeService::Response::json(200, "{}"));
  service_->route("PUT", alerts::kTenantNotificationsPath, FakeService::Response::json(500, "{}"));
  auto state = open();
  state->set("macd_exit_alerts_enabled", true);
  state->save();
  // Waits for the end of saving and not for saved_, since a failed save does not call that hook.
  ASSERT_TRUE(support::pumpUntil([&] { return !state->saving(); }));
  EXPECT_EQ(failures_, std::vector<int>{500});
  // The toggled value survives the failure, so pressing Save again can send it.
  EXPECT_TRUE(state->value("macd_exit_alerts_enabled"));
  EXPECT_EQ(saved_, 0);
}

TEST_F(AlertControlsTest, NothingGoesOutSignedOutOrWithoutSave) {
  service_->route("GET", alerts::kTenantNotificationsPath,
                  FakeService::Response::json(200, R"({"alert_sound_enabled":true})"));
  {
    // The inner scope destroys the state with a change still pending, which must not send it.
    auto state = open();
    state->set("alert_sound_enabled", false);
  }  // left without Save
  // The token goes only after the first load, so the second open() runs signed out.
  session_.update([](core::SessionState::Fields& f) { f.token.reset(); });
  auto state = open();
  EXPECT_FALSE(state->value("alert_sound_enabled"));
  state->save();
  support::pumpFor(50ms);
  // The single request is the GET of the first open(). The signed-out load and save add none, and
  // neither is reported as a failure.
  EXPECT_EQ(service_->requests().size(), 1u);
  EXPECT_TRUE(puts().empty());
  EXPECT_TRUE(failures_.empty());
}

}  // namespace
