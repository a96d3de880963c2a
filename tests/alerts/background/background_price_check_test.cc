// The background price check against the loopback service and exchange: how the coins are
// priced, what a limit from the exchange holds back, which alerts are reported or rearmed, and
// when the server's answer raises a notice.

#include "alerts/background/background_price_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>

#include "common/debug_log.h"
#include "data_sync_test.h"

namespace {

using data_sync_test::FakeService;
using nlohmann::json;
using namespace std::chrono_literals;

// Runs one BackgroundPriceCheck against a fake service that holds the alerts and a fake exchange
// that prices them. The exchange's handler and the test body share price_ and limited_, which are
// read and written under mutex_.
class BackgroundPriceCheckTest : public data_sync_test::DataSyncTest {
 protected:
  void SetUp() override {
    DataSyncTest::SetUp();
    if (HasFatalFailure()) return;
    // Each coin costs 100; one asked for alone answers as one object.
    exchange_->rest().route("GET", "/fapi/v1/ticker/price", [this](const FakeService::Request& r) {
      // Held until the handler returns, so the limit and the price used in one answer belong
      // together.
      const std::scoped_lock lock(mutex_);
      // A request without a symbol asks for all coins at once and is represented by the empty
      // string.
      const auto symbol = r.query.contains("symbol") ? r.query.at("symbol") : "";
      if (limited_.contains(symbol)) return FakeService::Response::json(429, "{}");
      if (!symbol.empty())
        return FakeService::Response::json(
            200, json{{"symbol", symbol}, {"price", std::to_string(price_)}}.dump());
      // Here the price is a JSON number, while the answer for one coin gives it as text, so the
      // check has to read both forms.
      json all = json::array();
      for (const auto* coin : {"BTC", "ETH", "SOL", "XRP", "ADA", "DOT", "LTC"})
        all.push_back({{"symbol", std::string(coin) + "USDT"}, {"price", price_}});
      return FakeService::Response::json(200, all.dump());
    });
    // The check keeps its alerts and any hold between runs, so a test that needs a fresh start has
    // to replace it.
    check_ = std::make_unique<alerts::background::BackgroundPriceCheck>(connections());
  }

  // The fields are pasted in as raw JSON members, so they need their own quotes but no braces or
  // trailing comma.
  static std::string alert(int id, const std::string& symbol, const std::string& fields) {
    return R"({"id":)" + std::to_string(id) + R"(,"symbol":")" + symbol + R"(","enabled":true,)" +
           fields + "}";
  }
  void triggerAnswer(int id, const std::string& answer) {
    service_->route("POST", "/users/me/price-alerts/" + std::to_string(id) + "/trigger",
                    FakeService::Response::json(200, answer));
  }
  // Waits for the callback, because it writes to a local of this function. If none comes, the
  // expectation fails and the answer is false.
  bool run() {
    std::optional<bool> stop;
    check_->run([&](bool s) { stop = s; });
    EXPECT_TRUE(support::pumpUntil([&] { return stop.has_value(); }));
    return stop.value_or(false);
  }
  // Covers the whole test so far, not just the last run, and leaves out rearm requests.
  std::vector<std::string> triggerBodies() const {
    std::vector<std::string> out;
    for (const auto& r : service_->requests())
      if (r.path.ends_with("/trigger")) out.push_back(r.path + " " + r.body);
    return out;
  }

  void setPrice(double price) {
    const std::scoped_lock lock(mutex_);
    price_ = price;
  }

  std::mutex mutex_;
  double price_ = 100;
  std::set<std::string> limited_;
  std::unique_ptr<alerts::background::BackgroundPriceCheck> check_;
};

TEST_F(BackgroundPriceCheckTest, FiveCoinsArePricedOneByOneAndSixAllAtOnce) {
  const std::vector<std::string> coins = {"BTC", "ETH", "SOL", "XRP", "ADA", "DOT"};
  // Up to five coins are asked for by symbol, one request each. With six there is a single request
  // with an empty query.
  for (const size_t count : {5u, 6u}) {
    SCOPED_TRACE(count);
    std::string list;
    for (size_t i = 0; i < count; ++i)
      list += (i ? "," : "") + alert(static_cast<int>(i + 1), coins[i], R"("target_price":500)");
    priceAlerts("[" + list + "]");
    // A new check loads the second list right away, without the clock having to move on from the
    // first round.
    check_ = std::make_unique<alerts::background::BackgroundPriceCheck>(connections());
    const auto before = exchangeRequests("/fapi/v1/ticker/price");
    EXPECT_FALSE(run());
    const auto after = exchangeRequests("/fapi/v1/ticker/price");
    std::vector<std::string> queries;
    // The exchange still holds the requests of the five-coin round, so only those after the
    // earlier count belong to this one.
    for (size_t i = before.size(); i < after.size(); ++i) queries.push_back(after[i].rawQuery);
    // The order in which separate price requests arrive is not what this test is about, so they
    // are compared sorted.
    std::ranges::sort(queries);
    if (count == 5)
      EXPECT_EQ(queries,
                (std::vector<std::string>{"symbol=ADAUSDT", "symbol=BTCUSDT", "symbol=ETHUSDT",
                                          "symbol=SOLUSDT", "symbol=XRPUSDT"}));
    else
      EXPECT_EQ(queries, std::vector<std::string>{""});
    for (const auto& r : after) EXPECT_FALSE(r.header("Authorization")) << "no token to exchanges";
  }
}

// At a price of 100 each of the three alerts has passed its target of 50. BTC and SOL are priced
// normally, yet the 429 for ETH alone keeps them from being triggered too.
TEST_F(BackgroundPriceCheckTest, OneLimitedPriceHoldsTheWholeCheckForAMinute) {
  priceAlerts("[" + alert(1, "BTC", R"("target_price":50,"armed":true,"direction":"UP")") + "," +
              alert(2, "ETH", R"("target_price":50,"armed":true,"direction":"UP")") + "," +
              alert(3, "SOL", R"("target_price":50,"armed":true,"direction":"UP")") + "]");
  {
    const std::scoped_lock lock(mutex_);
    limited_ = {"ETHUSDT"};
  }
  EXPECT_FALSE(run());
  EXPECT_TRUE(triggerBodies().empty()) << "no alert is compared with a price";
  const auto asked = service_->requestCount() + exchange_->rest().requestCount();
  clock_->advance(59s);
  EXPECT_FALSE(run());
  // During the hold neither the service nor the exchange is asked for anything. The limit is still
  // in place at 59 seconds, so a request would have been counted here.
  EXPECT_EQ(service_->requestCount() + exchange_->rest().requestCount(), asked);
  // Brings the clock to exactly 60 seconds, the first moment at which the check runs again.
  clock_->advance(1s);
  {
    const std::scoped_lock lock(mutex_);
    limited_.clear();
  }
  EXPECT_FALSE(run());
  EXPECT_EQ(triggerBodies().size(), 3u);
}

TEST_F(BackgroundPriceCheckTest, WhatEachAlertAsksOfTheServer) {
  // The price is 100 throughout. An armed UP alert triggers at or above its target and a DOWN
  // alert at or below it. A disarmed one is rearmed only with EVERY_TIME and once the price is
  // back short of the target: 100 is under 101, but not under 99. A target that is not a number
  // asks for nothing.
  const struct {
    std::string fields;
    std::string asked;  // "trigger", "rearm" or ""
  } cases[] = {
      {R"("target_price":100,"direction":"UP","armed":true)", "trigger"},  // at the target
      {R"("target_price":"100","direction":"DOWN","armed":true)", "trigger"},
      {R"("target_price":101,"direction":"UP","armed":true)", ""},
      {R"("target_price":101,"direction":"UP","armed":false,"frequency":"EVERY_TIME")", "rearm"},
      {R"("target_price":99,"direction":"UP","armed":false,"frequency":"EVERY_TIME")", ""},
      {R"("target_price":101,"direction":"UP","armed":false,"frequency":"ONCE")", ""},
      {R"("target_price":101,"direction":"UP","armed":false,"frequency":"DAILY")", ""},
      {R"("target_price":"soon","direction":"UP","armed":true)", ""},
  };
  std::string list;
  for (size_t i = 0; i < std::size(cases); ++i) {
    list += (i ? "," : "") + alert(static_cast<int>(i + 1), "BTC", cases[i].fields);
    const auto path = "/users/me/price-alerts/" + std::to_string(i + 1);
    // The server refuses both calls, so no notice is raised and only the requests themselves are
    // judged.
    service_->route("POST", path + "/trigger", FakeService::Response::json(500, "{}"));
    service_->route("POST", path + "/rearm", FakeService::Response::json(500, "{}"));
  }
  priceAlerts("[" + list +
              R"(,{"id":99,"symbol":"BTC","enabled":"true","armed":true,)"
              R"("target_price":1,"direction":"UP"}])");
  EXPECT_FALSE(run());
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto path = "/users/me/price-alerts/" + std::to_string(i + 1);
    // The flag converts to 0 or 1, so this also checks that an expected request was sent exactly
    // once.
    EXPECT_EQ(requestsTo("POST", path + "/trigger"), cases[i].asked == "trigger") << i;
    EXPECT_EQ(requestsTo("POST", path + "/rearm"), cases[i].asked == "rearm") << i;
  }
  // With a target of 1 this alert would trigger if its text "true" were taken as enabled.
  EXPECT_EQ(requestsTo("POST", "/users/me/price-alerts/99/trigger"), 0u) << "enabled is a flag";
  EXPECT_TRUE(notifier_->shown.empty());
}

TEST_F(BackgroundPriceCheckTest, TheServerSaysWhetherATriggerNotifies) {
  const std::string armed = R"("target_price":90,"direction":"UP","armed":true)";
  priceAlerts("[" + alert(1, "BTC", armed) + "," + alert(2, "ETH", armed) + "]");
  // The first answer has no trigger count; the second does not notify.
  triggerAnswer(1,
                R"({"notify":true,"alert":{"id":1,"symbol":"BTC","enabled":true,"armed":false}})");
  // Alert 2 is triggered just as alert 1 is, but notify is false, so it must leave no notice.
  triggerAnswer(2, R"({"notify":false,"alert":{"id":2,"symbol":"ETH","enabled":true,)"
                   R"("armed":false,"trigger_count":4}})");
  setPrice(42);
  EXPECT_FALSE(run());
  EXPECT_EQ(triggerBodies(), (std::vector<std::string>{}));  // 42 is under both targets

  setPrice(100);
  clock_->advance(61s);  // the list is loaded again
  EXPECT_FALSE(run());
  // The key holds the alert's id and its trigger count, and the count missing from the first
  // answer reads as 0. The payload adds the symbol.
  ASSERT_EQ(notifier_->keys(), std::vector<std::string>{"price-alert:1:0"});
  const auto& shown = notifier_->shown[0].notice;
  EXPECT_EQ(shown.payload, "price-alert:1:0:BTC");
  EXPECT_EQ(shown.title, "BTC/USDT price alert");
  EXPECT_NE(shown.body.find("has risen to"), std::string::npos);
  // The price goes out as text with a decimal part, so 100 becomes "100.0".
  EXPECT_EQ(triggerBodies(),
            (std::vector<std::string>{R"(/users/me/price-alerts/1/trigger {"price":"100.0"})",
                                      R"(/users/me/price-alerts/2/trigger {"price":"100.0"})"}));

  // Both alerts are the answers' records now: disarmed, so nothing is sent again.
  EXPECT_FALSE(run());
  // The clock has not moved since the last run, so the list, which still says armed, is not loaded
  // again over the answers' records.
  EXPECT_EQ(triggerBodies().size(), 2u);
}

TEST_F(BackgroundPriceCheckTest, APriceTooSmallForItsShortFormIsSentWithoutAnExponent) {
  priceAlerts("[" + alert(1, "BTC", R"("target_price":0.0000002,"direction":"DOWN","armed":true)") +
              "]");
  triggerAnswer(1, R"({"notify":false,"alert":{"id":1}})");
  // Replaces the fixture's handler with one fixed answer. The price of 0.0000001 is under the
  // target of 0.0000002, so the DOWN alert triggers.
  exchange_->rest().route(
      "GET", "/fapi/v1/ticker/price",
      FakeService::Response::json(200, R"({"symbol":"BTCUSDT","price":"0.0000001"})"));
  EXPECT_FALSE(run());
  EXPECT_EQ(triggerBodies(),
            std::vector<std::string>{R"(/users/me/price-alerts/1/trigger )"
                                     R"({"price":")" +
                                     alerts::formatTriggerPrice(0.0000001) + R"("})"});
  // The shortest form of this number would be 1e-07; the formatter has to write the digits out
  // instead.
  EXPECT_EQ(alerts::formatTriggerPrice(0.0000001).find('e'), std::string::npos);
}

TEST_F(BackgroundPriceCheckTest, AListStopsAtAThousandAndAFailureIsLoggedWithoutTheToken) {
  std::string list;
  for (int i = 1; i <= 1001; ++i)
    list += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + "}";
  priceAlerts("[" + list + "]");
  EXPECT_FALSE(run());
  // 1001 alerts were served and the last one is dropped.
  EXPECT_EQ(check_->state().alerts.size(), 1000u);

  // Declared before the capture, so it outlives the callback that writes to it.
  std::vector<std::string> logged;
  const common::DebugLogCapture capture([&](const std::string& line) { logged.push_back(line); });
  // The JSON is cut short, so the request succeeds but its body cannot be read. After 61 seconds
  // the check loads the list again and meets it.
  service_->route("GET", "/users/me/price-alerts", FakeService::Response::json(200, "{"));
  clock_->advance(61s);
  EXPECT_FALSE(run());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_TRUE(logged[0].starts_with("Background price alert check failed: ")) << logged[0];
  // tok-A is the token these requests carry, and it must not reach the log through the failure's
  // text.
  EXPECT_EQ(logged[0].find("tok-A"), std::string::npos);
}

}  // namespace
