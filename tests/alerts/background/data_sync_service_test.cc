// The data-sync service on a test host with a manual clock: the visibility handshake, which
// cycles run and which checks they hold, and when the service stops itself.

#include "alerts/background/data_sync_service.h"

#include <gtest/gtest.h>

#include <thread>

#include "data_sync_test.h"
#include "platform/run_later.h"
#include "support/test_service_host.h"
#include "support/worker_service_host.h"

namespace {

using data_sync_test::FakeService;
using nlohmann::json;
using namespace std::chrono_literals;
namespace bg = alerts::background;

constexpr const char* kAnnouncements = "/dashboard/common-announcements";
constexpr const char* kPriceAlerts = "/users/me/price-alerts";
constexpr const char* kRsiAlerts = "/users/me/rsi-divergence-alerts";

class DataSyncServiceTest : public data_sync_test::DataSyncTest {
 protected:
  void SetUp() override {
    DataSyncTest::SetUp();
    if (HasFatalFailure()) return;
    // An enabled alert, so the price check asks for its coin.
    priceAlerts(R"([{"id":1,"symbol":"BTC","enabled":true,"target_price":1e9,"direction":"UP"}])");
    // The price of 1 lies far below the UP target of 1e9, so the price check has a coin to ask for
    // without its target being reached.
    exchange_->rest().route("GET", "/fapi/v1/ticker/price",
                            FakeService::Response::json(200, R"({"symbol":"BTCUSDT","price":1})"));
  }
  // Starts the service; the screens answer each ask with `foreground` when given.
  void start(std::optional<json> foreground) {
    // The reply is posted through runLater, in a later turn of the loop, so it does not reach the
    // service while its own send is still on the stack. With no `foreground` the asks stay
    // unanswered.
    if (foreground)
      host_.answer = [this, foreground](const support::TestServiceHost::Message& m) {
        if (m.name == "askVisibility")
          platform::runLater([this, foreground] {
            host_.post("appVisibility", json{{"foreground", *foreground}});
          });
      };
    service_under_test_ =
        std::make_unique<bg::DataSyncNotificationService>(host_, connections(), [] { return 0.5; });
    // The callback marks the end of the whole start: after it the tests read the first cycle's
    // requests. It also comes when a stop cuts the handshake short, so it does not prove that a
    // cycle ran.
    service_under_test_->start([this] { started_ = true; });
  }
  // False when the service stays busy until the pump gives up. Otherwise another 20 ms are pumped
  // for work left on the loop, and the comma expression makes the result true. It has to be called
  // once the cycle has begun, or an idle service passes at once.
  bool settled() {
    return support::pumpUntil([&] { return !service_under_test_->busy(); }) &&
           (support::pumpFor(20ms), true);
  }
  size_t asked(const char* path) const { return requestsTo("GET", path); }

  // Declared before the service so that it is destroyed after it.
  support::TestServiceHost host_;
  std::unique_ptr<bg::DataSyncNotificationService> service_under_test_;
  bool started_ = false;
};

TEST_F(DataSyncServiceTest, WithoutAnAnswerFourAsksHalfASecondApartThenABackgroundCycle) {
  // The asks go out at 0, 500, 1000 and 1500 ms, and each is given its full 500 ms, so the service
  // becomes ready at 2000 ms. Checking at 499 ms and again one millisecond later pins the interval
  // from both sides.
  start(std::nullopt);
  for (int asks = 1; asks <= 4; ++asks) {
    EXPECT_EQ(host_.sentCount("askVisibility"), static_cast<size_t>(asks));
    EXPECT_FALSE(service_under_test_->ready());
    clock_->advance(499ms);
    EXPECT_EQ(host_.sentCount("askVisibility"), static_cast<size_t>(asks));
    clock_->advance(1ms);
  }
  EXPECT_TRUE(service_under_test_->ready());
  ASSERT_TRUE(support::pumpUntil([&] { return started_; }));
  EXPECT_EQ(asked(kAnnouncements), 1u);
  EXPECT_EQ(asked(kPriceAlerts), 1u) << "the price check runs in the background";
  EXPECT_EQ(asked(kRsiAlerts), 1u);
  EXPECT_TRUE(service_under_test_->timerRunning());
  EXPECT_EQ(service_under_test_->period(), 30s);

  // One period later the announcements are polled again, but the price list is just 30 s old and
  // is kept.
  clock_->advance(30s);
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked(kAnnouncements), 2u);
  EXPECT_EQ(asked(kPriceAlerts), 1u) << "a list is loaded once a minute at most";
}

TEST_F(DataSyncServiceTest, AStopDuringTheHandshakeRunsNothing) {
  start(std::nullopt);
  host_.post("stopService");
  // Two seconds cover all four waits, after which an unstopped service would have begun its first
  // cycle.
  clock_->advance(2s);
  ASSERT_TRUE(support::pumpUntil([&] { return started_; }));
  EXPECT_EQ(service_->requestCount(), 0u);
  EXPECT_FALSE(service_under_test_->timerRunning());
  EXPECT_EQ(host_.stopAsks(), 1);
}

TEST_F(DataSyncServiceTest, ACycleAskedForWhileOneRunsIsDropped) {
  // The delay passes in real time, not on the manual clock, and holds the first cycle open long
  // enough for the two posts below to arrive during it.
  service_->route("GET", kAnnouncements,
                  FakeService::Response{.body = R"({"data":[]})", .delay = 200ms});
  start(json(true));
  ASSERT_TRUE(support::pumpUntil([&] { return service_under_test_->busy(); }));
  host_.post("syncNow");
  host_.post("updateSession");
  ASSERT_TRUE(support::pumpUntil([&] { return started_; }));
  // Time for a cycle that had been queued instead of dropped to show up in the count.
  support::pumpFor(50ms);
  EXPECT_EQ(asked(kAnnouncements), 1u);
  host_.post("syncNow");
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked(kAnnouncements), 2u);
}

TEST_F(DataSyncServiceTest, OnlyATrueForegroundCountsAsInFront) {
  // The string "true" and the number 1 are not converted, and a missing field or missing arguments
  // count as not in front.
  const std::pair<std::optional<json>, bool> cases[] = {{json{{"foreground", true}}, true},
                                                        {json{{"foreground", "true"}}, false},
                                                        {json{{"foreground", 1}}, false},
                                                        {json::object(), false},
                                                        {std::nullopt, false},
                                                        {json{{"foreground", false}}, false}};
  start(json(false));
  ASSERT_TRUE(support::pumpUntil([&] { return started_; }));
  for (const auto& [args, front] : cases) {
    // Going to the front first makes a false result the work of the case's own arguments, not a
    // leftover from the case before.
    host_.post("appVisibility", json{{"foreground", true}});
    host_.post("appVisibility", args);
    EXPECT_EQ(service_under_test_->foreground(), front) << (args ? args->dump() : "none");
    // Leaving the front starts a cycle, which has to end before the next case posts.
    ASSERT_TRUE(settled());
  }
}

TEST_F(DataSyncServiceTest, InFrontACycleOnlyPollsAndLeavingTheFrontReloadsBothLists) {
  start(json(true));
  ASSERT_TRUE(support::pumpUntil([&] { return started_; }));
  EXPECT_EQ(asked(kAnnouncements), 1u);
  EXPECT_EQ(asked(kPriceAlerts), 0u);

  host_.post("appVisibility", json{{"foreground", false}});  // front to back: a cycle at once
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked(kPriceAlerts), 1u);
  EXPECT_EQ(asked(kRsiAlerts), 1u);
  // The announcements stay at 2: one from the start and one from leaving the front.
  host_.post("appVisibility", json{{"foreground", true}});  // back to front: nothing
  support::pumpFor(50ms);
  EXPECT_EQ(asked(kAnnouncements), 2u);
  // The manual clock has not moved in this test, so the once-a-minute limit alone would keep both
  // lists from being loaded here.
  host_.post("appVisibility", json{{"foreground", false}});
  ASSERT_TRUE(settled());
  EXPECT_EQ(asked(kPriceAlerts), 2u) << "loaded again although a minute has not passed";
  EXPECT_EQ(asked(kRsiAlerts), 2u);
}

TEST_F(DataSyncServiceTest, TheServiceStopsWhenItsSessionIsGoneOrRefused) {
  const struct {
    const char* name;
    // An empty string means the record is erased before the start; other text is stored in its
    // place as it stands.
    std::optional<std::string> record;  // none: the stored session
    int listStatus;
    bool replacedMeanwhile;  // the screens hand over another session while the list is asked for
    bool stops;
    bool recordKept;
  } cases[] = {
      {"no record", "", 200, false, true, false},
      {"unreadable record", "[1]", 200, false, false, true},
      {"401 for the stored token", std::nullopt, 401, false, true, false},
      {"401 for a replaced token", std::nullopt, 401, true, false, true},
      {"403 for the stored token", std::nullopt, 403, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The old service goes before its host is reset, and the session is stored anew because an
    // earlier case may have erased or replaced it.
    service_under_test_.reset();
    host_ = {};
    started_ = false;
    storeSession("tok-A");
    if (c.record && c.record->empty()) keyStore_->values.erase(core::kDataSyncSessionKey);
    if (c.record && !c.record->empty()) keyStore_->values[core::kDataSyncSessionKey] = *c.record;
    service_->route(
        "GET", kPriceAlerts,
        FakeService::Response{.status = c.listStatus, .body = R"({"alerts":[]})", .delay = 100ms});
    // The request log spans the cases, so this case's request is recognised by the count going up.
    const auto before = asked(kPriceAlerts);
    start(json(false));
    if (c.replacedMeanwhile) {
      // By now the request made with tok-A is under way and its 401 still held back by the 100 ms
      // delay. When it arrives the store holds tok-B, so the refusal concerns a session no longer
      // in use: the record stays and the timer runs on.
      ASSERT_TRUE(support::pumpUntil([&] { return asked(kPriceAlerts) > before; }));
      storeSession("tok-B");
    }
    ASSERT_TRUE(support::pumpUntil([&] { return started_; }));
    EXPECT_EQ(service_under_test_->stopped(), c.stops);
    EXPECT_EQ(host_.stopAsks(), c.stops ? 1 : 0);
    EXPECT_EQ(hasSession(), c.recordKept);
    EXPECT_EQ(service_under_test_->timerRunning(), !c.stops);
  }
}

TEST_F(DataSyncServiceTest, TheServiceRunsOnAWorkerWithALoopOfItsOwn) {
  support::WorkerServiceHost worker;
  worker.start([this](platform::ServiceHandle& handle) -> std::shared_ptr<void> {
    // The clock and the HTTP client are made on the worker, since the fixture's manual clock would
    // never move there. The stores are shared and have no lock, so this thread leaves them alone
    // while the worker runs.
    const auto clock = platform::glibClock();
    return bg::dataSyncNotificationServiceOnStart(
        handle,
        {clock, platform::HttpClient::create(clock), keyStore_, preferences_, notifier_, "Vantyr"});
  });
  // This thread's loop is never iterated: the worker's own carries every step, its timers too.
  ASSERT_TRUE(worker.waitForSent("askVisibility", 2));
  // Two asks have gone out before this answer, which shows that the 500 ms timer fires on the
  // worker's loop.
  worker.post("appVisibility", json{{"foreground", false}});
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // Sleeping instead of pumping keeps this thread's loop idle. The other two counts are read right
  // after the wait, so the test relies on the RSI list being asked for no earlier than the
  // announcements and the price alerts.
  while (asked(kRsiAlerts) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  EXPECT_EQ(asked(kAnnouncements), 1u);
  EXPECT_EQ(asked(kPriceAlerts), 1u);
  EXPECT_EQ(asked(kRsiAlerts), 1u);
  EXPECT_NE(worker.workerThread(), std::this_thread::get_id());
  worker.post("stopService");
  EXPECT_TRUE(worker.waitForEnd());
}

}  // namespace
