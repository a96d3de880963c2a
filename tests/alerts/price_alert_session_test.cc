// The monitor while a member is signed in, against the loopback service and exchange: what it
// reports and rearms at which price, which triggers notify, when it asks for prices at all, and
// what the member's changes send and leave in the list.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "alerts/price/price_alert_monitor.h"
#include "support/alert_service_test.h"
#include "support/main_loop.h"

namespace {

using support::FakeService;
using namespace std::chrono_literals;

// Fixture with a signed-in member and a monitor not yet started, so a test can set up its routes
// before calling startWithList(). The monitor's time is the test's clock: checks come due when a
// test advances it, and the answers are taken in while the main loop is pumped.
class PriceAlertSessionTest : public support::AlertServiceTest {
 protected:
  void SetUp() override {
    AlertServiceTest::SetUp();
    // A fatal failure in the base SetUp() returns only from that function. Without this check the
    // lines below would go on with a fixture that is half set up.
    if (HasFatalFailure()) return;
    signIn("token-a", "a@example.test");
    monitor_ = std::make_unique<alerts::PriceAlertMonitor>(connections());
    // Writes down a notification as "id:count", for example "2:4" for alert 2 with trigger count
    // 4. The price is left out of the text.
    monitor_->setTriggerHook([this](const alerts::PriceAlertRecord& alert, double, int count) {
      notified_.push_back(std::to_string(alert.id) + ":" + std::to_string(count));
    });
  }

  // Takes the JSON objects already joined by commas; an empty string makes an empty list. Calling
  // it again in the middle of a test changes what later loads of the list get.
  void list(const std::string& alerts) {
    service_->route("GET", "/users/me/price-alerts",
                    FakeService::Response::json(200, R"({"alerts":[)" + alerts + "]}"));
  }
  // The service's answer to every report: the alert fired with `count`, notify or not.
  void triggerAnswers(int id, int count, bool notify, bool stillArmed = false) {
    // The record is BTC, UP, 100 whatever alert is asked about; the id, the count, notify and
    // armed are what vary. By default it comes back with armed false, so the alert is not due for
    // another report at the next check.
    service_->route(
        "POST", "/users/me/price-alerts/" + std::to_string(id) + "/trigger",
        FakeService::Response::json(
            200, R"({"notify":)" + std::string(notify ? "true" : "false") + R"(,"alert":{"id":)" +
                     std::to_string(id) +
                     R"(,"symbol":"BTC","enabled":true,"direction":"UP","target_price":"100",)"
                     R"("armed":)" +
                     (stillArmed ? "true" : "false") + R"(,"trigger_count":)" +
                     std::to_string(count) + "}}"));
  }
  // Builds a record with no trigger count and no last trigger time, so loading it puts nothing
  // among the recent triggers. A test that needs those fields writes its JSON out by hand.
  static std::string alert(int id, const char* direction, const char* target, bool armed,
                           const char* frequency = "ONCE", bool enabled = true) {
    return R"({"id":)" + std::to_string(id) + R"(,"symbol":"BTC","direction":")" + direction +
           R"(","target_price":")" + target + R"(","frequency":")" + frequency + R"(","enabled":)" +
           (enabled ? "true" : "false") + R"(,"armed":)" + (armed ? "true" : "false") + "}";
  }

  // Starts the session and waits for its list.
  void startWithList() {
    // Needs a list with at least one alert: with an empty one the wait could not succeed. A failed
    // ASSERT here leaves this helper, not the test that called it.
    monitor_->start("token-a");
    ASSERT_TRUE(support::pumpUntil([&] { return !monitor_->alerts().empty(); }));
  }
  // One check's period passes and its answers arrive.
  void nextCheck() {
    // Advancing the clock makes the check due, but its requests still travel over real sockets, so
    // the loop is pumped for a short real time afterwards.
    clock_->advance(alerts::kPriceAlertCheckPeriod);
    support::pumpFor(150ms);
  }

  std::unique_ptr<alerts::PriceAlertMonitor> monitor_;
  std::vector<std::string> notified_;
};

// The price stands at 100. Alerts 1 (UP 100) and 2 (DOWN 100.00) are met by equality, 4 (UP 90) is
// already passed, and 3 (UP 100.01) is just out of reach, so it must not be reported.
TEST_F(PriceAlertSessionTest, ATargetReachedExactlyEitherWayNotifiesOncePerTriggerCount) {
  list(alert(1, "UP", "100", true) + "," + alert(2, "DOWN", "100.00", true) + "," +
       alert(3, "UP", "100.01", true) + "," + alert(4, "UP", "90", true));
  // Staying armed is what gets alert 1 reported a second time. Its answer then repeats count 1,
  // which tests that the id and count together decide whether to notify.
  triggerAnswers(1, 1, true, /*stillArmed=*/true);  // the service says notify for every report
  triggerAnswers(2, 4, true);
  // Without a trigger count there is no key to notify by.
  service_->route("POST", "/users/me/price-alerts/4/trigger",
                  FakeService::Response::json(200, R"({"notify":true,"alert":{"id":4}})"));
  startWithList();
  nextCheck();
  // Two notifications and not three: alert 4 is reported and answered with notify true, but its
  // record has no trigger count.
  ASSERT_TRUE(support::pumpUntil([&] { return notified_.size() == 2; }));
  ASSERT_TRUE(
      support::pumpUntil([&] { return requestsTo("/users/me/price-alerts/4/trigger") == 1; }));
  // Checked after the reports of the same check have been seen, so a zero here means alert 3 was
  // passed over, not that the check had yet to run.
  EXPECT_EQ(requestsTo("/users/me/price-alerts/3/trigger"), 0u);
  const auto reports = service_->requests();
  const auto first =
      std::ranges::find(reports, "/users/me/price-alerts/1/trigger", &FakeService::Request::path);
  ASSERT_NE(first, reports.end());
  // The price goes out as a string. The JSON comparison tells "100.0" from the number 100.0, so a
  // change of type would fail here.
  EXPECT_EQ(nlohmann::json::parse(first->body), (nlohmann::json{{"price", "100.0"}}));
  nextCheck();  // alert 1 is still armed: reported again, the same count notifies nothing
  ASSERT_TRUE(
      support::pumpUntil([&] { return requestsTo("/users/me/price-alerts/1/trigger") == 2; }));
  // The wait above ends when the service has the request, which is before the monitor has its
  // answer. This extra time lets a wrong second notification show up.
  support::pumpFor(100ms);
  std::ranges::sort(notified_);  // the two answers may come in either order
  EXPECT_EQ(notified_, (std::vector<std::string>{"1:1", "2:4"}));
}

// Both alerts are DOWN at 100 and unarmed. A price of 100 still meets the target, while 100.5 is
// back above it, so from then on the EVERY_TIME alert may be rearmed.
TEST_F(PriceAlertSessionTest, AnEveryTimeAlertIsRearmedOnlyOnceThePriceMovedBack) {
  list(alert(5, "DOWN", "100", false, "EVERY_TIME") + "," +
       alert(6, "DOWN", "100", false, "DAILY"));
  service_->route("POST", "/users/me/price-alerts/5/rearm",
                  FakeService::Response::json(200, alert(5, "DOWN", "100", true, "EVERY_TIME")));
  startWithList();
  nextCheck();
  // Proves that the check ran, so the missing rearm below is a decision. One request serves both
  // alerts, which share the coin.
  EXPECT_EQ(priceRequests(), 1u);
  EXPECT_EQ(requestsTo("/users/me/price-alerts/5/rearm"), 0u) << "still at the target";
  price(100.5);
  nextCheck();
  // The armed flag comes from the service's answer to the rearm. Waiting for it shows that the
  // record was taken into the list and not merely that the request went out.
  ASSERT_TRUE(support::pumpUntil([&] { return monitor_->alerts().front().armed; }));
  EXPECT_EQ(requestsTo("/users/me/price-alerts/5/rearm"), 1u);
  EXPECT_EQ(requestsTo("/users/me/price-alerts/6/rearm"), 0u) << "only the service rearms daily";
}

TEST_F(PriceAlertSessionTest, ARateLimitPausesTheChecksUntilItsRetryAfterThenTheyResume) {
  // A target of 1000 is far above the price, so no trigger report mixes with the price requests
  // counted here.
  list(alert(1, "UP", "1000", true));
  auto limited = FakeService::Response::json(429, "{}");
  limited.headers.push_back({"Retry-After", "120"});
  exchange_->rest().route("GET", "/fapi/v1/ticker/price", limited);
  startWithList();
  nextCheck();
  ASSERT_TRUE(support::pumpUntil([&] { return monitor_->backoffUntil().has_value(); }));
  EXPECT_EQ(priceRequests(), 1u);
  // The price route answers normally again from here. If the count still stays at one, it is the
  // pause that holds the checks back and not another 429.
  price(100);
  // With the check period at 3 s, 38 steps leave the clock 6 s short of the 120 s asked for. The
  // step after the count check completes them.
  for (int i = 0; i < 38; ++i) clock_->advance(alerts::kPriceAlertCheckPeriod);  // 114 s more
  support::pumpFor(100ms);
  EXPECT_EQ(priceRequests(), 1u);
  clock_->advance(6s);
  ASSERT_TRUE(support::pumpUntil([&] { return priceRequests() == 2; }));
  // The request count alone would also rise on another refusal. A known price shows that the
  // resumed check was answered and its result kept.
  ASSERT_TRUE(support::pumpUntil([&] { return monitor_->lastPriceOf("BTC").has_value(); }));
}

// Alert 1 fired 29 minutes before the clock's time and is listed; alert 2 fired 31 minutes before
// it and is not.
TEST_F(PriceAlertSessionTest, TriggersOfTheLastHalfHourAreListedOnceAndNeverNotified) {
  // The clock stands at 2027-01-15T08:00:00Z.
  list(R"({"id":1,"symbol":"BTC","direction":"UP","target_price":"100","enabled":true,)"
       R"("armed":true,"trigger_count":2,"last_triggered_at":"2027-01-15T07:31:00Z",)"
       R"("last_triggered_price":"100.5"},)"
       R"({"id":2,"symbol":"BTC","direction":"UP","target_price":"90","enabled":false,)"
       R"("trigger_count":1,"last_triggered_at":"2027-01-15T07:29:00Z"})");
  // The same count the list already carries, 2. A trigger known from the list counts as notified,
  // so this answer must stay silent although it says notify.
  triggerAnswers(1, 2, true);
  startWithList();
  ASSERT_EQ(monitor_->recentTriggers().size(), 1u);
  EXPECT_EQ(monitor_->recentTriggers()[0].alert.id, 1);
  // A trigger restored from the list is marked as not live, which tells it from one that happened
  // while the monitor was running. Its price comes from the text "100.5".
  EXPECT_FALSE(monitor_->recentTriggers()[0].live);
  EXPECT_EQ(monitor_->recentTriggers()[0].price, 100.5);
  nextCheck();
  ASSERT_TRUE(
      support::pumpUntil([&] { return requestsTo("/users/me/price-alerts/1/trigger") == 1; }));
  support::pumpFor(100ms);
  EXPECT_TRUE(notified_.empty());
  clock_->advance(alerts::kPriceAlertReloadPeriod);  // a reload lists it no second time
  support::pumpFor(150ms);
  EXPECT_EQ(monitor_->recentTriggers().size(), 1u);
}

// The list holds one disabled alert, which gives the monitor no reason to ask for prices. A watch
// is a reason of its own, even for a coin that has no alert.
TEST_F(PriceAlertSessionTest, WithNothingEnabledOrWatchedNoPriceIsAsked) {
  list(alert(1, "UP", "100", true, "ONCE", /*enabled=*/false));
  startWithList();
  nextCheck();
  nextCheck();
  EXPECT_EQ(priceRequests(), 0u);
  alerts::PriceWatch watch(monitor_.get(), "ETH");  // a watch checks at once
  ASSERT_TRUE(support::pumpUntil([&] { return priceRequests() == 1; }));
  // The watch is still alive here, so the last check shows that signing out stops the price
  // requests even while a coin is being watched.
  monitor_->reset();
  EXPECT_TRUE(monitor_->alerts().empty());
  EXPECT_FALSE(monitor_->lastPriceOf("BTC"));
  nextCheck();
  EXPECT_EQ(priceRequests(), 1u) << "signed out: no more requests";
}

// Two sessions follow each other while the first one's list is still on its way. That list holds
// an alert, the second session's is empty, so any alert left at the end came from the wrong
// session.
TEST_F(PriceAlertSessionTest, AListAnswerAppliesOnlyToTheSessionThatAskedForIt) {
  auto slow = FakeService::Response::json(200, R"({"alerts":[)" + alert(1, "UP", "1", true) + "]}");
  slow.delay = 300ms;
  service_->route("GET", "/users/me/price-alerts", slow);
  monitor_->start("token-a");
  // The first session's request must have reached the service before the member changes; otherwise
  // there would be no late answer to drop.
  ASSERT_TRUE(service_->waitForRequests(1));
  signIn("token-b", "b@example.test");
  monitor_->start("token-b");
  list("");
  // Twice the 300 ms delay, so the first session's answer has certainly had time to arrive before
  // the list is looked at.
  support::pumpFor(600ms);
  EXPECT_TRUE(monitor_->alerts().empty());
  EXPECT_EQ(monitor_->sessionKey(), "token-b");
}

// Runs one change and waits until it is done.
std::optional<platform::Result<void>> runEdit(
    const std::function<void(alerts::PriceAlertMonitor::EditDone)>& edit) {
  // Two levels of outcome: the optional is empty if the callback did not come in time, and the
  // result inside it says whether the change succeeded. Callers check the outer level first.
  std::optional<platform::Result<void>> outcome;
  edit([&](platform::Result<void> result) { outcome = std::move(result); });
  EXPECT_TRUE(support::pumpUntil([&] { return outcome.has_value(); }));
  return outcome;
}

// Keeps the list's own order, so comparing the ids also checks where a change leaves its record.
std::vector<int> idsOf(const std::vector<alerts::PriceAlertRecord>& alerts) {
  std::vector<int> ids;
  for (const auto& alert : alerts) ids.push_back(alert.id);
  return ids;
}

// Alert 3 is added to the service's list only after the session has loaded alerts 1 and 2. A case
// that ends with id 3 has therefore reloaded the list, and one that ends without it has worked
// from the change's own answer.
TEST_F(PriceAlertSessionTest, EachChangeSendsItsRequestAndLeavesTheListAsTheServiceHasIt) {
  using Monitor = alerts::PriceAlertMonitor;
  const auto eth = R"({"id":2,"symbol":"ETH","direction":"UP","target_price":"5","enabled":true})";
  struct Case {
    const char* name;
    std::function<void(Monitor&, Monitor::EditDone)> edit;
    const char* method;
    const char* path;
    const char* rawQuery;
    nlohmann::json body;  // null: none sent
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"create, then the reloaded list",
       [](Monitor& m, Monitor::EditDone done) {
         // The false becomes the direction DOWN. The coin and the target are sent as written:
         // "0.010" keeps its last zero, which a trip through a number would lose.
         m.createPriceAlert(alerts::PriceAlertFrequency::everyTime, false, "1000pepe/usdt", "0.010",
                            std::move(done));
       },
       "POST",
       "/users/me/price-alerts",
       "",
       {{"symbol", "1000pepe/usdt"},
        {"direction", "DOWN"},
        {"target_price", "0.010"},
        {"frequency", "EVERY_TIME"}},
       {1, 2, 3}},
      {"delete a coin's, then the reloaded list",
       [](Monitor& m, Monitor::EditDone done) {
         // The slash in the coin is percent-encoded in the query. The raw query is compared
         // because a decoded one would not show this.
         m.deletePriceAlertsForCoin("BTC/USDT", std::move(done));
       },
       "DELETE",
       "/users/me/price-alerts",
       "symbol=BTC%2FUSDT",
       nullptr,
       {1, 2, 3}},
      {"remove one, without a reload",
       [](Monitor& m, Monitor::EditDone done) {
         // Takes alert 1 out of the local list. Alert 2 is left alone, and the missing id 3 shows
         // that no list was fetched.
         m.removePriceAlert(m.alerts().front(), std::move(done));
       },
       "DELETE",
       "/users/me/price-alerts/1",
       "",
       nullptr,
       {2}},
      {"switch one off, the service's record taken",
       [](Monitor& m, Monitor::EditDone done) {
         // The answer's record for alert 2 has enabled false and takes the place of the old one,
         // so the order 1, 2 stays.
         m.changePriceAlertEnabled(m.alerts().back(), false, std::move(done));
       },
       "PATCH",
       "/users/me/price-alerts/2",
       "",
       {{"enabled", false}},
       {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the list before the next start. Otherwise startWithList() would be satisfied at once
    // by the alerts of the case before.
    monitor_->reset();
    list(alert(1, "UP", "1000", true) + "," + eth);
    startWithList();
    list(alert(1, "UP", "1000", true) + "," + eth + "," + alert(3, "DOWN", "0.010", true));
    // One body serves all four cases. The cases other than the switch need just its status 200;
    // the switch takes the record itself.
    service_->route(c.method, c.path,
                    FakeService::Response::json(
                        200, R"({"id":2,"symbol":"ETH","direction":"UP","target_price":"5",)"
                             R"("enabled":false})"));
    // The number of requests so far is also the index of the next one, so requests[before] is the
    // change itself and a reload's GET comes after it.
    const auto before = service_->requestCount();
    const auto outcome = runEdit([&](Monitor::EditDone done) { c.edit(*monitor_, done); });
    ASSERT_TRUE(outcome && *outcome) << (outcome && !*outcome ? outcome->error().message : "");
    EXPECT_EQ(idsOf(monitor_->alerts()), c.ids);
    const auto requests = service_->requests();
    // Guards the index below, which would be out of range if the change had sent nothing.
    ASSERT_GT(requests.size(), before);
    const auto& sent = requests[before];
    EXPECT_EQ(sent.method, c.method);
    EXPECT_EQ(sent.path, c.path);
    EXPECT_EQ(sent.rawQuery, c.rawQuery);
    EXPECT_EQ(sent.header("Authorization"), "Bearer token-a");
    // A null body in the table means that the request must carry none. Parsing the empty text as
    // JSON would throw, so this case is compared as text.
    if (c.body.is_null())
      EXPECT_EQ(sent.body, "");
    else
      EXPECT_EQ(nlohmann::json::parse(sent.body), c.body);
  }
  // Depends on the switch being the last entry in the table: an earlier place would let the next
  // case's reset and reload replace the record.
  EXPECT_FALSE(monitor_->alerts().back().enabled) << "the switched record, from the last case";
}

TEST_F(PriceAlertSessionTest, AChangeFailsUnlessTheServiceSays200AndAppliesOnlyForItsSession) {
  list(alert(1, "UP", "1000", true));
  startWithList();
  // A 204 or 201 counts as failed: the alert stays listed.
  for (const int status : {204, 201}) {
    service_->route("DELETE", "/users/me/price-alerts/1",
                    FakeService::Response::json(status, status == 204 ? "" : "{}"));
    const auto outcome = runEdit([&](alerts::PriceAlertMonitor::EditDone done) {
      monitor_->removePriceAlert(monitor_->alerts().front(), std::move(done));
    });
    ASSERT_TRUE(outcome);
    // The callback did come, as the ASSERT above shows, but with a failure inside. Status 200 is
    // the one the monitor takes as done, even though 201 and 204 are successes in HTTP.
    EXPECT_FALSE(*outcome) << status;
    EXPECT_EQ(idsOf(monitor_->alerts()), std::vector<int>{1}) << status;
  }
  // An answer that comes after another sign-in is not applied, and ends as cancelled.
  auto slow = FakeService::Response::json(200, "{}");
  // Long enough for the other session to begin while the deletion is still unanswered.
  slow.delay = 300ms;
  service_->route("DELETE", "/users/me/price-alerts/1", slow);
  std::optional<platform::Result<void>> late;
  monitor_->removePriceAlert(monitor_->alerts().front(),
                             [&](platform::Result<void> result) { late = std::move(result); });
  monitor_->start("token-b");
  ASSERT_TRUE(support::pumpUntil([&] { return !monitor_->alerts().empty(); }));
  ASSERT_TRUE(support::pumpUntil([&] { return late.has_value(); }));
  ASSERT_FALSE(*late);
  EXPECT_EQ(late->error().kind, platform::Failure::Kind::Cancelled);
  // The deletion was answered with 200, yet the alert is still there: the answer belonged to the
  // earlier session and must not change the list of the new one.
  EXPECT_EQ(idsOf(monitor_->alerts()), std::vector<int>{1});
  // Without a session nothing is sent.
  monitor_->reset();
  // Counted after the reset, so that an equal number at the end means the refused change sent no
  // request. The callback still runs, with the signed-out code, so a caller is not left waiting.
  const auto before = service_->requestCount();
  const auto unsigned_ = runEdit([&](alerts::PriceAlertMonitor::EditDone done) {
    monitor_->createPriceAlert(alerts::PriceAlertFrequency::once, true, "BTC", "1",
                               std::move(done));
  });
  ASSERT_TRUE(unsigned_);
  ASSERT_FALSE(*unsigned_);
  EXPECT_EQ(unsigned_->error().code, core::kSignedOut);
  EXPECT_EQ(service_->requestCount(), before);
}

}  // namespace
