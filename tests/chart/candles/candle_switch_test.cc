// A switch of timeframe or coin whose answer is slow, against the loopback service: an older
// page asked meanwhile continues the rows on screen (their coin and timeframe) and never mixes
// in rows of the new choice; the rows on screen count as the previous choice's (stale) until the
// new answer applies; a failed switch leaves a truthful chart and the rows it had.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "chart/candles/candle_history.h"
#include "chart/candles/candle_texts.h"
#include "chart/candles/stale_candles.h"
#include "chart/chart_loopback_test.h"
#include "support/main_loop.h"

namespace {

using nlohmann::json;
using support::FakeService;

constexpr std::int64_t kEnd = 1'798'761'600'000;  // 2027-01-01 00:00 UTC
constexpr std::int64_t kHour = 3'600'000;

std::int64_t stepOf(const std::string& timeframe) { return timeframe == "4h" ? 4 * kHour : kHour; }

class CandleSwitch : public chart::testing::ChartLoopbackTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ChartLoopbackTest::SetUp());
    // As the server answers: the asked coin and timeframe (1h by default); an older page of 50
    // rows before the asked time. The first load is quick; later ones as the test says.
    service_->route("GET", "/dashboard/price-candles", [this](const FakeService::Request& r) {
      const auto symbol = r.query.contains("symbol") ? r.query.at("symbol") : "BTC/USDT";
      auto timeframe = r.query.contains("timeframe") ? r.query.at("timeframe") : "1h";
      const auto step = stepOf(timeframe);
      json answer{{"symbol", symbol},
                  {"timeframe", timeframe},
                  {"available_timeframes", {"1h", "4h"}},
                  {"has_more_history", true}};
      if (r.query.contains("before_time_ms")) {
        if (pageNamesAnother_) answer["timeframe"] = "4h";
        answer["data"] =
            chart::testing::serviceRows(std::stoll(r.query.at("before_time_ms")) - step, step, 50);
        return FakeService::Response::json(200, answer.dump());
      }
      answer["data"] = chart::testing::serviceRows(kEnd, step, 300);
      auto response = FakeService::Response::json(switchFails_ ? 500 : 200, answer.dump());
      if (loads_++ > 0) response.delay = switchDelay_.load();
      return response;
    });
  }

  // The responder reads this fixture's flags: the service stops before they go.
  void TearDown() override { service_.reset(); }

  // A chart of BTC/USDT 1h loaded, with its fill page in.
  std::shared_ptr<chart::MyChartState> loadedChart() {
    auto services = chartServices();
    services.loadOlderPage = chart::loadPriceCandles;
    auto state = chart::MyChartState::create(std::move(services));
    state->setScreen({1280, 800, 1.0});
    state->setChartWidth(1280);
    state->candles().chartSymbol = "BTC/USDT";
    state->candles().chartTimeframe = "1h";
    state->start();
    EXPECT_TRUE(support::pumpUntil([&] {
      return !state->candles().candlesLoading && !state->candles().olderCandlesLoading &&
             state->candleCount() == 350;
    })) << state->candleCount();
    return state;
  }

  // The requests for older pages so far.
  std::vector<FakeService::Request> pageRequests() const {
    std::vector<FakeService::Request> found;
    for (auto& r : service_->requests())
      if (r.path == "/dashboard/price-candles" && r.query.contains("before_time_ms"))
        found.push_back(r);
    return found;
  }

  // Every step between neighbouring rows is `step`.
  static bool rowsStep(const chart::MyChartState& state, std::int64_t step) {
    const auto& times = state.model().store().openTimes();
    for (std::size_t i = 1; i < times.size(); ++i)
      if (times[i] - times[i - 1] != step) return false;
    return !times.empty();
  }

  std::atomic<int> loads_{0};
  std::atomic<std::chrono::milliseconds> switchDelay_{std::chrono::milliseconds(1500)};
  std::atomic<bool> switchFails_{false};
  std::atomic<bool> pageNamesAnother_{false};
};

const struct Switch {
  const char* name;
  std::function<void(chart::MyChartState&)> choose;
  std::string symbolAfter;
  std::int64_t stepAfter;
} kSwitches[] = {
    {"the timeframe to 4h", [](auto& s) { s.candles().chartTimeframe = "4h"; }, "BTC/USDT",
     4 * kHour},
    {"the coin to ETH/USDT", [](auto& s) { s.candles().chartSymbol = "ETH/USDT"; }, "ETH/USDT",
     kHour},
};

TEST_F(CandleSwitch, AnOlderPageDuringASwitchContinuesTheRowsOnScreen) {
  for (const auto& change : kSwitches) {
    SCOPED_TRACE(change.name);
    loads_ = 0;
    auto state = loadedChart();
    ASSERT_TRUE(rowsStep(*state, kHour));
    const auto oldest = state->model().store().openTimes().front();

    change.choose(*state);
    state->loadCandles();
    EXPECT_EQ(chart::candleStaleness(*state), chart::CandleStaleness::Loading);
    const auto pagesBefore = pageRequests().size();
    clock_->advance(chart::kOlderLoadSpacing);
    chart::loadPriceCandles(*state, false);
    ASSERT_TRUE(support::pumpUntil([&] { return !state->candles().olderCandlesLoading; }));
    ASSERT_TRUE(state->candles().candlesLoading) << "the switch is still pending";

    const auto pages = pageRequests();
    ASSERT_EQ(pages.size(), pagesBefore + 1);
    EXPECT_EQ(pages.back().query.at("symbol"), "BTC/USDT");
    EXPECT_EQ(pages.back().query.at("timeframe"), "1h");
    EXPECT_EQ(pages.back().query.at("before_time_ms"), std::to_string(oldest));
    EXPECT_EQ(state->candleCount(), 400) << "the page went before the rows";
    EXPECT_TRUE(rowsStep(*state, kHour)) << "no rows of the new choice among them";
    EXPECT_EQ(state->candles().loadedAnswer->symbol, "BTC/USDT");

    ASSERT_TRUE(support::pumpUntil([&] { return !state->candles().candlesLoading; }));
    EXPECT_EQ(state->candles().loadedAnswer->symbol, change.symbolAfter);
    EXPECT_TRUE(rowsStep(*state, change.stepAfter)) << "the new answer's rows alone";
    EXPECT_EQ(chart::candleStaleness(*state), chart::CandleStaleness::Fresh);
  }
}

TEST_F(CandleSwitch, APageNamingAnotherTimeframeIsNotPutBeforeTheRows) {
  auto state = loadedChart();
  pageNamesAnother_ = true;
  clock_->advance(chart::kOlderLoadSpacing);
  chart::loadPriceCandles(*state, false);
  ASSERT_TRUE(support::pumpUntil([&] { return !state->candles().olderCandlesLoading; }));
  EXPECT_EQ(state->candleCount(), 350);
  EXPECT_TRUE(rowsStep(*state, kHour));
  EXPECT_TRUE(state->candles().hasMoreHistory) << "a stray page does not end the history";
}

TEST_F(CandleSwitch, TheRowsOnScreenAreStaleUntilTheNewAnswerApplies) {
  auto state = loadedChart();
  EXPECT_EQ(chart::candleStaleness(*state), chart::CandleStaleness::Fresh);

  // A reload of the same choice (the refresh, a gap) shows its own rows: not stale.
  state->loadCandles();
  EXPECT_TRUE(state->candles().candlesLoading);
  EXPECT_EQ(chart::candleStaleness(*state), chart::CandleStaleness::Fresh);
  ASSERT_TRUE(support::pumpUntil([&] { return !state->candles().candlesLoading; }));

  for (const auto& change : kSwitches) {
    SCOPED_TRACE(change.name);
    change.choose(*state);
    state->loadCandles();
    EXPECT_EQ(chart::candleStaleness(*state), chart::CandleStaleness::Loading);
    support::pumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(chart::candleStaleness(*state), chart::CandleStaleness::Loading) << "still slow";
    ASSERT_TRUE(support::pumpUntil([&] { return !state->candles().candlesLoading; }));
    EXPECT_EQ(chart::candleStaleness(*state), chart::CandleStaleness::Fresh);
  }
}

TEST_F(CandleSwitch, AFailedSwitchLeavesATruthfulChart) {
  auto state = loadedChart();
  switchFails_ = true;
  switchDelay_ = std::chrono::milliseconds(200);
  const auto first = state->model().store().openTimes().front();

  const auto loadToTheEnd = [&] {
    state->loadCandles();
    return support::pumpUntil([&] { return !state->candles().candlesLoading; });
  };

  // The timeframe: the one on screen is chosen again.
  state->candles().chartTimeframe = "4h";
  ASSERT_TRUE(loadToTheEnd());
  EXPECT_EQ(state->candles().chartTimeframe, "1h");
  EXPECT_EQ(chart::candleStaleness(*state), chart::CandleStaleness::Fresh);
  EXPECT_EQ(state->candleCount(), 350) << "nothing lost";
  EXPECT_EQ(state->model().store().openTimes().front(), first);

  // The coin (its tab is already the active one): the rows stay, marked as failed.
  state->candles().chartSymbol = "ETH/USDT";
  ASSERT_TRUE(loadToTheEnd());
  EXPECT_EQ(state->candles().chartSymbol, "ETH/USDT");
  EXPECT_EQ(chart::candleStaleness(*state), chart::CandleStaleness::Failed);
  EXPECT_EQ(state->candleCount(), 350) << "nothing lost";

  // The next load that succeeds ends it.
  switchFails_ = false;
  state->loadCandles();
  EXPECT_EQ(chart::candleStaleness(*state), chart::CandleStaleness::Loading);
  ASSERT_TRUE(support::pumpUntil([&] { return !state->candles().candlesLoading; }));
  EXPECT_EQ(chart::candleStaleness(*state), chart::CandleStaleness::Fresh);
  EXPECT_EQ(state->candles().loadedAnswer->symbol, "ETH/USDT");
}

TEST(CandleTexts, EveryRowHasItsFourForms) {
  for (const auto* row : chart::candle_texts::kAll)
    EXPECT_FALSE(row->en.empty() || row->ms.empty() || row->zhHans.empty() || row->zhHant.empty())
        << row->key;
}

}  // namespace
