// The chart state and its candle load against the loopback service and exchange: only the
// newest load applies, the exchange-only timeframes, the fall-back of an empty exchange answer,
// the exchange's pause, the indicator locks, candle times in the member's zone, the first
// viewport after layout, the held price range and the shared measures of the panels.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "chart/candles/price_candles_load.h"
#include "chart/chart_loopback_test.h"
#include "chart/model/chart_metrics.h"
#include "chart/model/my_chart_state.h"
#include "support/main_loop.h"

namespace {

using chart::MyChartState;
using indicators::ChartIndicatorId;
using nlohmann::json;
using support::FakeService;

constexpr char kCandlesPath[] = "/dashboard/price-candles";
constexpr char kKlinesPath[] = "/fapi/v1/klines";
// In milliseconds, like the open times; it is the default spacing of the service's rows.
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kStart = 1'709'251'200'000;  // 2024-03-01 00:00 UTC

// The fields are mixed on purpose: the high is sent as text and the others as numbers, and the
// timestamp is junk because the open time in milliseconds is what counts. Row i has open 100 + i
// and close 100.5 + i.
json serviceRows(int count, std::int64_t step = kHour) {
  json rows = json::array();
  for (int i = 0; i < count; ++i) {
    rows.push_back({{"open_time_ms", kStart + i * step},
                    {"timestamp", "ignored"},
                    {"open", 100 + i},
                    {"high", std::to_string(101 + i)},
                    {"low", 99 + i},
                    {"close", 100.5 + i},
                    {"volume", 3}});
  }
  return rows;
}

// Symbol and timeframe are what the service claims to answer, whatever was asked, so a test can
// return another coin or timeframe and watch how the chart reacts. The rows stay an hour apart for
// any timeframe.
std::string serviceAnswer(std::string_view symbol, std::string_view timeframe, int rows) {
  return json{{"symbol", symbol},          {"timeframe", timeframe},
              {"data", serviceRows(rows)}, {"available_timeframes", {"15m", "1h"}},
              {"has_more_history", true},  {"last_updated", "2024-03-01 02:00:00"}}
      .dump();
}

// Rows in the exchange's form: arrays read by position, prices as text, the open time first and
// the close time one millisecond before the next open. They are a week apart whichever interval is
// asked for, so three rows end with the one opening on 2024-03-15.
std::string klines(int count) {
  json rows = json::array();
  const std::int64_t week = 7 * 24 * kHour;
  for (int i = 0; i < count; ++i) {
    const auto open = kStart + i * week;
    rows.push_back({open, "60000.1", "61000", "59000", "60500.5", "12.5", open + week - 1, "0", 10,
                    "0", "0", "0"});
  }
  return rows.dump();
}

class ChartStateTest : public chart::testing::ChartLoopbackTest {
 protected:
  void SetUp() override {
    ChartLoopbackTest::SetUp();
    // A fatal failure in the base set-up ends only that function, so it has to be checked here
    // before going on.
    if (HasFatalFailure()) return;
    // The answer about this access is shared between chart states, so one left by an earlier test
    // would keep a later one from asking.
    chart::forgetSmcAccess();
  }

  // Builds a laid-out chart, 1280 wide, and records both what the host is told about loading and
  // what observers see at each notification. Nothing is loaded until the test starts it.
  std::shared_ptr<MyChartState> makeState() {
    MyChartState::HostConfig host;
    host.onLoadingChanged = [this](bool loading) { loadingTold_.push_back(loading); };
    auto state = MyChartState::create(chartServices(), std::move(host));
    state->setScreen({1280, 800, 1.0});
    state->setChartWidth(1280);
    // The observer takes a raw pointer: a shared one held by the state's own observer would form a
    // cycle and keep the state alive.
    subscription_ = state->observe([this, raw = state.get()] {
      notified_.push_back(
          {raw->candles().loadedAnswer ? raw->candles().loadedAnswer->symbol.value_or("") : "",
           raw->candles().candlesLoading});
    });
    return state;
  }

  // Picks out the candle requests in the order they reached the service, so any others do not
  // disturb the counts and indexes.
  std::vector<FakeService::Request> candleRequests() const {
    std::vector<FakeService::Request> found;
    for (auto& r : service_->requests())
      if (r.path == kCandlesPath) found.push_back(r);
    return found;
  }

  common::Subscription subscription_;
  std::vector<bool> loadingTold_;
  std::vector<std::pair<std::string, bool>> notified_;  // (applied symbol, loading)
};

TEST_F(ChartStateTest, OfTwoQuickLoadsOnlyTheSecondAppliesAndEndsTheLoading) {
  // The delay keeps the first answer on its way until the second load has been made and answered.
  auto slow = FakeService::Response::json(200, serviceAnswer("BTC/USDT", "1h", 5));
  slow.delay = std::chrono::milliseconds(400);
  service_->route("GET", kCandlesPath, slow);
  auto state = makeState();
  state->candles().chartSymbol = "BTC/USDT";
  state->candles().chartTimeframe = "1h";
  state->start();
  // The first request must have reached the service before the route is replaced, or it could be
  // given the quick answer too.
  ASSERT_TRUE(service_->waitForRequests(1));

  // The second answer names another coin and has 7 rows instead of 5, so the applied one can be
  // recognised by symbol and by count.
  service_->route("GET", kCandlesPath,
                  FakeService::Response::json(200, serviceAnswer("ETH/USDT", "4h", 7)));
  state->candles().chartTimeframe = "4h";
  state->loadCandles();
  ASSERT_TRUE(support::pumpUntil([&] { return state->candles().loadedAnswer.has_value(); }));
  // Waits longer than the 400 ms delay, so the late answer has had its chance to overwrite the
  // newer one.
  support::pumpFor(std::chrono::milliseconds(600));  // the first answer arrives meanwhile

  EXPECT_EQ(state->candles().loadedAnswer->symbol, "ETH/USDT");
  EXPECT_EQ(state->candles().loadedAnswer->id, 1u) << "exactly one answer applied";
  EXPECT_EQ(state->candleCount(), 7);
  EXPECT_FALSE(state->candles().candlesLoading);
  // An empty symbol marks a notification sent before any answer was applied. Each of these must
  // still report loading, since the load that was overtaken may not end the loading of its
  // successor.
  for (const auto& [symbol, loading] : notified_) {
    if (symbol.empty()) {
      EXPECT_TRUE(loading) << "loading ended before the newest answer";
    }
  }
  ASSERT_FALSE(loadingTold_.empty());
  EXPECT_FALSE(loadingTold_.back());
  const auto requests = candleRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].query.at("timeframe"), "4h");
  EXPECT_EQ(requests[1].query.at("limit"), "300");
  // The coin is still the one chosen on the chart; ETH/USDT occurs only in the answer.
  EXPECT_EQ(requests[1].query.at("symbol"), "BTC/USDT");
  EXPECT_EQ(requests[1].query.at("timezone"), "UTC");
  // The raw query fixes both the order of the parameters and the escaping of the slash in the
  // symbol as %2F, which the parsed map cannot show.
  EXPECT_EQ(requests[1].rawQuery, "limit=300&symbol=BTC%2FUSDT&timeframe=4h&timezone=UTC")
      << "in the service's order";
  EXPECT_EQ(requests[1].header("Authorization"), "Bearer token-1");
}

TEST_F(ChartStateTest, HostReloadsOnceThePreferencesAreInAndAClosedChartDropsItsAnswer) {
  auto slow = FakeService::Response::json(200, serviceAnswer("BTC/USDT", "1h", 3));
  // Long enough for the chart to be closed while the third step's request is unanswered.
  slow.delay = std::chrono::milliseconds(200);
  service_->route("GET", kCandlesPath, slow);
  auto state = makeState();
  state->candles().chartSymbol = "BTC/USDT";
  // The steps run on one state. A counter that arrives before the preferences counts as seen: the
  // same value asks nothing once they are in, and only the change from 1 to 2 loads.
  const struct {
    const char* name;
    bool preferencesLoaded;
    int counter;
    std::size_t requests;
  } steps[] = {
      {"a new counter before the preferences", false, 1, 0},
      {"the same counter", true, 1, 0},
      {"a new counter", true, 2, 1},
  };
  for (const auto& step : steps) {
    state->preferencesLoaded = step.preferencesLoaded;
    state->updateHostConfig({step.counter, {}, false});
    if (step.requests > 0) {
      ASSERT_TRUE(service_->waitForRequests(step.requests)) << step.name;
    } else {
      // There is no event to wait for when nothing should happen, so the loop runs briefly to give
      // an unwanted request time to show.
      support::pumpFor(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(candleRequests().size(), step.requests) << step.name;
  }

  state->dispose();  // closed while the answer is on its way
  // Taken after the close, so that anything dispose itself reports is not counted against the
  // check below.
  const auto told = notified_.size();
  support::pumpFor(std::chrono::milliseconds(400));
  EXPECT_FALSE(state->candles().loadedAnswer);
  EXPECT_EQ(state->candleCount(), 0);
  EXPECT_EQ(notified_.size(), told) << "nothing happens after the close";
  state->updateHostConfig({3, {}, false});
  // The id stays at 1 from the single load of the third step, although the counter is new again.
  EXPECT_EQ(state->candles().candleRequestId, 1) << "a closed chart loads nothing";
}

TEST_F(ChartStateTest, ExchangeOnlyTimeframesComeFromBinance) {
  // A source of nullopt means the service's own candles were used. With the service's timeframes
  // known, it is first asked for a few rows and the exchange for the candles; if the exchange
  // gives none, a second service request brings its default timeframe, hence 15m, 5 candles and 2
  // requests.
  const struct {
    const char* name;
    const char* chosen;  // a timeframe the service does not offer
    FakeService::Response klines;
    std::optional<std::string> source, timeframe;
    int candles;
    std::size_t serviceRequests;
    std::optional<std::chrono::seconds> pause;
    bool more = false;
    const char* lastUpdated = nullptr;
    const char* shown = "BTC/USDT";
    bool fresh = false;  // the service's timeframes not known yet
  } cases[] = {
      {"weekly candles from the exchange", "1w", FakeService::Response::json(200, klines(3)),
       "binance", "1w", 3, 1, std::nullopt, false, "2024-03-15 00:00:00"},
      {"300 exchange candles: more history", "5m", FakeService::Response::json(200, klines(300)),
       "binance", "5m", 300, 1, std::nullopt, true},
      {"299 exchange candles: the oldest reached", "5m",
       FakeService::Response::json(200, klines(299)), "binance", "5m", 299, 1, std::nullopt, false},
      {"an empty exchange answer: the service's default timeframe", "1w",
       FakeService::Response::json(200, "[]"), std::nullopt, "15m", 5, 2, std::nullopt},
      {"a fresh chart asks the service for 1m, then the exchange", "1m",
       FakeService::Response::json(200, klines(300)), "binance", "1m", 300, 1, std::nullopt, true,
       nullptr, "BTC/USDT", true},
      {"the service answered another coin: its default timeframe of that coin", "1w",
       FakeService::Response::json(200, "[]"), std::nullopt, "15m", 5, 2, std::nullopt, false,
       nullptr, "ZZZ/USDT"},
      {"rate-limited: the pause is kept and the service's default comes instead",
       "5m",
       {429, {{"Retry-After", "30"}}, R"({"code":-1003})"},
       std::nullopt,
       "15m",
       5,
       2,
       std::chrono::seconds(30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Servers are started for each case, so the request lists and the pause are judged case by
    // case.
    ASSERT_NO_FATAL_FAILURE(startServers());
    service_->route("GET", kCandlesPath,
                    FakeService::Response::json(200, serviceAnswer("BTC/USDT", "15m", 5)));
    exchange_->rest().route("GET", kKlinesPath, c.klines);

    auto state = makeState();
    state->candles().chartSymbol = c.shown;
    state->candles().chartTimeframe = c.chosen;
    // With this list, 1w and 5m are known not to come from the service. A fresh chart has no list
    // yet and first asks the service for its timeframe like any other.
    if (!c.fresh) state->candles().serverTimeframes = {"15m", "1h"};
    state->loadCandles();
    // Waits for the loading to end rather than for the request, because a fall-back takes a
    // further round to the service.
    ASSERT_TRUE(support::pumpUntil([&] { return !state->candles().candlesLoading; }));

    ASSERT_TRUE(state->candles().loadedAnswer);
    EXPECT_EQ(state->candles().loadedAnswer->source, c.source);
    // After a fall-back the chart's own choice changes too, so 1w or 5m becomes 15m.
    EXPECT_EQ(state->candles().chartTimeframe, c.timeframe);
    EXPECT_EQ(state->candleCount(), c.candles);
    // The service's 15m and 1h are merged with the timeframes that only the exchange has, ordered
    // by length, and the list is the same whichever source supplied the candles.
    EXPECT_EQ(state->candles().loadedAnswer->availableTimeframes,
              (std::vector<std::string>{"1m", "3m", "5m", "15m", "1h", "2d", "3d", "5d", "1w"}));
    const auto requests = candleRequests();
    ASSERT_EQ(requests.size(), c.serviceRequests);
    // When the exchange is to supply the candles, the service is asked for just 20 rows and no
    // timeframe; a fresh chart asks in full, as it expects to use the answer.
    EXPECT_EQ(requests[0].query.at("limit"), c.fresh ? "300" : "20");
    EXPECT_EQ(requests[0].query.contains("timeframe"), c.fresh);
    EXPECT_EQ(requests[0].query.at("symbol"), c.shown);
    if (c.serviceRequests > 1) {
      EXPECT_EQ(requests[1].query.at("limit"), "300");
      EXPECT_FALSE(requests[1].query.contains("timeframe"));
      EXPECT_EQ(requests[1].query.at("symbol"), "BTC/USDT") << "the coin the service answered";
    }
    const auto binance = exchange_->requestsTo("fapi.binance.com");
    ASSERT_FALSE(binance.empty());
    // The exchange wants the symbol without the slash. It is the coin the service answered, also
    // in the case where the chart showed ZZZ/USDT.
    EXPECT_EQ(binance[0].query.at("symbol"), "BTCUSDT");
    EXPECT_EQ(binance[0].query.at("interval"), c.chosen);
    EXPECT_EQ(binance[0].query.at("limit"), "300");
    EXPECT_FALSE(binance[0].header("Authorization")) << "the service token stays home";
    // Checked for exchange answers alone: a full page of 300 rows means more may follow and 299
    // means the oldest was reached, while the service's test answer says yes in each case.
    if (c.source) {
      EXPECT_EQ(state->candles().loadedAnswer->hasMoreHistory, c.more);
    }
    // This is the open time of the last exchange candle: 2024-03-01 plus two weeks.
    if (c.lastUpdated) {
      EXPECT_EQ(state->candles().loadedAnswer->lastUpdated, c.lastUpdated);
    }
    if (c.pause) {
      ASSERT_TRUE(state->candles().exchangePauseUntil);
      // The test clock does not advance by itself, so the pause can be compared exactly: 30
      // seconds of Retry-After from now.
      EXPECT_EQ(*state->candles().exchangePauseUntil, clock_->now() + *c.pause);
    } else {
      EXPECT_FALSE(state->candles().exchangePauseUntil);
    }
  }
}

TEST_F(ChartStateTest, ServiceAnswersAreSharedForTenSecondsAndFailuresAtOnce) {
  service_->route("GET", kCandlesPath,
                  FakeService::Response::json(200, serviceAnswer("BTC/USDT", "1h", 2)));
  chart::PriceCandlesRequests requests(clock_);
  const core::ApiClient api(platform::HttpClient::create(clock_));
  // One session per token: answers are shared within a session only.
  core::SessionState sessionA, sessionB;
  sessionA.update([](auto& f) { f.token = "a"; });
  sessionB.update([](auto& f) { f.token = "b"; });
  int answered = 0;
  // A success adds 1 and a failure 100, so one counter tells how often and with what result the
  // caller was answered. The returned call has to be kept, since dropping it cancels the answer.
  const auto ask = [&](std::string_view token) {
    const core::SessionApi session(token == "a" ? sessionA : sessionB, api);
    return requests.fetch(session, "BTC/USDT", "UTC", {300, "1h", std::nullopt},
                          [&](platform::Result<json> body) { answered += body ? 1 : 100; });
  };
  // The waits add up to 0, 9, 9, 10 and 11 seconds. The first answer for token a is still shared
  // at exactly 10 seconds and asked for again at 11; token b gets its own request although the
  // same candles are already held for a.
  const struct {
    const char* name;
    std::chrono::seconds wait;
    std::string_view token;
    std::size_t requestsAfter;
  } steps[] = {
      {"the first", std::chrono::seconds(0), "a", 1},
      {"again within 10 s: the same answer", std::chrono::seconds(9), "a", 1},
      {"another token", std::chrono::seconds(0), "b", 2},
      {"10 s after the first: still the same answer", std::chrono::seconds(1), "a", 2},
      {"11 s after the first: asked again", std::chrono::seconds(1), "a", 3},
  };
  for (const auto& step : steps) {
    clock_->advance(step.wait);
    const int before = answered;
    // Held in a variable until the answer is in; as a temporary it would be dropped at the end of
    // the statement.
    auto call = ask(step.token);
    ASSERT_TRUE(support::pumpUntil([&] { return answered == before + 1; })) << step.name;
    EXPECT_EQ(service_->requestCount(), step.requestsAfter) << step.name;
  }
  auto dropped = ask("a");  // a dropped call is never answered
  dropped = {};
  support::pumpFor(std::chrono::milliseconds(50));

  service_->route("GET", kCandlesPath, FakeService::Response::json(500, R"({"code":"x"})"));
  // Lets the last good answer expire, so that the next call really reaches the failing route.
  clock_->advance(std::chrono::seconds(11));
  for (int i = 0; i < 2; ++i) {
    answered = 0;
    auto call = ask("a");
    ASSERT_TRUE(support::pumpUntil([&] { return answered != 0; }));
    EXPECT_EQ(answered, 100) << "the failure reaches the asker";
  }
  // Three requests from the steps and one for each of the two failures; the dropped call added
  // none, as the answer for token a was still fresh.
  EXPECT_EQ(service_->requestCount(), 5u) << "a failed request is not shared afterwards";
}

TEST(LinkedCoinSwitch, SwitchesBackFromAnUnservedLinkedCoinAndConfirmsAServedOne) {
  // The result is the coin to go back to, and confirmed is the linked coin the server did serve.
  // Coins match without regard to slash or case, so ETHUSDT is ETH/USDT. There is no way back if
  // the load asked for another coin, if no replaced coin is known or if there is no link.
  const struct {
    const char* name;
    std::optional<std::string> linked, replaced, asked, answered, result, confirmed;
  } cases[] = {
      {"the server gave another coin",
       "ETH/USDT",
       "BTC/USDT",
       "ETHUSDT",
       "SOL/USDT",
       "BTC/USDT",
       {}},
      {"the server named no coin", "ETH/USDT", "BTC/USDT", "ETH/USDT", {}, "BTC/USDT", {}},
      {"the server gave the linked coin",
       "ETH/USDT",
       "BTC/USDT",
       "ETH/USDT",
       "ETHUSDT",
       {},
       "ETH/USDT"},
      {"asked in lower case", "BTC/USDT", "ETH/USDT", "btcusdt", "BTC/USDT", {}, "BTC/USDT"},
      {"the load asked for another coin", "ETH/USDT", "BTC/USDT", "XRP/USDT", "SOL/USDT", {}, {}},
      {"nothing was replaced", "ETH/USDT", "", "ETH/USDT", "SOL/USDT", {}, {}},
      {"answered for all coins, nothing to go back to", "BTC/USDT", "", "BTC/USDT", "ALL", {}, {}},
      {"no link", {}, "BTC/USDT", "ETH/USDT", "SOL/USDT", {}, {}},
  };
  for (const auto& c : cases) {
    chart::LinkedCoinSwitch change{c.linked, c.replaced};
    // Reset for each case, so an empty value proves that the callback was not called. When it is
    // called it gets the link's own spelling, ETH/USDT, even where the server wrote ETHUSDT.
    std::optional<std::string> confirmed;
    EXPECT_EQ(chart::linkedCoinSwitchCheck(change, c.asked, c.answered,
                                           [&](const std::string& coin) { confirmed = coin; }),
              c.result)
        << c.name;
    EXPECT_EQ(confirmed, c.confirmed) << c.name;
    EXPECT_FALSE(change.linkedSymbol) << c.name;  // taken out, whatever the answer
  }
}

TEST_F(ChartStateTest, SignedOutNothingIsAskedAndFeedsAreLocked) {
  // The token goes before the state is made, so the chart is signed out from its very start.
  session_.update([](auto& f) { f.token.reset(); });
  auto state = makeState();
  state->candles().chartSymbol = "BTC/USDT";
  state->start();
  support::pumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(candleRequests().empty());
  EXPECT_FALSE(state->candles().candlesLoading);
  // The host hears of the loading although no request is made, and the last word must be that it
  // has ended.
  EXPECT_EQ(loadingTold_, (std::vector<bool>{true, true, false}));

  // The three columns are checked in turn on one state: signed out, signed in with an answer that
  // lacks the right, and with one that grants it. Only Liquidity depends on the answer; the next
  // four need just a sign-in, and Ma is open to anyone.
  const struct {
    ChartIndicatorId id;
    bool signedOut, signedInWithoutRight, signedInWithRight;
  } locks[] = {
      {ChartIndicatorId::TakerFlow, true, false, false},
      {ChartIndicatorId::LargeTrades, true, false, false},
      {ChartIndicatorId::TradeCount, true, false, false},
      {ChartIndicatorId::Liquidations, true, false, false},
      {ChartIndicatorId::Liquidity, true, true, false},
      {ChartIndicatorId::Ma, false, false, false},
  };
  // The choice is stored while the indicator is locked. The overlay appears once the right
  // arrives, without being enabled again.
  state->indicators().enabledIndicators = {ChartIndicatorId::Liquidity};
  for (const auto& l : locks) EXPECT_EQ(state->isIndicatorLocked(l.id), l.signedOut);
  session_.update([](auto& f) { f.token = "t"; });
  chart::PriceCandlesAnswer withoutRight;
  // With no candle count given, there is no earlier zoom to restore.
  state->applyCandleResponse(withoutRight, std::nullopt);
  for (const auto& l : locks) EXPECT_EQ(state->isIndicatorLocked(l.id), l.signedInWithoutRight);
  EXPECT_FALSE(state->liquidityOverlayEnabled()) << "stored as enabled, but locked";
  chart::PriceCandlesAnswer withRight;
  withRight.liquidityHeatmap = true;
  state->applyCandleResponse(withRight, std::nullopt);
  for (const auto& l : locks) EXPECT_EQ(state->isIndicatorLocked(l.id), l.signedInWithRight);
  EXPECT_TRUE(state->liquidityOverlayEnabled());
  EXPECT_FALSE(state->liquidityBandShown()) << "no depth stream attached";
}

TEST_F(ChartStateTest, TimeframeRules) {
  auto state = makeState();
  // A timeframe counts as exchange-only if it is one the exchange adds and the service does not
  // list it: 1w is so beside 15m and 1h, but not when the service offers 1w. With an empty list 5m
  // still is and 4h is not; no timeframe is never one.
  const struct {
    std::vector<std::string> server;
    std::optional<std::string> timeframe;
    bool exchangeOnly;
  } cases[] = {
      {{"15m", "1h"}, "1w", true},    {{"15m", "1h"}, "1h", false},
      {{"1w"}, "1w", false},          {{}, "5m", true},
      {{"15m"}, std::nullopt, false}, {{}, "4h", false},
  };
  for (const auto& c : cases) {
    state->candles().serverTimeframes = c.server;
    EXPECT_EQ(state->isExchangeOnlyTimeframe(c.timeframe), c.exchangeOnly)
        << c.timeframe.value_or("none");
  }
  // Labels follow the loaded answer's timeframe while a switch is still loading.
  state->candles().chartTimeframe = "1h";
  // Before any answer there is only the chosen timeframe to label with.
  EXPECT_EQ(state->activeTimeframe(), "1h");
  chart::PriceCandlesAnswer daily;
  daily.timeframe = "1d";
  state->applyCandleResponse(daily, std::nullopt);
  state->candles().chartTimeframe = "15m";
  EXPECT_EQ(state->activeTimeframe(), "1d");

  // The repeated 1d is offered once, the exchange's timeframes are merged in by length, and the
  // name that cannot be read as a length goes to the end.
  state->candles().serverTimeframes = {"1d", "weird", "1m", "4h", "1d"};
  EXPECT_EQ(
      state->offeredTimeframes(),
      (std::vector<std::string>{"1m", "3m", "5m", "4h", "1d", "2d", "3d", "5d", "1w", "weird"}));
}

TEST_F(ChartStateTest, CandleTimesInTheMembersZoneRowByRow) {
  auto state = makeState();
  // Turns a UTC date and time into milliseconds since 1970. The long long factor makes the last
  // product 64 bits wide before it joins the date.
  const auto at = [](int y, int mo, int d, int h, int mi, int s) {
    return std::chrono::sys_days{std::chrono::year{y} / mo / d}.time_since_epoch() /
               std::chrono::milliseconds(1) +
           ((h * 60 + mi) * 60 + s) * 1000LL;
  };
  // Kuala Lumpur is eight hours ahead, so 23:04:09 falls on the next day. An empty or unknown zone
  // gives UTC. Berlin's clocks went forward at 01:00 UTC on 31 March, so 00:30 UTC reads 01:30 and
  // 01:30 UTC reads 03:30. The New York row has a negative open time and must not be rounded
  // towards zero.
  const struct {
    const char* zone;
    std::int64_t openTime;
    const char* timestamp;
  } cases[] = {
      {"Asia/Kuala_Lumpur", at(2024, 3, 4, 23, 4, 9), "2024-03-05 07:04:09"},
      {"", at(2024, 3, 5, 7, 4, 9), "2024-03-05 07:04:09"},
      {"Etc/GMT", at(2024, 3, 5, 7, 4, 9), "2024-03-05 07:04:09"},
      {"Nowhere/Atlantis", at(2024, 3, 5, 7, 4, 9), "2024-03-05 07:04:09"},
      {"Europe/Berlin", at(2024, 3, 31, 0, 30, 0), "2024-03-31 01:30:00"},
      {"Europe/Berlin", at(2024, 3, 31, 1, 30, 0), "2024-03-31 03:30:00"},
      {"America/New_York", at(1969, 12, 31, 23, 59, 59), "1969-12-31 18:59:59"},
  };
  for (const auto& c : cases) {
    session_.update([&](auto& f) { f.timeZone = c.zone; });
    const market_data::Candle candle{c.openTime, 1, 1, 1, 1, 1};
    const auto rows = state->toLocalCandleMaps(std::span(&candle, 1));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].timestamp, c.timestamp) << c.zone;
  }

  // A row merged live after the clocks went forward carries its own offset.
  session_.update([](auto& f) { f.timeZone = "Europe/Berlin"; });
  // Counts hours from 22:00 UTC on 30 March, so hour 2 is midnight UTC and hour 3 the moment the
  // clocks change in Berlin.
  const auto hour = [&](int h) {
    return market_data::Candle{at(2024, 3, 30, 22, 0, 0) + h * kHour, 1, 1, 1, 1, 1};
  };
  const std::vector<market_data::Candle> before = {hour(0), hour(1), hour(2)};
  state->model().setCandles(before);
  // Midnight UTC is 01:00 in Berlin, still an hour ahead; the next hour is two ahead and reads
  // 03:00. One offset for the whole list would give 02:00, a time that did not exist that night.
  EXPECT_EQ(state->candleTimestamp(2), "2024-03-31 01:00:00");
  const auto after = hour(3);
  state->model().mergeTail(std::span(&after, 1));
  EXPECT_EQ(state->candleTimestamp(3), "2024-03-31 03:00:00");
  // Only four rows are stored, so index 4 is past the end and gives an empty text, not an error.
  EXPECT_EQ(state->candleTimestamp(4), "");
}

TEST_F(ChartStateTest, AnswerRowsAreReadLeniently) {
  // Of the six rows two survive: the number, the text and the array are not objects, and the row
  // with only an open price has no open time to place it by.
  const auto body = json::parse(R"({
    "symbol": "BTC/USDT", "timeframe": "1h", "has_more_history": "yes",
    "available_timeframes": ["1h", "", 5, null],
    "data": [
      {"open_time_ms": 1000, "open": 1, "high": "2", "low": 0.5, "close": "abc", "volume": 3},
      7, "text", [1, 2, 3],
      {"open": 1},
      {"open_time_ms": "2000", "open": 2, "high": 3, "low": 1, "close": 2.5}
    ]})");
  const auto answer = chart::PriceCandlesAnswer::fromJson(body);
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->data.size(), 2u);
  // The close "abc" cannot be read and becomes 0, while the high "2" is read as a number. One bad
  // field does not cost the row.
  EXPECT_EQ(answer->data[0], (market_data::Candle{1000, 1, 2, 0.5, 0, 3}));
  // The open time is accepted as text, and the absent volume becomes 0.
  EXPECT_EQ(answer->data[1], (market_data::Candle{2000, 2, 3, 1, 2.5, 0}));
  EXPECT_FALSE(answer->hasMoreHistory) << "only true is true";
  // The number 5 is taken as text; the empty string and the null are left out.
  EXPECT_EQ(answer->availableTimeframes, (std::vector<std::string>{"1h", "5"}));
  // A body that is not an object gives no answer at all, as distinct from an answer without rows.
  EXPECT_FALSE(chart::PriceCandlesAnswer::fromJson(json::array()));
}

TEST_F(ChartStateTest, ViewportWaitsForTheLayoutAndAReloadKeepsTheZoom) {
  auto state = makeState();
  // Takes back the width makeState has set, to stand for a chart not laid out yet.
  state->setChartWidth(std::nullopt);
  chart::PriceCandlesAnswer answer;
  answer.data = std::vector<market_data::Candle>(1000);
  for (int i = 0; i < 1000; ++i) answer.data[i] = {kStart + i * kHour, 10, 11, 9, 10, 1};
  state->applyCandleResponse(answer, std::nullopt);
  EXPECT_FALSE(state->viewport().viewportReady);
  // Until the width is known the transform stays the identity, and the last visible row is simply
  // the last of the 1000.
  EXPECT_EQ(state->viewport().transform(), common::kIdentity4);
  EXPECT_EQ(state->viewport().lastVisibleIndex(), 999);

  state->setChartWidth(1280);  // laid out before the next frame
  // The viewport becomes ready from the main loop and not inside setChartWidth, so the loop has to
  // run.
  ASSERT_TRUE(support::pumpUntil([&] { return state->viewport().viewportReady; }));
  // The first view shows 300 candles, so the scale is 1000 / 300, about 3.33, which is also the
  // base that later zooms are measured from. The greatest zoom shows 12 candles, about 83.3.
  EXPECT_DOUBLE_EQ(chart::matrixScale(state->viewport().transform()), 1000.0 / 300);
  EXPECT_DOUBLE_EQ(state->viewport().baseScale, 1000.0 / 300);
  EXPECT_DOUBLE_EQ(state->viewport().maxScale, 1000.0 / 12);
  EXPECT_DOUBLE_EQ(*state->visibleCandleCount(), 300);

  // The member zooms to 100 candles per view; a reload shows 100 per view again.
  state->setChartTransform(common::horizontalZoomMatrix(1280 - 82.5, 10, 0.75), true);
  EXPECT_DOUBLE_EQ(*state->visibleCandleCount(), 100);
  EXPECT_GT(state->viewport().firstVisibleIndex(), 880);
  // The count is read from the present viewport and handed over with the answer, which is how the
  // zoom survives the reload.
  state->applyCandleResponse(answer, state->visibleCandleCount());
  EXPECT_TRUE(state->viewport().viewportReady);
  EXPECT_DOUBLE_EQ(chart::matrixScale(state->viewport().transform()), 10);
  // Scale 10 over the base of 1000 / 300 is a ratio of 3.
  EXPECT_DOUBLE_EQ(chart::zoomRatio(state->viewport()), 3);
}

TEST_F(ChartStateTest, PriceRangeIsHeldWhileThePointerIsDownAndReleasedAfter) {
  auto state = makeState();
  // Stands in for a panel that has just drawn this range; holding takes the range last drawn.
  state->viewport().applyDrawn({std::nullopt, chart::PriceRange{90, 110}});
  state->viewport().panPointer = 1;
  state->holdPriceRange();
  state->viewport().applyDrawn(
      {std::nullopt, chart::PriceRange{50, 110}});  // the panel would draw a new range
  EXPECT_EQ(state->viewport().heldPriceMin(), 90);
  state->holdPriceRange();
  EXPECT_EQ(state->viewport().heldPriceMin(), 90) << "a held range is kept, not taken again";

  state->resetChartViewport();  // the pointer goes up
  EXPECT_FALSE(state->viewport().panPointer);
  // The release comes 180 ms after the pointer goes up: at 179 ms the range is still held and one
  // millisecond later both ends are gone. The test clock makes the boundary exact.
  clock_->advance(std::chrono::milliseconds(179));
  EXPECT_EQ(state->viewport().heldPriceMax(), 110);
  clock_->advance(std::chrono::milliseconds(1));
  EXPECT_FALSE(state->viewport().heldPriceMin());
  EXPECT_FALSE(state->viewport().heldPriceMax());

  // A zoom by the member releases it at once.
  state->viewport().setHeldPriceRange(1, 2);
  state->setChartTransform(common::horizontalZoomMatrix(1000, 2, 1), true);
  EXPECT_FALSE(state->viewport().heldPriceMin());
}

TEST_F(ChartStateTest, SharedPanelMeasures) {
  auto state = makeState();
  // A last index of -1, or one before the first, means up to the last row: 10 to 5 of 50 becomes
  // 10 to 49. A first index past the end is pulled back to 49, and with no rows the range is 0 to
  // -1, which is empty.
  const struct {
    int first, last, n;
    std::pair<int, int> range;
  } windows[] = {{0, -1, 50, {0, 49}},
                 {80, -1, 50, {49, 49}},
                 {10, 20, 50, {10, 20}},
                 {10, 5, 50, {10, 49}},
                 {0, -1, 0, {0, -1}}};
  for (const auto& w : windows) {
    state->viewport().setVisibleWindow(w.first, w.last);
    EXPECT_EQ(chart::visibleIndexRange(state->viewport(), w.n), w.range)
        << w.first << ".." << w.last;
  }
  // Normally current over base, as 3 / 1.5 = 2. A base of zero or infinity is unusable and leaves
  // the current scale as the ratio; a current scale of zero or less gives 1.
  const struct {
    double current, base, ratio;
  } ratios[] = {{3, 1.5, 2}, {2, 0, 2}, {0, 2, 1}, {-1, 2, 1}, {2, 1.0 / 0.0, 2}};
  for (const auto& r : ratios) EXPECT_EQ(chart::zoomRatio(r.current, r.base), r.ratio);

  EXPECT_EQ(chart::timeAxisHeight({1280, 800, 1}), 28);
  EXPECT_EQ(chart::timeAxisHeight({800, 400, 1}), 22);
  // The usual size of 11 times the text scale of 1.5 is 16.5; the narrow 400 px screen uses 10.
  EXPECT_EQ(chart::chartAxisFontSize({1280, 800, 1.5}), 16.5);
  EXPECT_EQ(chart::chartAxisFontSize({400, 800, 1}), 10);

  // TD counts: a wide window needs three times the default density.
  chart::PriceCandlesAnswer answer;
  for (int i = 0; i < 600; ++i) answer.data.push_back({kStart + i * kHour, 10, 11, 9, 10, 1});
  state->setScreen({1200, 800, 1});
  state->setChartWidth(1200);
  state->applyCandleResponse(answer, std::nullopt);  // base scale 2
  // The base scale is 600 / 300 = 2, so 5.9 is a ratio of 2.95, just short of three, and 6 reaches
  // it exactly.
  state->setChartTransform(common::horizontalZoomMatrix(1000, 5.9, 0.75), true);
  EXPECT_FALSE(chart::showAllTdCounts(*state));
  state->setChartTransform(common::horizontalZoomMatrix(1000, 6, 0.75), true);
  EXPECT_TRUE(chart::showAllTdCounts(*state));
  // An 800 px window: as soon as a candle step is 1.35 axis fonts wide (zoom ratio >= 1.1).
  state->setScreen({800, 800, 1});
  state->setChartWidth(800);
  const double plot = 800 - chart::reservedRightWidth(state->viewportInputs());
  // Read after the new screen and width are set, since the axis span and the reserved width are
  // worked out from these inputs.
  const auto in = state->viewportInputs();
  const double span = chart::xAxisMaxForCount(in, 600) - chart::xAxisMinForCount(in, 600);
  const double needed = 1.35 * 11 * span / plot;  // the scale for a step of 1.35 x 11 px
  // One percent to either side of the computed limit keeps rounding from deciding the result.
  state->setChartTransform(common::horizontalZoomMatrix(plot, needed * 0.99, 0.75), true);
  EXPECT_FALSE(chart::showAllTdCounts(*state));
  state->setChartTransform(common::horizontalZoomMatrix(plot, needed * 1.01, 0.75), true);
  EXPECT_TRUE(chart::showAllTdCounts(*state));
}

TEST_F(ChartStateTest, OverlayAccessAskedOnceForNonAdministrators) {
  service_->route("GET", "/dashboard/smc/access",
                  FakeService::Response::json(200, R"({"available": true})"));
  auto first = makeState();
  auto second = makeState();
  first->checkSmcAccess();
  // Asked while the first state's request is still unanswered, so the second has to share that
  // request and still get its own grant.
  second->checkSmcAccess();
  ASSERT_TRUE(support::pumpUntil(
      [&] { return first->header().smcAccessGranted && second->header().smcAccessGranted; }));
  EXPECT_EQ(service_->requestCount(), 1u);
  EXPECT_TRUE(first->smcOverlayAvailable());

  // An administrator has the overlay at once, which is why nothing is waited for here and the
  // request count stays at 1.
  session_.update([](auto& f) { f.isAdmin = true; });
  auto admin = makeState();
  admin->checkSmcAccess();
  EXPECT_TRUE(admin->smcOverlayAvailable());
  EXPECT_EQ(service_->requestCount(), 1u);
}

}  // namespace
