// The background RSI-divergence check against the loopback service and exchange on a manual
// clock: which candle each check looks at, the early report and its confirmation under one key,
// and which answers notify.

#include "alerts/background/background_rsi_check.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "data_sync_test.h"

namespace {

using data_sync_test::FakeService;
using nlohmann::json;
using namespace std::chrono_literals;

constexpr std::int64_t kHour = 3'600'000;
// An hour's boundary, 2027-01-15T08:00:00Z.
constexpr std::int64_t kBoundary = 1'800'000'000'000;
constexpr const char* kTriggerPath = "/users/me/rsi-divergence-alerts/1/trigger";

struct Candle {
  std::int64_t openMs;
  double close;
};

// Hourly closes that rise fast, pull back and rise slowly to a higher high with a weaker RSI,
// the last candle opening at `lastOpenMs`; `drop` is the close that turns them down.
struct Divergence {
  std::vector<Candle> candles;
  double drop = 0;
  // The series has 34 closes: 24 alternating between 100 and 101, then 104, 107, 110, then 109,
  // 108, 107, then 108 up to 111. The second high, 111, tops the first, 110, but is reached in
  // steps of 1 instead of 3, which is what weakens its RSI. `drop` becomes 111 - 4 = 107.
  explicit Divergence(std::int64_t lastOpenMs) {
    std::vector<double> closes;
    for (int i = 0; i < 24; ++i) closes.push_back(100 + i % 2);
    for (int i = 0; i < 3; ++i) closes.push_back(closes.back() + 3);
    for (int i = 0; i < 3; ++i) closes.push_back(closes.back() - 1);
    for (int i = 0; i < 4; ++i) closes.push_back(closes.back() + 1);
    drop = closes.back() - 4;
    // Counting back 33 hours from `lastOpenMs` puts the last of the 34 closes exactly on it, so a
    // test picks the hour in which the series ends and the rest follows.
    const auto first = lastOpenMs - static_cast<std::int64_t>(closes.size() - 1) * kHour;
    for (std::size_t i = 0; i < closes.size(); ++i)
      candles.push_back({first + static_cast<std::int64_t>(i) * kHour, closes[i]});
  }
  // Returns a copy with a 35th candle, opening one hour after the last and closing at `drop`. The
  // expected `signal_ms` is this candle's open time, not that of the high before it.
  std::vector<Candle> turned() const {
    auto all = candles;
    all.push_back({candles.back().openMs + kHour, drop});
    return all;
  }
};

class BackgroundRsiCheckTest : public data_sync_test::DataSyncTest {
 protected:
  void SetUp() override {
    DataSyncTest::SetUp();
    if (HasFatalFailure()) return;
    // An interval that no test served gets a 200 with an empty list, because operator[] adds an
    // empty entry. The query's `limit` is not applied: the whole served list goes out in its own
    // order.
    exchange_->rest().route("GET", "/fapi/v1/klines", [this](const FakeService::Request& request) {
      const std::scoped_lock lock(mutex_);
      json rows = json::array();
      for (const auto& c : served_[request.query.at("interval")])
        rows.push_back({c.openMs, std::to_string(c.close), std::to_string(c.close + 0.5),
                        std::to_string(c.close - 0.5), std::to_string(c.close), "1"});
      return FakeService::Response::json(200, rows.dump());
    });
    list(R"({"id":1,"symbol":"BTC","timeframe":"1h","enabled":true})");
    answerTriggers(true);
    check_ = std::make_unique<alerts::background::BackgroundRsiCheck>(connections());
  }

  void serve(const std::string& interval, std::vector<Candle> candles) {
    const std::scoped_lock lock(mutex_);
    served_[interval] = std::move(candles);
  }
  void list(const std::string& alerts) {
    service_->route("GET", "/users/me/rsi-divergence-alerts",
                    FakeService::Response::json(200, R"({"alerts":[)" + alerts + "]}"));
  }
  void answerTriggers(bool notify) {
    service_->route("POST", kTriggerPath,
                    FakeService::Response::json(
                        200, std::string(R"({"notify":)") + (notify ? "true" : "false") + "}"));
  }
  // Runs the check with the clock at `msFromBoundary`.
  void runAt(std::int64_t msFromBoundary) {
    // The argument counts from kBoundary and is not a step: runAt(4000) after runAt(2000) moves
    // the clock by 2 s. Calls within one test therefore go forward in time.
    const auto at = std::chrono::system_clock::time_point(
        std::chrono::milliseconds(kBoundary + msFromBoundary));
    clock_->advance(std::chrono::duration_cast<std::chrono::milliseconds>(at - clock_->now()));
    std::optional<bool> stop;
    check_->run([&](bool s) { stop = s; });
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_TRUE(support::pumpUntil([&] { return stop.has_value(); }));
    EXPECT_FALSE(*stop);
  }
  std::vector<std::string> reports() const {
    std::vector<std::string> out;
    // The request log is not cleared between runs, so expected lists and counts add up over
    // successive runAt calls.
    for (const auto& request : service_->requests())
      if (request.path == kTriggerPath) out.push_back(request.body);
    return out;
  }
  // Compared as text with the body that was sent, so field order and spacing have to match
  // exactly.
  static std::string report(std::int64_t signalMs) {
    return R"({"kind":"DOWN","signal_ms":)" + std::to_string(signalMs) + "}";
  }
  std::vector<std::string> fetched() const {
    std::vector<std::string> out;
    for (const auto& r : exchangeRequests("/fapi/v1/klines")) out.push_back(r.rawQuery);
    return out;
  }

  std::unique_ptr<alerts::background::BackgroundRsiCheck> check_;
  // Guards `served_`, which tests replace between runs and the route handler reads to answer.
  std::mutex mutex_;
  std::map<std::string, std::vector<Candle>> served_;
};

TEST_F(BackgroundRsiCheckTest, AClosedCandleIsCheckedOnceItIsThreeSecondsOldAndListed) {
  list(R"({"id":1,"symbol":"BTC","timeframe":"1h","enabled":true},)"
       R"({"id":2,"symbol":"SOL","timeframe":"5m","enabled":true},)"
       R"({"id":3,"symbol":"XRP","timeframe":"1d","enabled":true},)"
       R"({"id":4,"symbol":"ETH","timeframe":"1h","enabled":false})");
  // The last candle of `shape` opens at 06:00, so the turning one covers 07:00 to 08:00.
  const Divergence shape(kBoundary - 2 * kHour);
  serve("1h", shape.turned());  // the turning candle closed at the boundary
  runAt(2000);                  // the candle before it is still the last closed one
  // Of the four listed alerts just the enabled 1h one leads to a query; the 5m, the 1d and the
  // disabled one do not.
  EXPECT_EQ(fetched(), std::vector<std::string>{"symbol=BTCUSDT&interval=1h&limit=200"});
  EXPECT_TRUE(reports().empty());

  serve("1h", shape.candles);  // the exchange has not listed the candle that closed yet
  // Both runs find the candle old enough but absent, so neither may count it as checked: 1 fetch
  // before plus 2 here makes 3.
  runAt(4000);
  runAt(5000);
  EXPECT_EQ(fetched().size(), 3u) << "asked again while the candle is missing";
  EXPECT_TRUE(reports().empty());

  serve("1h", shape.turned());
  runAt(6000);
  EXPECT_EQ(reports(), std::vector<std::string>{report(kBoundary - kHour)});
  ASSERT_EQ(notifier_->keys(),
            std::vector<std::string>{"rsi-divergence:1:" + std::to_string(kBoundary - kHour)});
  runAt(7000);
  EXPECT_EQ(fetched().size(), 4u) << "a checked candle is not fetched again";
}

TEST_F(BackgroundRsiCheckTest, AnEarlyFindAndItsConfirmationNotifyOnce) {
  const Divergence shape(kBoundary - kHour);
  serve("1h", shape.candles);
  // This single half-hour candle covers 08:00 to 08:30, the first half of the 1h candle that is
  // still forming, and already closes at the turning price of 107.
  serve("30m", {{kBoundary, shape.drop}});
  runAt(60'000);  // the closed candle's RSI is at a high: the forming candle is watched
  runAt(30 * 60'000);
  EXPECT_TRUE(reports().empty()) << "the first half hour counts 3 s late";
  runAt(30 * 60'000 + 3000);
  EXPECT_EQ(reports(), std::vector<std::string>{report(kBoundary)});
  ASSERT_EQ(notifier_->shown.size(), 1u);
  EXPECT_NE(notifier_->shown[0].notice.body.find("Confirmed early: the 1h candle is still open."),
            std::string::npos);
  // The two fetches are the 1h list at 08:01 and the 30m list at 08:30:03; the run at 08:30:00 and
  // this one add none.
  runAt(45 * 60'000);
  EXPECT_EQ(fetched().size(), 2u) << "one early report for the candle";

  serve("1h", shape.turned());
  // At 09:00:03 the formerly open candle has closed and is checked as a closed one. It is posted
  // again with the same `signal_ms`, and although the service answers notify, the key already
  // shown holds back a second notice.
  runAt(60 * 60'000 + 3000);
  EXPECT_EQ(reports(), (std::vector<std::string>{report(kBoundary), report(kBoundary)}));
  EXPECT_EQ(notifier_->shown.size(), 1u) << "the same pivot, the same key";
}

TEST_F(BackgroundRsiCheckTest, AnAnswerThatDoesNotNotifyLeavesTheKeyFree) {
  const Divergence shape(kBoundary - kHour);
  serve("1h", shape.candles);
  serve("30m", {{kBoundary, shape.drop}});
  // The service is told of the early find but declines the notice. Were the key taken at that
  // moment, the confirmation an hour after the boundary would stay silent although it is answered
  // with notify.
  answerTriggers(false);
  runAt(60'000);
  runAt(30 * 60'000 + 3000);
  EXPECT_EQ(reports().size(), 1u);
  EXPECT_TRUE(notifier_->shown.empty());

  answerTriggers(true);
  serve("1h", shape.turned());
  runAt(60 * 60'000 + 3000);
  EXPECT_EQ(reports().size(), 2u);
  EXPECT_EQ(notifier_->keys(),
            std::vector<std::string>{"rsi-divergence:1:" + std::to_string(kBoundary)});
}

}  // namespace
