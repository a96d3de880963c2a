// The chart's overlay load on a manual clock against the loopback service: the window and key of
// a request, once per window and clock minute, nothing while a load runs but a forced load after
// it, the answer kept with the symbol it was for, and who may see the overlay at all.

#include "analytics/smc/smc_overlay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "chart/chart_loopback_test.h"
#include "chart/header/smc_access.h"
#include "support/main_loop.h"

namespace {

using namespace std::chrono_literals;
using chart::MyChartState;
using indicators::ChartIndicatorId;
using nlohmann::json;
using support::FakeService;

constexpr char kPath[] = "/dashboard/smc/overlay";
constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kT = 1'709'251'200'000;  // 2024-03-01 00:00 UTC

class SmcOverlayTest : public chart::testing::ChartLoopbackTest {
 protected:
  void SetUp() override {
    ChartLoopbackTest::SetUp();
    if (HasFatalFailure()) return;
    chart::forgetSmcAccess();
    session_.update([](auto& f) { f.isAdmin = true; });
    serve(R"({"tested": true, "setups": [{"signal_time_ms": 1709251260000, "limit": 100,
              "stop": 99, "target": 103, "direction": "LONG"}]})");
  }
  void TearDown() override {
    if (state_) state_->dispose();
    chart::forgetSmcAccess();
  }
  void serve(const std::string& body, std::chrono::milliseconds delay = 0ms) {
    auto response = FakeService::Response::json(200, body);
    response.delay = delay;
    service_->route("GET", kPath, response);
  }
  // A chart with the overlay on and `count` candles a minute apart from kT.
  void makeChart(const std::string& symbol, int count, const std::string& timeframe = "1m") {
    if (!state_) {
      state_ = MyChartState::create(chartServices());
      state_->indicators().enabledIndicators.insert(ChartIndicatorId::Smc);
    }
    chart::PriceCandlesAnswer answer;
    answer.symbol = symbol;
    answer.timeframe = timeframe;
    for (int i = 0; i < count; ++i) answer.data.push_back({kT + i * kMinute, 100, 101, 99, 100, 1});
    state_->applyCandleResponse(answer, std::nullopt);
  }
  std::int64_t nowMs() const { return clock_->now().time_since_epoch() / 1ms; }
  // Just past the start of a clock minute.
  void alignToMinute() {
    clock_->advance(std::chrono::milliseconds(kMinute - nowMs() % kMinute + 1));
  }
  bool idle() {
    return support::pumpUntil([&] { return !state_->smcLoading; }, 10s);
  }
  std::shared_ptr<MyChartState> state_;
};

TEST_F(SmcOverlayTest, TheWindowOfThreeCandlesAndItsKey) {
  makeChart("ETHUSDT", 3);
  smc::loadSmcOverlay(*state_);
  ASSERT_TRUE(idle());
  ASSERT_EQ(service_->requestCount(), 1u);
  const auto request = service_->requests()[0];
  EXPECT_EQ(request.rawQuery, "symbol=ETHUSDT&timeframe=1m&start_ms=1709251200000&end_ms=" +
                                  std::to_string(kT + 3 * kMinute));
  EXPECT_EQ(request.header("Authorization"), "Bearer token-1");
  EXPECT_EQ(state_->smcRequestKey,
            "ETHUSDT|1m|1709251200000|1709251380000|" + std::to_string(nowMs() / kMinute));
  ASSERT_TRUE(state_->smcOverlay);
  EXPECT_EQ((*state_->smcOverlay)["_for"], "ETHUSDT|1m");
  EXPECT_EQ(smc::smcSetupsForChart(*state_, "ETHUSDT", "1m").size(), 1u);
}

TEST_F(SmcOverlayTest, NothingIsAskedWithoutAWindow) {
  makeChart("ETHUSDT", 1);
  smc::loadSmcOverlay(*state_);
  EXPECT_FALSE(state_->smcLoading);
  makeChart("", 5);
  smc::loadSmcOverlay(*state_);
  EXPECT_FALSE(state_->smcLoading);
  // The overlay switched off.
  makeChart("ETHUSDT", 5);
  state_->indicators().enabledIndicators.erase(ChartIndicatorId::Smc);
  smc::loadSmcOverlay(*state_);
  EXPECT_FALSE(state_->smcLoading);
  // No token: scheduled, then nothing sent.
  state_->indicators().enabledIndicators.insert(ChartIndicatorId::Smc);
  session_.update([](auto& f) { f.token = ""; });
  smc::loadSmcOverlay(*state_);
  ASSERT_TRUE(idle());
  support::pumpFor(50ms);
  EXPECT_EQ(service_->requestCount(), 0u);
}

TEST_F(SmcOverlayTest, OneRequestPerWindowAndMinute) {
  alignToMinute();
  makeChart("ETHUSDT", 10);
  for (int i = 0; i < 10; ++i) {
    smc::loadSmcOverlay(*state_);
    ASSERT_TRUE(idle());
    clock_->advance(3s);
  }
  EXPECT_EQ(service_->requestCount(), 1u);
  clock_->advance(60s);
  smc::loadSmcOverlay(*state_);
  ASSERT_TRUE(idle());
  EXPECT_EQ(service_->requestCount(), 2u);
  // A new candle is a new window at once.
  makeChart("ETHUSDT", 11);
  smc::loadSmcOverlay(*state_);
  ASSERT_TRUE(idle());
  EXPECT_EQ(service_->requestCount(), 3u);
  // Force sends the same key again.
  smc::loadSmcOverlay(*state_, true);
  ASSERT_TRUE(idle());
  EXPECT_EQ(service_->requestCount(), 4u);
}

TEST_F(SmcOverlayTest, ABuildDuringALoadWaitsAndAForceRunsAfterIt) {
  serve(R"({"setups": []})", 400ms);
  makeChart("ETHUSDT", 10);
  smc::loadSmcOverlay(*state_);
  ASSERT_TRUE(service_->waitForRequests(1));
  const auto key = state_->smcRequestKey;
  // A new window while the load runs: nothing starts and the key stays.
  makeChart("ETHUSDT", 11);
  smc::loadSmcOverlay(*state_);
  EXPECT_EQ(state_->smcRequestKey, key);
  // A saved rule asks with force meanwhile: it goes as soon as the load ends.
  smc::loadSmcOverlay(*state_, true);
  ASSERT_TRUE(service_->waitForRequests(2));
  EXPECT_EQ(service_->requests()[1].rawQuery.find("end_ms=" + std::to_string(kT + 11 * kMinute)) !=
                std::string::npos,
            true)
      << service_->requests()[1].rawQuery;
  ASSERT_TRUE(idle());
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 2u);
}

TEST_F(SmcOverlayTest, AnAnswerBelongsToItsSymbol) {
  makeChart("ETHUSDT", 10);
  smc::loadSmcOverlay(*state_);
  ASSERT_TRUE(idle());
  ASSERT_EQ(smc::smcSetupsForChart(*state_, "ETHUSDT", "1m").size(), 1u);
  makeChart("BTCUSDT", 10);
  EXPECT_TRUE(smc::smcSetupsForChart(*state_, "BTCUSDT", "1m").empty());
  EXPECT_TRUE(smc::smcSetupsForChart(*state_, "ETHUSDT", "15m").empty());
  EXPECT_EQ((*state_->smcOverlay)["_for"], "ETHUSDT|1m");  // kept until the next answer
  // A failed load leaves the stored answer.
  service_->route("GET", kPath, FakeService::Response::json(200, "[]"));
  smc::loadSmcOverlay(*state_);
  ASSERT_TRUE(idle());
  EXPECT_EQ((*state_->smcOverlay)["_for"], "ETHUSDT|1m");
  serve(R"({"setups": [1, {"signal_time_ms": 1}, {"signal_time_ms": 2}]})");
  smc::loadSmcOverlay(*state_, true);
  ASSERT_TRUE(idle());
  EXPECT_EQ((*state_->smcOverlay)["_for"], "BTCUSDT|1m");
  EXPECT_EQ(smc::smcSetupsForChart(*state_, "BTCUSDT", "1m").size(), 2u);
}

TEST_F(SmcOverlayTest, AMemberTheServerRefusesNeverAsks) {
  session_.update([](auto& f) { f.isAdmin = false; });
  service_->route("GET", "/dashboard/smc/access",
                  FakeService::Response::json(200, R"({"available": false})"));
  makeChart("ETHUSDT", 10);
  state_->checkSmcAccess();
  ASSERT_TRUE(service_->waitForRequests(1));
  support::pumpFor(100ms);
  EXPECT_FALSE(state_->smcOverlayAvailable());
  EXPECT_FALSE(state_->smcOverlayEnabled());
  smc::loadSmcOverlay(*state_);
  support::pumpFor(100ms);
  EXPECT_EQ(service_->requestCount(), 1u);  // the access question only
  // Sub-administrators may always.
  session_.update([](auto& f) { f.isSubadmin = true; });
  EXPECT_TRUE(state_->smcOverlayEnabled());
}

TEST(SmcOverlayReadingTest, TimesPricesAndBars) {
  const struct {
    json value;
    std::optional<std::int64_t> time;
    std::optional<double> price;
  } values[] = {
      {1.7e12, 1'700'000'000'000, 1.7e12},   {"1709251200000", 1'709'251'200'000, 1709251200000.0},
      {"101.5", std::nullopt, 101.5},        {" 42 ", 42, 42},
      {"12abc", std::nullopt, std::nullopt}, {"", std::nullopt, std::nullopt},
      {json(), std::nullopt, std::nullopt},  {true, std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},   {-3.9, -3, -3.9},
  };
  for (const auto& v : values) {
    EXPECT_EQ(smc::readSmcTime(v.value), v.time) << v.value.dump();
    EXPECT_EQ(smc::readSmcPrice(v.value), v.price) << v.value.dump();
  }
  const std::int64_t times[] = {10, 20, 30};
  const struct {
    std::optional<std::int64_t> t;
    std::optional<int> bar;
  } bars[] = {{9, std::nullopt}, {10, 0}, {25, 1}, {30, 2}, {90, 2}, {std::nullopt, std::nullopt}};
  for (const auto& b : bars) EXPECT_EQ(smc::barIndexAtTime(times, b.t), b.bar) << b.t.value_or(-1);
  EXPECT_EQ(smc::barIndexAtTime({}, 10), std::nullopt);

  const auto setup = smc::readSmcOverlaySetup(json::parse(
      R"({"signal_time_ms": "25", "limit": "100.5", "stop": 99, "direction": "long"})"));
  EXPECT_EQ(setup.signalTimeMs, 25);
  EXPECT_EQ(setup.limit, 100.5);
  EXPECT_FALSE(setup.isLong);  // only "LONG" is long
  EXPECT_EQ(setup.status, "PENDING");
  // A text where the list belongs gives no setups; the answer is bounded.
  EXPECT_TRUE(smc::readSmcOverlaySetups(json{{"setups", "many"}}).empty());
  json many = {{"setups", json::array()}};
  for (std::size_t i = 0; i < smc::kMaxSmcSetups + 5; ++i)
    many["setups"].push_back({{"signal_time_ms", i}});
  EXPECT_EQ(smc::readSmcOverlaySetups(many).size(), smc::kMaxSmcSetups);
}

}  // namespace
