// The chart's market-data triggers against the loopback service and exchange: one market
// history request per 5-minute bucket and window, the statistics load of the enabled panels
// only, the shared retry with its back-off, the pause after a 429, the premium index once a
// minute, and the panels built from what the answers leave in the chart.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/chart_loopback_test.h"
#include "chart/header/indicator_presets.h"
#include "chart/market/market_panels.h"
#include "chart/market/market_requests.h"
#include "chart/market/order_flow_feeds.h"
#include "chart/model/my_chart_state.h"
#include "chart/panels/sub_panel_actions.h"
#include "chart/panels/sub_panel_builders.h"
#include "market_data/streams/agg_trade_stream_manager.h"
#include "support/main_loop.h"

namespace {

using chart::MyChartState;
using indicators::ChartIndicatorId;
using nlohmann::json;
using support::FakeService;
namespace cm = chart::market;

constexpr std::int64_t kHour = 3'600'000;

// Two kinds of time run in these tests. Answers from the loopback servers arrive in real time and
// need the main loop pumped, while timers and pauses follow the test's clock and move only when it
// is advanced. A step that involves both has to do both, and in the right order.
class MarketRequestsTest : public chart::testing::ChartLoopbackTest {
 protected:
  // Milliseconds of the test's clock, not of the system, so candles, funding times and timers
  // agree.
  std::int64_t nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now().time_since_epoch())
        .count();
  }

  // A 1h BTCUSDT chart whose last candle is the current hour.
  std::shared_ptr<MyChartState> makeState(std::set<ChartIndicatorId> shown, int candles = 10) {
    auto state = MyChartState::create(chartServices());
    state->setScreen({1280, 800, 1.0});
    state->setChartWidth(1280);
    state->indicators().enabledIndicators = std::move(shown);
    chart::PriceCandlesAnswer answer;
    answer.symbol = "BTCUSDT";
    answer.timeframe = "1h";
    // The integer division drops the part of the hour already gone, which leaves the current
    // hour's opening time.
    const auto last = nowMs() / kHour * kHour;
    for (int i = 0; i < candles; ++i) {
      // With 10 candles, i = 0 opens nine hours before the last one and i = 9 is the last itself.
      const auto open = last - (candles - 1 - i) * kHour;
      answer.data.push_back({open, 100, 101, 99, 100.0 + i, 1});
    }
    state->applyCandleResponse(std::move(answer), std::nullopt);
    return state;
  }

  // Each comparison adds 0 or 1. The path excludes the query, so requests for different windows
  // count together.
  size_t serviceRequests(std::string_view path) const {
    size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == path;
    return n;
  }
  // Counts only what was addressed to the futures host.
  size_t exchangeRequests(std::string_view path) const {
    size_t n = 0;
    for (const auto& r : exchange_->requestsTo("fapi.binance.com")) n += r.path == path;
    return n;
  }
};

TEST_F(MarketRequestsTest, OneMarketHistoryRequestPerFiveMinuteBucket) {
  service_->route("GET", "/dashboard/market-history", FakeService::Response::json(200, "{}"));
  auto state = makeState({ChartIndicatorId::Lsr});
  cm::requestMarketHistory(*state);
  // The loop has not run since the first call, so its answer cannot have landed; the loading flag
  // has to stop this one.
  cm::requestMarketHistory(*state);  // in flight
  // Waiting for the flag to clear means that the next call can be held back only by the unchanged
  // window and bucket.
  ASSERT_TRUE(support::pumpUntil([&] { return !state->marketPanels().marketHistoryLoading; }));
  cm::requestMarketHistory(*state);  // same window, same bucket
  // An unwanted request would need time to reach the server; counting at once could miss it.
  support::pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(serviceRequests("/dashboard/market-history"), 1u);
  const auto first = service_->requests().front();
  EXPECT_EQ(first.query.at("symbol"), "BTCUSDT");
  EXPECT_EQ(first.query.at("timeframe"), "1h");
  const auto times = state->model().store().openTimes();
  EXPECT_EQ(first.query.at("from_ms"), std::to_string(times.front()));
  // The window ends where the last candle closes, one hour after it opens, so ten candles ask for
  // ten full hours.
  EXPECT_EQ(first.query.at("to_ms"), std::to_string(times.back() + kHour));
  EXPECT_EQ(first.header("Authorization"), "Bearer token-1");
  ASSERT_TRUE(state->marketPanels().marketHistory);
  // The service answered with an empty object, so this mark is added on the chart's side and ties
  // the history to its symbol and timeframe.
  EXPECT_EQ((*state->marketPanels().marketHistory)["_for"], "BTCUSDT|1h");

  // The candles stay as they are, so the bucket is the only thing that changes. A step of one
  // whole bucket always lands in the next one, wherever in a bucket the test began.
  clock_->advance(std::chrono::minutes(5));
  cm::requestMarketHistory(*state);
  ASSERT_TRUE(service_->waitForRequests(2));
}

TEST_F(MarketRequestsTest, OnlyTheEnabledStatisticsAreAskedFor) {
  // An empty list is a valid answer. It must not count as a failure, which the flags and the
  // absent retry timer below confirm.
  exchange_->rest().route("GET", "/futures/data/basis", FakeService::Response::json(200, "[]"));
  auto state = makeState({ChartIndicatorId::Basis});
  cm::requestChartDerivatives(*state);
  ASSERT_TRUE(support::pumpUntil([&] { return !state->marketPanels().derivativesLoading; }));
  EXPECT_EQ(exchangeRequests("/futures/data/basis"), 1u);
  EXPECT_EQ(exchangeRequests("/futures/data/globalLongShortAccountRatio"), 0u);
  // The key ends in two flags. With basis as the only panel on they read false and then true, so a
  // different choice of statistics gives a different key.
  EXPECT_TRUE(state->marketPanels().derivativesKey->ends_with("|false|true"));
  EXPECT_FALSE(state->marketPanels().basisMissing);
  EXPECT_FALSE(state->marketPanels().ratiosMissing);
  EXPECT_FALSE(state->marketPanels().retryTimer);
}

TEST_F(MarketRequestsTest, FailuresShareOneRetryTimerThatBacksOff) {
  exchange_->rest().route("GET", "/futures/data/basis", FakeService::Response::json(500, "{}"));
  auto state = makeState({ChartIndicatorId::Basis});
  auto& m = state->marketPanels();
  cm::requestChartDerivatives(*state);
  ASSERT_TRUE(support::pumpUntil([&] { return !m.derivativesLoading; }));
  EXPECT_TRUE(m.basisMissing);
  ASSERT_TRUE(m.retryTimer);
  // The count is taken with the retry already pending, so an equal number after the next call
  // means that no second timer was added.
  const auto timers = clock_->pendingTimers();
  cm::scheduleMarketDataRetry(*state, false);  // the taker's failure waits for the same timer
  EXPECT_EQ(clock_->pendingTimers(), timers);
  // Set by hand, so that the one firing has the taker's mark to clear as well as the statistics'
  // own.
  m.takerRequestKey = "some|key";

  clock_->advance(std::chrono::milliseconds(11'999));  // 15 s less 20 %
  EXPECT_TRUE(m.derivativesKey);
  // The wait is 15 s give or take 20%, so between 12 and 18 s. 11,999 ms stops just before the
  // earliest firing, and 6,002 more makes 18,001, just past the latest.
  clock_->advance(std::chrono::milliseconds(6'002));
  // The firing only forgets the key; the next trigger then sees a new request and sends it.
  EXPECT_FALSE(m.derivativesKey);
  EXPECT_FALSE(m.takerRequestKey);  // both marks are served by one firing

  cm::requestChartDerivatives(*state);
  // The clock stands still while the answer arrives, so the second wait is measured from here.
  ASSERT_TRUE(support::pumpUntil([&] { return !m.derivativesLoading && m.retryTimer; }));
  clock_->advance(std::chrono::milliseconds(23'999));  // the second wait is about 30 s
  EXPECT_TRUE(m.derivativesKey);
  // 30 s give or take 20% is 24 to 36 s, and 23,999 + 12,002 = 36,001 ms covers it.
  clock_->advance(std::chrono::milliseconds(12'002));
  EXPECT_FALSE(m.derivativesKey);
}

TEST_F(MarketRequestsTest, ATooManyRequestsAnswerPausesWithoutARetry) {
  exchange_->rest().route("GET", "/futures/data/basis",
                          {.status = 429, .headers = {{"Retry-After", "60"}}, .body = "{}"});
  auto state = makeState({ChartIndicatorId::Basis});
  auto& m = state->marketPanels();
  cm::requestChartDerivatives(*state);
  ASSERT_TRUE(support::pumpUntil([&] { return !m.derivativesLoading; }));
  // The pause is kept with the candles' state and not with the panels', and the taker volumes set
  // the same one.
  ASSERT_TRUE(state->candles().exchangePauseUntil);
  EXPECT_FALSE(m.retryTimer);
  // The key was forgotten meanwhile: the paused trigger keeps a retry running.
  m.derivativesKey.reset();
  cm::requestChartDerivatives(*state);
  EXPECT_FALSE(m.derivativesLoading);
  EXPECT_TRUE(m.retryTimer);
  // Still the first request alone: the second trigger started a retry but sent nothing.
  EXPECT_EQ(exchangeRequests("/futures/data/basis"), 1u);
}

TEST_F(MarketRequestsTest, TakerVolumesComeBackWhenTheirPauseEnds) {
  exchange_->rest().route("GET", "/fapi/v1/klines",
                          {.status = 429, .headers = {{"Retry-After", "60"}}, .body = "[]"});
  // More candles than one request covers, so that the start of the window shows how it is cut.
  auto state = makeState({ChartIndicatorId::TradeCount}, 1500);
  auto& m = state->marketPanels();
  // The call returns nothing; it starts the load, and the outcome is read from the panels' state.
  cm::takerFlowSeries(*state);
  ASSERT_TRUE(m.takerRequestKey);
  const auto times = state->model().store().openTimes();
  // The key holds the symbol, the timeframe, the window and the limit. Of 1,500 candles the latest
  // 1,000 are asked for, so the window starts at index 500. It ends a millisecond before the last
  // candle closes, which leaves out the next candle.
  EXPECT_EQ(*m.takerRequestKey,
            fmt::format("BTCUSDT|1h|{}|{}|1000", times[500], times.back() + kHour - 1));
  ASSERT_TRUE(support::pumpUntil([&] { return !m.takerLoading; }));
  ASSERT_TRUE(state->candles().exchangePauseUntil);
  // Being told to wait is not treated as missing data, so the flag stays off.
  EXPECT_FALSE(m.takerMissing);

  // Nothing loads during the pause, whatever the builds.
  m.takerRequestKey = "older";
  // The key now differs from the one this chart would ask with, so only the pause can hold the
  // load back.
  cm::takerFlowSeries(*state);
  EXPECT_FALSE(m.takerLoading);
  // One second short of the 60 in Retry-After. The two further seconds below pass its end.
  clock_->advance(std::chrono::seconds(59));
  EXPECT_TRUE(m.takerRequestKey);
  // When it ends the key is forgotten, so an unchanged daily or weekly chart loads again.
  clock_->advance(std::chrono::seconds(2));
  EXPECT_FALSE(m.takerRequestKey);
  // A kline row holds the quote volume at index 7, the trade count at 8 and the taker buys' quote
  // volume at 10. Here that is 100 in all, 7 trades and 70 bought, which leaves 30 sold.
  exchange_->rest().route(
      "GET", "/fapi/v1/klines",
      FakeService::Response::json(
          200, json::array({{times.back(), "1", "1", "1", "1", "1", 0, "100", 7, "0", "70", "0"}})
                   .dump()));
  cm::takerFlowSeries(*state);
  ASSERT_TRUE(support::pumpUntil([&] { return !m.takerLoading; }));
  EXPECT_EQ(m.takerKey, "BTCUSDT|1h");
  const auto& counts = cm::tradeCountSeriesOf(*state);
  // Buys of 70 outweigh sells of 30, so the 7 trades stand on the buy side of the last candle.
  EXPECT_EQ(counts.buySideCount.back(), 7);
}

// The basis and taker-flow panels are drawn from what the exchange's answers leave in the chart.
TEST_F(MarketRequestsTest, TheBasisAndTakerFlowPanelsReadTheExchangesAnswers) {
  // Rounded in the same way as in makeState, so the rows carry the candles' own opening times.
  const auto last = nowMs() / kHour * kHour;
  json basis = json::array();
  // Eleven points for ten candles: i = 0 is the first candle's opening time and i = 10 is last + 1
  // h, the end of the current candle.
  for (int i = 0; i <= 10; ++i) {
    // A basis of 10 on an index price of 10,000 is 0.1%, the +0.1000% expected below.
    basis.push_back(
        {{"basis", "10"}, {"indexPrice", "10000"}, {"timestamp", last - (9 - i) * kHour}});
  }
  exchange_->rest().route("GET", "/futures/data/basis",
                          FakeService::Response::json(200, basis.dump()));
  json klines = json::array();
  for (int i = 0; i < 10; ++i) {
    klines.push_back(
        {last - (9 - i) * kHour, "1", "1", "1", "1", "1", 0, "100", 7, "0", "70", "0"});
  }
  exchange_->rest().route("GET", "/fapi/v1/klines",
                          FakeService::Response::json(200, klines.dump()));
  auto state = makeState({ChartIndicatorId::Basis, ChartIndicatorId::TakerFlow});
  common::ColorSet colours;
  chart::SubPanelContext context{*state, colours, texts::Language::English, true};
  const auto* basisBuilder = chart::subPanelBuilderFor(ChartIndicatorId::Basis);
  const auto* flowBuilder = chart::subPanelBuilderFor(ChartIndicatorId::TakerFlow);
  ASSERT_TRUE(basisBuilder && flowBuilder);
  // The first build has nothing to draw yet and must still return a panel. The title changes only
  // when a later build finds the answers.
  EXPECT_EQ((*basisBuilder)(context)->title, "BASIS: No data");
  EXPECT_EQ((*flowBuilder)(context)->title, "Taker Flow: No data");
  auto& m = state->marketPanels();
  // Both loads have to finish, as they are separate requests and may land in either order.
  ASSERT_TRUE(support::pumpUntil([&] { return m.derivatives && !m.takerLoading; }));
  EXPECT_EQ((*basisBuilder)(context)->title, "BASIS: +0.1000%");
  // Every candle has the same volumes, and the title gives 70 and not 700, so it reads one candle
  // and not the sum of ten.
  EXPECT_EQ((*flowBuilder)(context)->title, "Taker Flow  Buy 70.0 · Sell 30.0 · Net +40.0");
}

TEST_F(MarketRequestsTest, TheFundingPanelReadsTheServiceAndThePremiumIndex) {
  const auto last = nowMs() / kHour * kHour;
  json funding = json::array();
  // Four payments eight hours apart, the last at the current hour. The panel's yearly figure rests
  // on that spacing: 0.01% × 3 × 365 = 10.95%.
  for (int i = 0; i < 4; ++i) {
    funding.push_back({{"time_ms", last - (3 - i) * 8 * kHour}, {"rate", 0.0001}});
  }
  service_->route("GET", "/dashboard/price-derivatives",
                  FakeService::Response::json(
                      200, json{{"open_interest", json::array()}, {"funding", funding}}.dump()));
  // The extra 30 seconds keep the wait away from a whole minute; the text drops them and reads 3h
  // 5m.
  exchange_->rest().route(
      "GET", "/fapi/v1/premiumIndex",
      FakeService::Response::json(
          200, json{{"lastFundingRate", "0.0001"},
                    {"nextFundingTime", nowMs() + 3 * kHour + 5 * 60'000 + 30'000}}
                   .dump()));
  auto state = makeState({ChartIndicatorId::Fr});
  common::ColorSet colours;
  chart::SubPanelContext context{*state, colours, texts::Language::English, true};
  const auto* builder = chart::subPanelBuilderFor(ChartIndicatorId::Fr);
  ASSERT_TRUE(builder);
  (*builder)(context);
  // The title needs the service's funding rates and the condition text needs the premium index, so
  // the second build waits for both.
  ASSERT_TRUE(support::pumpUntil([&] {
    auto& m = state->marketPanels();
    return m.priceDerivatives && m.premiumIndex && !m.premiumIndexLoading;
  }));
  const auto panel = (*builder)(context);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->title, "FR: +0.0100% · ≈ +10.95%/yr");
  EXPECT_EQ(panel->options.conditionText, "━ Positive · Longs pay shorts · Next +0.0100% in 3h 5m");
  // Once a minute: a second build asks for nothing more.
  (*builder)(context);
  // Leaves time for a repeated request to arrive before the counts are read.
  support::pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(exchangeRequests("/fapi/v1/premiumIndex"), 1u);
  EXPECT_EQ(serviceRequests("/dashboard/price-derivatives"), 1u);
  for (const auto& r : service_->requests()) {
    if (r.path != "/dashboard/price-derivatives") continue;
    const auto times = state->model().store().openTimes();
    // The raw query is compared, so the order of the parameters matters too. The window starts one
    // candle later than the market history's, at the close of the first candle, and ends at the
    // close of the last.
    EXPECT_EQ(r.rawQuery,
              "symbol=BTCUSDT&timeframe=1h&from_ms=" + std::to_string(times.front() + kHour) +
                  "&to_ms=" + std::to_string(times.back() + kHour))
        << "in the service's order";
  }
}

TEST_F(MarketRequestsTest, TheOpenInterestAndRatioPanelsWithoutData) {
  // A server error on every source, so neither panel has anything to fall back on.
  service_->route("GET", "/dashboard/price-derivatives", FakeService::Response::json(500, "{}"));
  service_->route("GET", "/dashboard/market-history", FakeService::Response::json(500, "{}"));
  exchange_->rest().route("GET", "/futures/data/globalLongShortAccountRatio",
                          FakeService::Response::json(500, "{}"));
  auto state = makeState({ChartIndicatorId::Oi, ChartIndicatorId::Lsr});
  common::ColorSet colours;
  chart::SubPanelContext context{*state, colours, texts::Language::English, true};
  auto oi = cm::openInterestPanel(context);
  auto lsr = cm::longShortRatioPanel(context);
  ASSERT_TRUE(support::pumpUntil([&] { return state->marketPanels().ratiosMissing; }));
  // The first builds started the loads; these read the state left by the failure.
  oi = cm::openInterestPanel(context);
  lsr = cm::longShortRatioPanel(context);
  ASSERT_TRUE(oi && lsr);
  EXPECT_EQ(oi->title, "OI: No data");
  // The series are all there without data, so the panel keeps its shape.
  EXPECT_EQ(oi->series.size(), 7u);
  // No open interest: no made-up scale on the right, and no value tag.
  for (double v : chart::labelValues(oi->bottom, oi->top, oi->options.labelStep))
    EXPECT_EQ(oi->options.valueFormatter(v), "") << v;
  EXPECT_EQ(lsr->title, "L/S: No data");
  // The help is offered because the ratios come from the exchange and their request failed.
  EXPECT_TRUE(lsr->options.exchangeHelp);
  EXPECT_EQ(lsr->bottom, 0);  // no value: the empty range
  EXPECT_EQ(lsr->top, 100);
}

TEST_F(MarketRequestsTest, ABurstOfLiquidationsRepaintsOnceAfterHalfASecond) {
  const std::string path = "/market/ws/btcusdt@forceOrder";
  exchange_->addStream(path);
  auto state = makeState({ChartIndicatorId::Liquidations});
  auto stream = market_data::LiquidationStream::create(
      {.webSocketBase = exchange_->streamUrl(), .clock = clock_});
  auto& m = state->marketPanels();
  // Put in place before the feed starts, so that the feed connects to the loopback exchange.
  m.liquidationStream = stream;
  cm::startLiquidationFeed(*state);
  ASSERT_EQ(m.liquidationSymbol, "btcusdt");
  // Frames sent before the connection stands would have no one to receive them.
  ASSERT_TRUE(exchange_->waitForConnections(path, 1));
  int rebuilds = 0;
  // Counting begins after the start, so repaints caused by setting up are left out.
  auto counting = state->observe([&] { ++rebuilds; });
  const auto now = nowMs();
  std::vector<std::string> frames;
  for (int i = 0; i < 30; ++i) {
    // Each event is worth 30,000 × 2 = 60,000. A forced sell closes a long position, so it counts
    // as a long.
    frames.push_back(json{{"e", "forceOrder"},
                          {"E", now},
                          {"o", {{"S", "SELL"}, {"ap", "30000"}, {"z", "2"}, {"T", now}}}}
                         .dump());
  }
  exchange_->sendFrames(path, frames);
  // All thirty frames are identical and all thirty are kept: equal events are not merged.
  ASSERT_TRUE(support::pumpUntil([&] {
    const auto* h = m.liquidations.find("btcusdt");
    return h && h->events.size() == 30;
  }));
  // The events are stored at once; only the repaint waits.
  EXPECT_EQ(rebuilds, 0);
  clock_->advance(std::chrono::milliseconds(499));
  EXPECT_EQ(rebuilds, 0);
  // 499 + 2 = 501 ms, just past the half second, and thirty events make one rebuild.
  clock_->advance(std::chrono::milliseconds(2));
  EXPECT_EQ(rebuilds, 1);
  const auto& series = cm::liquidationsSeriesOf(*state);
  EXPECT_EQ(series.count.back(), 30);
  // Liquidated longs are stored as negative values so that they draw below zero: 30 × 60,000 =
  // 1,800,000.
  EXPECT_EQ(series.longs.back(), -30 * 60'000.0);

  // Turning the panel off stops the stream and records the stop.
  state->indicators().enabledIndicators.clear();
  // The same call starts or stops the feed, depending on whether the panel is in the enabled set.
  cm::startLiquidationFeed(*state);
  EXPECT_FALSE(m.liquidationSymbol);
  // The events stay in memory after the stop, and the mark tells where the record ends.
  EXPECT_TRUE(m.liquidations.find("btcusdt")->stoppedAt);
  EXPECT_FALSE(stream->connected());
}

TEST_F(MarketRequestsTest, ADerivativesAnswerAfterTheChartClosedIsDropped) {
  // The answer holds a real value, so applying it by mistake would leave something to see.
  auto late = FakeService::Response::json(
      200, R"({"open_interest":[{"time_ms":1,"value":2}],"funding":[]})");
  late.delay = std::chrono::milliseconds(200);
  service_->route("GET", "/dashboard/price-derivatives", late);
  auto state = makeState({ChartIndicatorId::Oi});
  cm::requestPriceDerivatives(*state);
  ASSERT_TRUE(state->marketPanels().priceDerivativesLoading);
  // The request must have reached the service before the chart closes; otherwise the test would
  // not cover an answer under way.
  ASSERT_TRUE(service_->waitForRequests(1));
  state->dispose();
  // The test still holds the state after dispose, so the flag can be read.
  ASSERT_TRUE(support::pumpUntil([&] { return !state->marketPanels().priceDerivativesLoading; }))
      << "the flag is cleared";
  // Longer than the answer's 200 ms delay, so the answer has had its chance to be applied.
  support::pumpFor(std::chrono::milliseconds(300));
  EXPECT_FALSE(state->marketPanels().priceDerivatives);
}

// In its reduced form the chart asks for no order flow, taker volumes, premium index or service
// history, even with their panels in the set; the statistics and the service's derivatives
// load in both forms.
TEST_F(MarketRequestsTest, TheReducedFormAsksForNeitherOrderFlowNorServerHistory) {
  const std::string liquidations = "/market/ws/btcusdt@forceOrder";
  exchange_->addStream(liquidations);
  service_->route("GET", "/dashboard/market-history", FakeService::Response::json(200, "{}"));
  service_->route("GET", "/dashboard/price-derivatives",
                  FakeService::Response::json(200, R"({"open_interest":[],"funding":[]})"));
  exchange_->rest().route("GET", "/fapi/v1/premiumIndex",
                          FakeService::Response::json(200, R"({"lastFundingRate":"0.0001"})"));
  exchange_->rest().route("GET", "/fapi/v1/klines", FakeService::Response::json(200, "[]"));
  exchange_->rest().route("GET", "/api/v3/klines", FakeService::Response::json(200, "[]"));
  exchange_->rest().route("GET", "/futures/data/basis", FakeService::Response::json(200, "[]"));
  // Each row pairs a trigger with a counter of what its server has seen. The counters only grow,
  // so the loop compares them with a value taken just before the trigger.
  const struct {
    const char* name;
    void (*trigger)(MyChartState&);
    std::function<size_t()> asked;
    bool askedWhenReduced;
  } triggers[] = {
      {"market history", cm::requestMarketHistory,
       [&] { return serviceRequests("/dashboard/market-history"); }, false},
      {"premium index", cm::requestPremiumIndex,
       [&] { return exchangeRequests("/fapi/v1/premiumIndex"); }, false},
      {"taker volumes", cm::takerFlowSeries,
       [&] { return exchangeRequests("/fapi/v1/klines") + exchangeRequests("/api/v3/klines"); },
       false},
      {"liquidations", cm::startLiquidationFeed,
       [&] { return exchange_->handshakes(liquidations).size(); }, false},
      {"statistics", cm::requestChartDerivatives,
       [&] { return exchangeRequests("/futures/data/basis"); }, true},
      {"service derivatives", cm::requestPriceDerivatives,
       [&] { return serviceRequests("/dashboard/price-derivatives"); }, true},
  };
  // The full form runs the same triggers to show that each one does ask under this setup; without
  // it, silence in the reduced form would prove little.
  for (const bool reduced : {true, false}) {
    for (const auto& t : triggers) {
      const auto before = t.asked();
      // A fresh chart for each trigger, so no key, flag or pause is carried over from the row
      // before.
      auto state = makeState({});
      state->setReducedMode(reduced);
      // Put in past the reduced form's own removal: the triggers hold by themselves.
      state->indicators().enabledIndicators = {ChartIndicatorId::TradeCount,
                                               ChartIndicatorId::Liquidations,
                                               ChartIndicatorId::Basis, ChartIndicatorId::Fr};
      state->marketPanels().liquidationStream = market_data::LiquidationStream::create(
          {.webSocketBase = exchange_->streamUrl(), .clock = clock_});
      t.trigger(*state);
      const bool expected = !reduced || t.askedWhenReduced;
      if (expected) {
        EXPECT_TRUE(support::pumpUntil([&] { return t.asked() > before; }))
            << t.name << (reduced ? " reduced" : "");
      } else {
        // That nothing is sent can only be shown by waiting a while and counting again.
        support::pumpFor(std::chrono::milliseconds(50));
        EXPECT_EQ(t.asked(), before) << t.name << " reduced";
      }
      // Emptying the set and calling the feed again closes the liquidation stream, so no
      // connection runs on into the next round.
      state->indicators().enabledIndicators.clear();
      cm::startLiquidationFeed(*state);
      state->dispose();
    }
  }
  // The large-trade feed is never taken from the stream managers.
  auto state = makeState({});
  state->setReducedMode(true);
  state->indicators().enabledIndicators = {ChartIndicatorId::LargeTrades};
  // The stream managers are shared by the whole process, so the number is compared with its
  // earlier value and not with zero.
  const auto registered = market_data::AggTradeStreamManager::shared().registered();
  cm::fetchLargeTrades(*state);
  EXPECT_FALSE(state->marketPanels().largeTradeFeed);
  EXPECT_EQ(market_data::AggTradeStreamManager::shared().registered(), registered);
}

// The reduced form takes its fourteen missing indicators out of every set put in, turns none of
// them on again, and locks nothing.
TEST_F(MarketRequestsTest, TheReducedFormDropsItsMissingIndicatorsAndLocksNothing) {
  using I = ChartIndicatorId;
  // Without a token the chart is signed out, the state in which locks apply. This makes the
  // unlocked results below meaningful.
  session_.update([](auto& f) { f.token.reset(); });
  auto state = makeState({I::Ma, I::Oi, I::TakerFlow, I::Liquidity, I::Fr, I::Wvf});
  state->indicators().panelOrder = {I::Oi, I::TakerFlow, I::Fr, I::Wvf};
  EXPECT_TRUE(state->isIndicatorLocked(I::TakerFlow));  // signed out
  state->setReducedMode(true);
  // Four of the six are taken out. The panel order is pruned along with the set, so no removed
  // panel keeps a place; Ma was never in it.
  EXPECT_EQ(state->indicators().enabledIndicators, (std::set<I>{I::Ma, I::Fr}));
  EXPECT_EQ(state->indicators().panelOrder, (std::vector<I>{I::Fr}));
  for (const auto id : {I::TakerFlow, I::LargeTrades, I::TradeCount, I::Liquidations, I::Liquidity})
    EXPECT_FALSE(state->isIndicatorLocked(id)) << indicators::indicatorKey(id);
  // A refused toggle returns false and leaves the set as it was, while one that the reduced form
  // has goes through.
  EXPECT_FALSE(chart::toggleIndicator(*state, I::Obv, true));
  EXPECT_TRUE(chart::toggleIndicator(*state, I::Rsi, true));
  EXPECT_EQ(state->indicators().enabledIndicators, (std::set<I>{I::Ma, I::Fr, I::Rsi}));
  // A preset brings its whole set; the reduced form keeps only what it has.
  chart::applyChartPreset(*state, chart::ChartPreset::Trader);
  for (const auto id : state->indicators().enabledIndicators)
    EXPECT_FALSE(chart::missingInReducedMode(id)) << indicators::indicatorKey(id);
  int counted = 0;
  // Walks every indicator value. One added to or taken from the missing list changes the total and
  // has to be matched here.
  for (std::size_t i = 0; i < indicators::kIndicatorCount; ++i)
    counted += chart::missingInReducedMode(static_cast<I>(i));
  EXPECT_EQ(counted, 14);
}

}  // namespace
