// The Market Collapse setting against the loopback service on a manual clock: what each value
// means, the pause and its end without a request, the optimistic write and its rollback.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "alerts/notices/market_collapse_setting.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"

namespace {

using nlohmann::json;
using support::FakeService;
using namespace std::chrono_literals;

constexpr char kPath[] = "/users/me/ui-preferences/alerts.market_collapse";
// 2027-01-03 09:58:00 UTC; the tests run in UTC.
const auto k0958 = std::chrono::system_clock::time_point(std::chrono::seconds(1'798'970'280));

class MarketCollapseSettingTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    signIn("token-a", "a@example.test");
    setting_.bind(api_);
    // Observed after bind, so `notified_` starts with the changes that follow the setup.
    changes_ = setting_.observe([this] { ++notified_; });
  }
  size_t writes() const {
    size_t count = 0;
    for (const auto& request : service_->requests()) count += request.method == "PUT";
    return count;
  }
  // Writes and waits for the outcome; true when it was stored.
  bool writeAndWait(const std::function<void(alerts::MarketCollapseAlertSetting::Done)>& change) {
    // `change` receives the completion callback and passes it to the setting. If no outcome
    // arrives, the test is marked as failed and the result is false, the same as for a refused
    // write.
    std::optional<bool> stored;
    change([&](platform::Result<void> result) { stored = result.has_value(); });
    EXPECT_TRUE(support::pumpUntil([&] { return stored.has_value(); }));
    return stored.value_or(false);
  }

  // Declared before `setting_`, whose initializer reads it. The subscription is declared last and
  // so is released before the setting and the counter it refers to.
  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>(k0958);
  alerts::MarketCollapseAlertSetting setting_{clock_};
  int notified_ = 0;
  common::Subscription changes_;
};

// Off implies silenced, but a pause silences without being off, so the two are checked apart.
struct ValueCase {
  const char* value;
  bool off;
  bool silenced;
};

class MarketCollapseValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(MarketCollapseValueTest, ReadsAsOnOffOrPaused) {
  auto clock = std::make_shared<support::ManualClock>(k0958);
  alerts::MarketCollapseAlertSetting setting(clock);
  // The clock stands at 1798970280000. A pause until 1798970340000 is 60 s ahead and silences; one
  // that ends exactly now is already over. A fractional or quoted time is not taken as a pause,
  // and the string "off" does not turn the alert off: all of these read as on.
  setting.apply(json::parse(GetParam().value));
  EXPECT_EQ(setting.isOff(), GetParam().off);
  EXPECT_EQ(setting.isSilenced(), GetParam().silenced);
}

// The clock stands at 1798970280000 ms.
INSTANTIATE_TEST_SUITE_P(
    Values, MarketCollapseValueTest,
    testing::Values(ValueCase{"null", false, false}, ValueCase{"true", false, false},
                    ValueCase{"false", true, true},
                    ValueCase{R"({"paused_until":1798970340000})", false, true},
                    ValueCase{R"({"paused_until":1798970280000})", false, false},
                    ValueCase{R"({"paused_until":1798970340000.5})", false, false},
                    ValueCase{R"({"paused_until":"1798970340000"})", false, false},
                    ValueCase{R"("off")", false, false}));

TEST_F(MarketCollapseSettingTest, APauseEndsOnItsOwnWithoutARequest) {
  service_->route("PUT", kPath, FakeService::Response::json(200, "{}"));
  ASSERT_TRUE(writeAndWait([&](auto done) { setting_.pause(10, std::move(done)); }));
  ASSERT_TRUE(setting_.pausedUntil());
  // Ten minutes from 09:58 is 10:08. In the body below that is 1798970280000 + 600000 =
  // 1798970880000.
  EXPECT_EQ(alerts::formatPauseUntil(*setting_.pausedUntil()), "10:08");
  EXPECT_TRUE(setting_.isSilenced());
  const auto written = json::parse(service_->requests().back().body);
  EXPECT_EQ(written, json({{"value", {{"paused_until", 1'798'970'880'000}}}}));
  // Taken after the write, so the difference covers just the end of the pause: advancing by
  // exactly ten minutes reaches it and notifies once, with the PUT still the one request made.
  const int before = notified_;
  clock_->advance(10min);
  EXPECT_EQ(notified_, before + 1);
  EXPECT_FALSE(setting_.isSilenced());
  EXPECT_EQ(service_->requests().size(), 1u);
}

TEST_F(MarketCollapseSettingTest, AFailedWriteTakesItsValueBack) {
  service_->route("PUT", kPath, FakeService::Response::apiError(400, "invalid_timezone"));
  setting_.apply(true);
  // Drops what apply() may have notified, so the two changes counted below belong to the write
  // alone.
  notified_ = 0;
  EXPECT_FALSE(writeAndWait([&](auto done) { setting_.turnOff(std::move(done)); }));
  EXPECT_EQ(setting_.value(), json(true));
  EXPECT_EQ(notified_, 2);  // off at once, then on again
}

TEST_F(MarketCollapseSettingTest, AFailedWriteLeavesALaterChangeStanding) {
  std::atomic<int> answered = 0;
  service_->route("PUT", kPath, [&](const FakeService::Request&) {
    // The first write fails after the second one is stored.
    if (answered++ == 0) {
      auto refused = FakeService::Response::apiError(500, "request_timeout");
      refused.delay = 300ms;
      return refused;
    }
    return FakeService::Response::json(200, "{}");
  });
  std::optional<bool> first;
  // Left in flight on purpose: its 500 is held back for 300 ms, and the pause is changed and
  // stored in the meantime. Taking back the value from before turnOff at that point would wipe out
  // the pause.
  setting_.turnOff([&](platform::Result<void> r) { first = r.has_value(); });
  ASSERT_TRUE(writeAndWait([&](auto done) { setting_.pause(5, std::move(done)); }));
  ASSERT_TRUE(support::pumpUntil([&] { return first.has_value(); }));
  EXPECT_FALSE(*first);
  EXPECT_TRUE(setting_.pausedUntil());
}

TEST_F(MarketCollapseSettingTest, ALoadAnsweredAfterAChangeIsDropped) {
  // The load is sent first but answers false after 200 ms, when turnOn has already been stored.
  service_->route("GET", kPath, [](const FakeService::Request&) {
    auto answer = FakeService::Response::json(200, R"({"value":false})");
    answer.delay = 200ms;
    return answer;
  });
  service_->route("PUT", kPath, FakeService::Response::json(200, "{}"));
  std::optional<bool> loaded;
  setting_.load([&](platform::Result<void> r) { loaded = r.has_value(); });
  ASSERT_TRUE(writeAndWait([&](auto done) { setting_.turnOn(std::move(done)); }));
  // The load still completes although its value is dropped, so a caller waiting for it is not left
  // hanging.
  ASSERT_TRUE(support::pumpUntil([&] { return loaded.has_value(); }));
  EXPECT_EQ(setting_.value(), json(true));

  // With no change made in between, the same answer is now applied. This shows that the first was
  // dropped for its timing and not for its content.
  std::optional<bool> again;
  setting_.load([&](platform::Result<void> r) { again = r.has_value(); });
  ASSERT_TRUE(support::pumpUntil([&] { return again.has_value(); }));
  EXPECT_TRUE(setting_.isOff());
}

TEST_F(MarketCollapseSettingTest, SignedOutNothingIsSentOrChanged) {
  signIn("", "");
  setting_.turnOff();
  setting_.load();
  // Time for a stray request to reach the service before the log is checked.
  support::pumpFor(50ms);
  EXPECT_TRUE(service_->requests().empty());
  // The optimistic step is left out as well: with no session the value does not even change for a
  // moment that a rollback would have to undo.
  EXPECT_FALSE(setting_.isOff());
  EXPECT_EQ(writes(), 0u);
}

}  // namespace
