// The RSI-divergence monitor while a member is signed in, against the loopback service and
// exchange on a manual clock: which candle each check looks at, when a divergence is reported
// and with which signal time, which reports notify, and which failed reports are made again.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

#include "alerts/divergence/rsi_divergence_alert_monitor.h"
#include "support/fakes/fake_exchange.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"
#include "support/session_service_test.h"

namespace {

using support::FakeService;
using namespace std::chrono_literals;

constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kHalfHour = 1'800'000;
// An hour's boundary, 2027-01-15T08:00:00Z; the clock starts a minute before it.
constexpr std::int64_t kBoundary = 1'800'000'000'000;
// The clock starts this long before the boundary. startAt() adds it back, so its argument can be
// given relative to the boundary.
constexpr std::int64_t kLead = 60'000;
constexpr const char* kTriggerPath = "/users/me/rsi-divergence-alerts/1/trigger";

// Hourly closes that rise fast, pull back and rise slowly to a higher high with a weaker RSI,
// the last candle opening at `lastOpenMs`; `drop` is the close that turns them down.
struct Divergence {
  market_data::Candles candles;
  double drop = 0;
  explicit Divergence(std::int64_t lastOpenMs) {
    std::vector<double> closes;
    // A flat stretch alternating between 100 and 101 gives the RSI a history before the moves that
    // matter.
    for (int i = 0; i < 24; ++i) closes.push_back(100 + i % 2);
    // With the next two loops the closes run 104, 107, 110, then 109, 108, 107, then 108 to 111.
    // The second high of 111 is above the first of 110, but it is reached in steps of 1 instead of
    // 3, which keeps the RSI lower.
    for (int i = 0; i < 3; ++i) closes.push_back(closes.back() + 3);
    for (int i = 0; i < 3; ++i) closes.push_back(closes.back() - 1);
    for (int i = 0; i < 4; ++i) closes.push_back(closes.back() + 1);
    // 111 less 4 gives 107, a fall steep enough to make the candle before it a high.
    drop = closes.back() - 4;
    // There are 34 closes, so the first candle opens 33 hours before lastOpenMs.
    const auto first = lastOpenMs - static_cast<std::int64_t>(closes.size() - 1) * kHour;
    for (std::size_t i = 0; i < closes.size(); ++i)
      candles.push_back(candle(first + static_cast<std::int64_t>(i) * kHour, closes[i]));
  }
  // The same with the turning candle after them.
  market_data::Candles turned() const {
    // The turning candle opens one hour after the last one. In the tests its opening time, not
    // that of the high before it, is the signal time reported.
    auto all = candles;
    all.push_back(candle(candles.back().openTimeMs + kHour, drop));
    return all;
  }
  static market_data::Candle candle(std::int64_t openMs, double close) {
    // Open and close are equal and the wicks reach half a unit either way, so highs and lows
    // follow the closes.
    return {openMs, close, close + 0.5, close - 0.5, close, 1};
  }
};

// Fixture that joins a manual clock, a loopback service and a loopback exchange. A test serves
// candles, starts the session at a chosen distance from the boundary and lets check periods pass,
// then compares the reports the service received with the notifications in notified_.
class RsiDivergenceSessionTest : public support::SessionServiceTest {
 protected:
  void SetUp() override {
    SessionServiceTest::SetUp();
    if (HasFatalFailure()) return;
    auto started = support::FakeExchange::start();
    ASSERT_TRUE(started) << started.error().message;
    exchange_ = std::move(*started);
    // Answers by interval alone, with all the candles served for it whatever the symbol. An
    // interval with no candles served gets an empty list, which the monitor sees as a candle not
    // yet published.
    exchange_->rest().route("GET", "/fapi/v1/klines", [this](const FakeService::Request& request) {
      // The test changes served_ through serve() while the exchange may be answering, so both
      // sides take this lock.
      const std::scoped_lock lock(mutex_);
      nlohmann::json rows = nlohmann::json::array();
      const auto it = request.query.find("interval");
      for (const auto& c : served_[it == request.query.end() ? "" : it->second])
        rows.push_back({c.openTimeMs, std::to_string(c.open), std::to_string(c.high),
                        std::to_string(c.low), std::to_string(c.close), "1", c.openTimeMs + 1, "1",
                        1, "1", "1", "0"});
      return FakeService::Response::json(200, rows.dump());
    });
    signIn("token-a", "a@example.test");
    makeMonitor();
    // Defaults for most tests: one hourly BTC alert, and reports answered with notify. A test that
    // needs others sets the routes again before it starts the session.
    list(R"({"id":1,"symbol":"BTC","timeframe":"1h","enabled":true})");
    answerTriggers(true);
  }

  void makeMonitor() {
    // Builds the monitor from the api_ of this moment, so a test that replaces api_ has to call
    // this again. All three market hosts lead to the fake exchange.
    monitor_ = std::make_unique<alerts::RsiDivergenceAlertMonitor>(alerts::RsiDivergenceConnections{
        clock_, api_,
        market_data::MarketDataContext::make(
            clock_, {exchange_->urlFor("fapi.binance.com"), exchange_->urlFor("www.okx.com"),
                     exchange_->urlFor("api.bybit.com")})});
    monitor_->setTriggerHook([this](const alerts::RsiDivergenceAlertRecord& alert, bool up,
                                    std::int64_t ms, bool early) {
      // An early find reads "1:down:1800000000000:early"; a confirmed one has no ending.
      notified_.push_back(std::to_string(alert.id) + (up ? ":up:" : ":down:") + std::to_string(ms) +
                          (early ? ":early" : ""));
    });
  }

  void serve(const std::string& interval, market_data::Candles candles) {
    const std::scoped_lock lock(mutex_);
    served_[interval] = std::move(candles);
  }
  void list(const std::string& alerts) {
    service_->route("GET", "/users/me/rsi-divergence-alerts",
                    FakeService::Response::json(200, R"({"alerts":[)" + alerts + "]}"));
  }
  void answerTriggers(bool notify) {
    // The record differs from the listed one by last_kind, which lets a test see that the answer
    // has replaced the alert.
    service_->route("POST", kTriggerPath,
                    FakeService::Response::json(
                        200, std::string(R"({"notify":)") + (notify ? "true" : "false") +
                                 R"(,"alert":{"id":1,"symbol":"BTC","timeframe":"1h",)"
                                 R"("enabled":true,"last_kind":"DOWN"}})"));
  }
  // The signal times of the reports, in order.
  std::vector<std::int64_t> reports() const {
    std::vector<std::int64_t> out;
    for (const auto& request : service_->requests()) {
      if (request.path != kTriggerPath) continue;
      const auto body = nlohmann::json::parse(request.body);
      // The shape served in these tests turns down, so the kind is checked here for all reports at
      // once.
      EXPECT_EQ(body.at("kind"), "DOWN");
      out.push_back(body.at("signal_ms").get<std::int64_t>());
    }
    return out;
  }
  // Gives entries such as "BTCUSDT 1h", in the order of the requests. Their number tells how often
  // the monitor went back for candles.
  std::vector<std::string> fetchedSymbols() const {
    std::vector<std::string> out;
    for (const auto& request : exchange_->requestsTo("fapi.binance.com"))
      if (request.path == "/fapi/v1/klines")
        out.push_back(request.query.at("symbol") + " " + request.query.at("interval"));
    return out;
  }
  // Starts the session at `msFromBoundary` and waits for its list.
  void startAt(std::int64_t msFromBoundary) {
    // startAt(-8000) advances 52 s, to 8 s before the boundary. The check period is 10 s, so the
    // first check then falls 2 s after it.
    clock_->advance(std::chrono::milliseconds(kLead + msFromBoundary));
    monitor_->start("token-a");
    ASSERT_TRUE(support::pumpUntil([&] { return !monitor_->alerts().empty(); }));
  }
  // One check period passes and what it asked for is answered.
  void nextCycle() {
    clock_->advance(alerts::kRsiDivergenceCheckPeriod);
    support::pumpFor(150ms);
  }
  void passCycles(std::chrono::minutes span) {
    // The time passes period by period and not in one jump, so the checks along the way get their
    // turn. Half an hour is 180 cycles, which is why each is pumped for just 5 ms and the longer
    // wait comes once at the end.
    for (auto done = 0s; done < span; done += alerts::kRsiDivergenceCheckPeriod) {
      clock_->advance(alerts::kRsiDivergenceCheckPeriod);
      support::pumpFor(5ms);
    }
    support::pumpFor(150ms);
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>(
      std::chrono::system_clock::time_point(std::chrono::milliseconds(kBoundary - kLead)));
  std::unique_ptr<support::FakeExchange> exchange_;
  std::unique_ptr<alerts::RsiDivergenceAlertMonitor> monitor_;
  std::vector<std::string> notified_;
  std::mutex mutex_;
  std::map<std::string, market_data::Candles> served_;
};

// Of the four alerts only the first is checked: the second is disabled, and 5m and 1d are not
// timeframes the monitor checks.
TEST_F(RsiDivergenceSessionTest, TheClosedCandleCountsOnlyOnceSettledAndPublished) {
  list(R"({"id":1,"symbol":"BTC","timeframe":"1h","enabled":true},)"
       R"({"id":2,"symbol":"ETH","timeframe":"1h","enabled":false},)"
       R"({"id":3,"symbol":"SOL","timeframe":"5m","enabled":true},)"
       R"({"id":4,"symbol":"XRP","timeframe":"1d","enabled":true})");
  const Divergence shape(kBoundary - 2 * kHour);
  // The turning candle is on offer from the start. That nothing is reported 2 s after the boundary
  // is therefore due to the settle delay and not to missing data.
  serve("1h", shape.turned());  // the turning candle closed at the boundary
  startAt(-8000);
  nextCycle();  // 2 s past the boundary: the candle before it is the last closed one
  EXPECT_EQ(fetchedSymbols(), (std::vector<std::string>{"BTCUSDT 1h"}));
  EXPECT_TRUE(reports().empty());

  serve("1h", shape.candles);  // the exchange has not listed the candle that closed yet
  // The candle that opened at kBoundary - kHour is now due but absent. Each cycle asks once more,
  // which brings the fetches from one to three.
  nextCycle();
  nextCycle();
  EXPECT_EQ(fetchedSymbols().size(), 3u) << "asked again while the candle is missing";
  EXPECT_TRUE(reports().empty());

  serve("1h", shape.turned());
  nextCycle();
  ASSERT_TRUE(support::pumpUntil([&] { return notified_.size() == 1; }));
  // The signal time is the opening of the candle that closed at the boundary.
  EXPECT_EQ(reports(), (std::vector<std::int64_t>{kBoundary - kHour}));
  EXPECT_EQ(notified_, (std::vector<std::string>{"1:down:" + std::to_string(kBoundary - kHour)}));
  nextCycle();
  nextCycle();
  EXPECT_EQ(fetchedSymbols().size(), 4u) << "a checked candle is not fetched again";
}

TEST_F(RsiDivergenceSessionTest, AnEarlyFindAndItsConfirmationNotifyOnce) {
  // The high is the last closed candle here, so the turn falls in the hour that starts at the
  // boundary and is still forming.
  const Divergence shape(kBoundary - kHour);
  serve("1h", shape.candles);
  // The first half of the forming hour, closing at the drop. Its close stands for the hour's own
  // in the early check, which is enough to complete the divergence.
  serve("30m", {Divergence::candle(kBoundary, shape.drop)});
  startAt(60'000);
  nextCycle();  // the closed candle's RSI is at a high: the forming candle is watched
  EXPECT_TRUE(reports().empty());
  passCycles(30min);  // the first half hour of the forming candle closed
  ASSERT_TRUE(support::pumpUntil([&] { return notified_.size() == 1; }));
  EXPECT_EQ(notified_[0], "1:down:" + std::to_string(kBoundary) + ":early");
  EXPECT_EQ(reports(), (std::vector<std::int64_t>{kBoundary}));

  // The whole hour has now closed at the same drop, so the confirming check finds the signal again
  // and reports it with the same time.
  serve("1h", shape.turned());
  passCycles(30min);
  ASSERT_TRUE(support::pumpUntil([&] { return reports().size() == 2; }));
  EXPECT_EQ(reports(), (std::vector<std::int64_t>{kBoundary, kBoundary}));
  EXPECT_EQ(notified_.size(), 1u) << "the same pivot, the same key";

  // After a sign-in again the candle is checked again, and its key stays notified.
  monitor_->reset();
  EXPECT_TRUE(monitor_->alerts().empty());
  monitor_->start("token-a");
  ASSERT_TRUE(support::pumpUntil([&] { return !monitor_->alerts().empty(); }));
  // The reset forgets which candles were checked, hence a third report, but not which keys were
  // notified.
  nextCycle();
  ASSERT_TRUE(support::pumpUntil([&] { return reports().size() == 3; }));
  // The service has the report before the monitor has its answer, so a wrong notification needs
  // this time to appear.
  support::pumpFor(100ms);
  EXPECT_EQ(notified_.size(), 1u);
}

// Alert 1 has both a trigger time and a signal time and is restored. Alert 2 has just the trigger
// time, and without a signal time there is no key to list it by.
TEST_F(RsiDivergenceSessionTest, TriggersOfTheLastHalfHourAreListedOnceAndNeverNotified) {
  const auto tenMinutesAgo = "2027-01-15T07:50:00Z";  // the clock stands at 08:00:00Z
  list(R"({"id":1,"symbol":"BTC","timeframe":"1h","enabled":true,"last_kind":"UP",)"
       R"("last_signal_ms":)" +
       std::to_string(kBoundary - kHour) + R"(,"last_triggered_at":")" + tenMinutesAgo +
       R"("},{"id":2,"symbol":"ETH","timeframe":"4h","enabled":true,)"
       R"("last_triggered_at":")" +
       tenMinutesAgo + R"("})");
  // The candles give a divergence at kBoundary - kHour, the very signal time the list names. The
  // report is made, but its key is already taken.
  serve("1h", Divergence(kBoundary - 2 * kHour).turned());
  startAt(2000);
  ASSERT_EQ(monitor_->recentTriggers().size(), 1u) << "none without the signal's time";
  const auto& restored = monitor_->recentTriggers()[0];
  EXPECT_EQ(restored.alert.id, 1);
  EXPECT_TRUE(restored.up);
  EXPECT_FALSE(restored.live);
  nextCycle();
  ASSERT_TRUE(support::pumpUntil([&] { return reports().size() == 1; }));
  support::pumpFor(100ms);
  // The listed trigger was UP and the one found is DOWN. The key has no direction in it, so the
  // two still count as the same.
  EXPECT_TRUE(notified_.empty());
  EXPECT_EQ(monitor_->alerts()[0].lastKind, "DOWN") << "the answer's record replaces the alert";
}

// The service's refusal to notify must not use up the key: when it later says notify for the same
// signal, the member has to hear of it.
TEST_F(RsiDivergenceSessionTest, AReportNotToNotifyKeepsNoKey) {
  answerTriggers(false);
  serve("1h", Divergence(kBoundary - 2 * kHour).turned());
  startAt(2000);
  nextCycle();
  ASSERT_TRUE(support::pumpUntil([&] { return reports().size() == 1; }));
  // Lets the answer to the counted report arrive, since the checks below are about what the
  // monitor does with it.
  support::pumpFor(50ms);
  EXPECT_TRUE(notified_.empty());
  EXPECT_EQ(monitor_->alerts()[0].lastKind, "DOWN") << "the record is applied all the same";

  answerTriggers(true);
  // Starting the session again makes the candle due once more, so the same signal is reported a
  // second time.
  monitor_->reset();
  monitor_->start("token-a");
  ASSERT_TRUE(support::pumpUntil([&] { return !monitor_->alerts().empty(); }));
  nextCycle();
  ASSERT_TRUE(support::pumpUntil([&] { return notified_.size() == 1; }));
  EXPECT_EQ(reports(), (std::vector<std::int64_t>{kBoundary - kHour, kBoundary - kHour}));
}

TEST_F(RsiDivergenceSessionTest, CandlesAskedForAnotherSessionAreDropped) {
  const auto turned = Divergence(kBoundary - 2 * kHour).turned();
  // Replaces the fixture's route to add a delay. The candles are captured by value and hold a
  // divergence that would be reported if they were used.
  exchange_->rest().route("GET", "/fapi/v1/klines", [turned](const FakeService::Request&) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& c : turned)
      rows.push_back({c.openTimeMs, std::to_string(c.open), std::to_string(c.high),
                      std::to_string(c.low), std::to_string(c.close), "1", c.openTimeMs + 1, "1", 1,
                      "1", "1", "0"});
    auto answer = FakeService::Response::json(200, rows.dump());
    answer.delay = 300ms;
    return answer;
  });
  startAt(2000);
  // Not nextCycle(), whose pumping would use up much of the 300 ms. The member has to change while
  // the candles are still on their way.
  clock_->advance(alerts::kRsiDivergenceCheckPeriod);
  ASSERT_TRUE(support::pumpUntil([&] { return fetchedSymbols().size() == 1; }));
  signIn("token-b", "b@example.test");
  monitor_->start("token-b");
  // Outlasts the delay with the clock standing still, so the new session makes no check of its own
  // and any report would come from the old candles.
  support::pumpFor(600ms);
  EXPECT_TRUE(reports().empty());
  EXPECT_TRUE(notified_.empty());
}

// The cases build on each other: the first answer has no id and must leave the order 1, 2, from
// which the second moves alert 1 to the end.
TEST_F(RsiDivergenceSessionTest, ASavedSwitchTakesItsPlaceAtTheEndOnlyWithAnId) {
  list(R"({"id":1,"symbol":"BTC","timeframe":"1h","enabled":true},)"
       R"({"id":2,"symbol":"ETH","timeframe":"4h","enabled":true})");
  startAt(2000);
  const struct {
    const char* answer;
    std::vector<int> ids;
  } cases[] = {{R"({"saved":true})", {1, 2}},
               {R"({"id":1,"symbol":"BTC","timeframe":"1h","enabled":false})", {2, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    service_->route("PUT", "/users/me/rsi-divergence-alerts",
                    FakeService::Response::json(200, c.answer));
    std::optional<platform::Result<void>> saved;
    auto call = monitor_->saveRsiDivergenceAlert("BTC", "1h", false,
                                                 [&](platform::Result<void> r) { saved = r; });
    ASSERT_TRUE(support::pumpUntil([&] { return saved.has_value(); }));
    // The save succeeds even when the answer holds no usable record; what is missing then is the
    // change to the list.
    EXPECT_TRUE(*saved);
    std::vector<int> ids;
    for (const auto& alert : monitor_->alerts()) ids.push_back(alert.id);
    EXPECT_EQ(ids, c.ids);
  }
  const auto requests = service_->requests();
  const auto put = std::ranges::find(requests, "PUT", &FakeService::Request::method);
  ASSERT_NE(put, requests.end());
  EXPECT_EQ(nlohmann::json::parse(put->body),
            (nlohmann::json{{"symbol", "BTC"}, {"timeframe", "1h"}, {"enabled", false}}));

  monitor_->reset();
  std::optional<platform::Result<void>> refused;
  // With no session the save ends through the same callback with an error, and the request count
  // below stays as it was before the reset.
  auto call = monitor_->saveRsiDivergenceAlert("BTC", "1h", true,
                                               [&](platform::Result<void> r) { refused = r; });
  ASSERT_TRUE(support::pumpUntil([&] { return refused.has_value(); }));
  ASSERT_FALSE(*refused);
  EXPECT_EQ(refused->error().message, "Not signed in");
  EXPECT_EQ(service_->requests().size(), requests.size()) << "nothing sent";
}

// A report without any answer is repeated and one answered with an error is not. In "lost then
// refused" the first report hangs and the second gets a 500, which makes two reports and no
// notification.
TEST_F(RsiDivergenceSessionTest, ALostReportIsSentAgainUntilAnsweredARefusedOneIsNot) {
  const struct {
    const char* name;
    int lost;     // reports that time out first
    int refused;  // then reports the service refuses
    std::size_t reports;
    std::size_t notified;
  } cases[] = {
      {"refused", 0, 9, 1, 0}, {"lost twice", 2, 0, 3, 1}, {"lost then refused", 1, 9, 2, 0}};
  // The requests time out on the test's clock.
  api_ = core::SessionApi(session_, core::ApiClient(platform::HttpClient::create(clock_)));
  // The three cases take 12 cycles of 10 s each, six minutes from the boundary in all. The candle
  // at kBoundary - kHour thus stays the last closed one for all of them.
  clock_->advance(std::chrono::milliseconds(kLead));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lost = std::make_shared<std::atomic<int>>(c.lost);
    auto refused = std::make_shared<std::atomic<int>>(c.refused);
    service_->route("POST", kTriggerPath, [lost, refused](const FakeService::Request&) {
      // fetch_sub returns the value before the subtraction: with 2 lost, the first two requests
      // hang and the third goes on to the next line. The nine refusals are more than a case uses
      // up.
      if (lost->fetch_sub(1) > 0) return FakeService::Response{.hang = true};
      if (refused->fetch_sub(1) > 0) return FakeService::Response::json(500, "{}");
      // No alert record comes with this answer, and the notification is expected all the same.
      return FakeService::Response::json(200, R"({"notify":true})");
    });
    serve("1h", Divergence(kBoundary - 2 * kHour).turned());
    notified_.clear();
    makeMonitor();  // a run of its own: nothing notified yet
    monitor_->start("token-a");
    ASSERT_TRUE(support::pumpUntil([&] { return !monitor_->alerts().empty(); }));
    // The service keeps the requests of the earlier cases, so this case's reports are those after
    // this count.
    const auto before = reports().size();
    // Long enough for two hung reports to time out and be made again, and to show that a refused
    // one is not.
    for (int i = 0; i < 12; ++i) nextCycle();
    const auto sent = reports();
    EXPECT_EQ(sent.size() - before, c.reports);
    // A retry has to repeat the first report's signal time, since that time is part of the key
    // that prevents a second notification.
    EXPECT_TRUE(std::all_of(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end(),
                            [](std::int64_t ms) { return ms == kBoundary - kHour; }))
        << "sent again with the same signal time";
    EXPECT_EQ(notified_.size(), c.notified);
    // Ends this monitor before the next case sets its route, so none of its retries can be
    // answered or counted there.
    monitor_.reset();
  }
}

}  // namespace
