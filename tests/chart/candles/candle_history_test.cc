// Candle history: the live merge by open time, the gap's page size and splice (a gap longer
// than one page is never spliced across), older pages merged in strictly ascending open time
// without repeats, the live update and the gap repair against the loopback exchange and
// service, and the left-edge trigger with its once-per-visit rule on a manual clock.

#include "chart/candles/candle_history.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chart/candles/live_candle_merge.h"
#include "chart/candles/market_history_request.h"
#include "chart/candles/price_candles_client.h"
#include "chart/chart_loopback_test.h"
#include "chart/model/my_chart_state.h"
#include "common/places/time_zone_names.h"
#include "core/rest/server_base_url.h"
#include "support/fakes/fake_exchange.h"
#include "support/fakes/fake_service.h"
#include "support/fakes/test_network.h"
#include "support/main_loop.h"
#include "support/manual_clock.h"

namespace {

using chart::testing::serviceRows;
using market_data::Candle;
using nlohmann::json;
using Kind = chart::LiveMerge::Kind;

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t k15m = 15 * kMinute;
constexpr std::int64_t kTen = 1'709'287'200'000;  // 2024-03-01 10:00 UTC

// All prices follow from one close, so a test can tell rows apart by a single number: candle(kTen,
// 7) is 7, 8, 6, 7 with a last value of 2.
Candle candle(std::int64_t open, double close) {
  return {open, close, close + 1, close - 1, close, 2};
}

// Rows every `step` ending at `last`.
chart::CandleStore rowsEndingAt(std::int64_t last, std::int64_t step, int count) {
  std::vector<Candle> rows;
  // Counting down gives ascending open times. With a count of 4 and 15-minute steps ending at
  // 10:00, the first row is 09:15 with close 97 and the last is 10:00 with close 100.
  for (int i = count - 1; i >= 0; --i) rows.push_back(candle(last - i * step, 100 - i));
  chart::CandleStore store;
  store.setCandles(rows);
  return store;
}

// Lets a test compare which rows are there, and in what order, apart from their prices.
std::vector<std::int64_t> timesOf(const std::vector<Candle>& rows) {
  std::vector<std::int64_t> times;
  for (const auto& c : rows) times.push_back(c.openTimeMs);
  return times;
}

TEST(LiveCandleMerge, MergesByOpenTime) {
  // Monthly rows: January, February, March 2024 (no fixed step).
  constexpr std::int64_t kJan = 1'704'067'200'000, kFeb = 1'706'745'600'000,
                         kMar = 1'709'251'200'000, kApr = 1'711'929'600'000;
  const struct {
    const char* name;
    std::vector<std::int64_t> stored;  // open times; row i closes at 100 + i
    std::string timeframe;
    std::vector<Candle> fetched;
    Kind kind;
    // Empty for an unchanged or a gapped fetch. One hole spoils the whole fetch: 10:15 fits after
    // 10:00, but with 10:45 behind it neither row is handed on.
    std::vector<std::int64_t> rows;  // open times handed to the tail merge
    // Zero where no gap is expected. Otherwise it is the first fetched open time that does not
    // follow on from the row before it.
    std::int64_t gapOpen = 0;
  } cases[] = {
      {"the same candle with the same values",
       {kTen - k15m, kTen},
       "15m",
       {{kTen, 101, 102, 100, 101, 2}},
       Kind::Unchanged,
       {}},
      {"the same candle with new values",
       {kTen - k15m, kTen},
       "15m",
       {candle(kTen, 7)},
       Kind::Merged,
       {kTen}},
      {"the newest and the next candle",
       {kTen - k15m, kTen},
       "15m",
       {candle(kTen, 7), candle(kTen + k15m, 8)},
       Kind::Merged,
       {kTen, kTen + k15m}},
      {"a gap: the first candle after the next",
       {kTen - k15m, kTen},
       "15m",
       {candle(kTen + 3 * k15m, 7), candle(kTen + 4 * k15m, 8)},
       Kind::Gap,
       {},
       kTen + 3 * k15m},
      {"the next candle, then a gap: nothing merged",
       {kTen - k15m, kTen},
       "15m",
       {candle(kTen + k15m, 7), candle(kTen + 3 * k15m, 8)},
       Kind::Gap,
       {},
       kTen + 3 * k15m},
      {"a long gap (two years of minutes)",
       {kTen - kMinute, kTen},
       "1m",
       {candle(kTen + 2 * 525'600 * kMinute, 7)},
       Kind::Gap,
       {},
       kTen + 2 * 525'600 * kMinute},
      {"an older candle is skipped",
       {kTen - k15m, kTen},
       "15m",
       {candle(kTen - 5 * k15m, 7)},
       Kind::Unchanged,
       {}},
      {"monthly: March updated, April appended",
       {kJan, kFeb, kMar},
       "1M",
       {candle(kMar, 7), candle(kApr, 8)},
       Kind::Merged,
       {kMar, kApr}},
      {"monthly: April alone is a gap (its predecessor not fetched)",
       {kJan, kFeb, kMar},
       "1M",
       {candle(kApr, 8)},
       Kind::Gap,
       {},
       kApr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Candle> stored;
    for (std::size_t i = 0; i < c.stored.size(); ++i) {
      // Row 1 comes out as 101, 102, 100, 101, 2, exactly the candle fetched in the first case, so
      // that case is unchanged.
      stored.push_back({c.stored[i], 100.0 + i, 101.0 + i, 99.0 + i, 100.0 + i, 2});
    }
    chart::CandleStore store;
    store.setCandles(stored);
    // The timeframe is passed beside the measured step because months have no fixed one: January
    // to February is 31 days here and February to March is 29.
    const auto merge =
        chart::mergeLiveCandles(store, c.fetched, c.timeframe, chart::candleStep(store));
    EXPECT_EQ(merge.kind, c.kind);
    EXPECT_EQ(timesOf(merge.rows), c.rows);
    EXPECT_EQ(merge.gapOpenTime, c.gapOpen);
    if (c.kind == Kind::Merged) {
      // Hands the rows to the real store, so the merge and the store cannot disagree on what
      // follows the last row.
      EXPECT_EQ(store.mergeTail(merge.rows), chart::CandleStore::MergeOutcome::Merged)
          << "the rows fit the tail merge";
    }
  }
}

TEST(LiveCandleMerge, GapFillPageAndSplice) {
  const struct {
    const char* name;
    std::int64_t last, step, gapOpen;
    // The limits fit the number of steps behind plus two, with 1000 as the most: 3 steps give 5,
    // one step gives 3, and two years of minutes would give over a million. A step of 0 gives 2
    // and must not be divided by.
    int limit;
  } limits[] = {
      {"45 min behind on 15m", kTen, k15m, kTen + 3 * k15m, 5},
      {"one step behind", kTen, k15m, kTen + k15m, 3},
      {"two years behind on 1m", kTen, kMinute, kTen + 2 * 525'600 * kMinute, 1000},
      {"no step", kTen, 0, kTen, 2},
  };
  for (const auto& l : limits) {
    EXPECT_EQ(chart::gapFillLimit(l.last, l.step, l.gapOpen), l.limit) << l.name;
  }

  const auto store = rowsEndingAt(kTen, k15m, 4);  // 09:15 .. 10:00
  const struct {
    const char* name;
    std::vector<std::int64_t> fetched;
    // In the first case 09:45 is where the page begins, so only 09:15 and 09:30 are kept from the
    // store. In the second the page begins at 10:15, right after the last row, and all four are
    // kept.
    std::vector<std::int64_t> rows;
    // True when the stored rows were given up because the page does not reach back to them, as
    // when it begins 2000 steps after the last row.
    bool replaced;
  } fills[] = {
      {"the page overlaps: stored rows before it are kept",
       {kTen - k15m, kTen, kTen + k15m},
       {kTen - 3 * k15m, kTen - 2 * k15m, kTen - k15m, kTen, kTen + k15m},
       false},
      {"the page starts one step after the last row",
       {kTen + k15m, kTen + 2 * k15m},
       {kTen - 3 * k15m, kTen - 2 * k15m, kTen - k15m, kTen, kTen + k15m, kTen + 2 * k15m},
       false},
      {"a gap longer than the page: the page alone, no hole",
       {kTen + 2000 * k15m, kTen + 2001 * k15m},
       {kTen + 2000 * k15m, kTen + 2001 * k15m},
       true},
  };
  for (const auto& f : fills) {
    SCOPED_TRACE(f.name);
    std::vector<Candle> fetched;
    for (auto t : f.fetched) fetched.push_back(candle(t, 5));
    const auto rows = chart::gapFillRows(store, fetched, k15m);
    // Stops here if there is no result, as the next lines read from it.
    ASSERT_TRUE(rows);
    EXPECT_EQ(timesOf(rows->rows), f.rows);
    EXPECT_EQ(rows->replaced, f.replaced);
  }
  EXPECT_FALSE(chart::gapFillRows(store, {}, k15m)) << "nothing fetched, nothing changes";
}

TEST(OlderPages, MergeInStrictlyAscendingTimeWithoutRepeats) {
  const struct {
    const char* name;
    std::vector<std::int64_t> page;
    // The stored rows are 10 and 11. From the page 8 to 12, only 8 and 9 are new and older; 10 and
    // 11 are there already, and 12 is newer than the stored end, so it is dropped as well.
    std::vector<std::int64_t> result;
  } cases[] = {
      {"an ordered page", {1, 2, 3}, {1, 2, 3, 10, 11}},
      {"an unordered page", {3, 1, 2}, {1, 2, 3, 10, 11}},
      {"repeats inside the page", {1, 2, 2, 3, 1}, {1, 2, 3, 10, 11}},
      {"a page reaching into the stored rows", {8, 9, 10, 11, 12}, {8, 9, 10, 11}},
      {"a page of stored rows only", {10, 11}, {10, 11}},
      {"an empty page", {}, {10, 11}},
  };
  for (const auto& c : cases) {
    chart::CandleStore store;
    // The stored closes are 1 and 2 while every page row closes at 9, so a stored row overwritten
    // by a repeat would show.
    const std::vector<Candle> stored = {candle(10, 1), candle(11, 2)};
    store.setCandles(stored);
    std::vector<Candle> page;
    for (auto t : c.page) page.push_back(candle(t, 9));
    store.prependPage(page);
    const auto times = store.openTimes();
    EXPECT_EQ(std::vector<std::int64_t>(times.begin(), times.end()), c.result) << c.name;
    EXPECT_EQ(store.candle(store.size() - 1).close, 2) << c.name << ": stored rows keep theirs";
  }
}

TEST(LeftEdgeRules, EdgeAndPrimaryPointer) {
  // Every ordered comparison with NaN is false, so a rule written as a refusal could let it
  // through. Both places it can turn up are tried.
  const double nan = std::nan("");
  // The drag must be at least 8 to the right, and the translation no further from the edge than
  // the limit: -1 passes with a limit of 1 and -1.5 does not. A negative or infinite limit reaches
  // nothing.
  const struct {
    double distance, translation, limit;
    bool reached;
  } edges[] = {
      {7, 0, 1, false},    {8, 0, 1, true},         {8, -1, 1, true},
      {8, -1.5, 1, false}, {8, 0, -1, false},       {nan, 0, 1, false},
      {8, nan, 1, false},  {8, 0, INFINITY, false}, {-8, 0, 1, false},
  };
  for (const auto& e : edges) {
    EXPECT_EQ(chart::reachedOlderHistoryEdge(e.distance, e.translation, e.limit), e.reached)
        << e.distance << " " << e.translation << " " << e.limit;
  }
  using chart::PointerKind;
  // A finger or a stylus counts without any button. A mouse needs button value 1, and a trackpad
  // or an unknown pointer does not count even with it.
  const struct {
    PointerKind kind;
    int buttons;
    bool primary;
  } pointers[] = {
      {PointerKind::Touch, 0, true},          {PointerKind::Stylus, 0, true},
      {PointerKind::InvertedStylus, 0, true}, {PointerKind::Mouse, 1, true},
      {PointerKind::Mouse, 2, false},         {PointerKind::Mouse, 0, false},
      {PointerKind::Trackpad, 1, false},      {PointerKind::Unknown, 1, false},
  };
  for (const auto& p : pointers) {
    EXPECT_EQ(chart::isPrimaryDragPointer(p.kind, p.buttons), p.primary)
        << static_cast<int>(p.kind) << " " << p.buttons;
  }
}

// One drag from press to release: it asks once when it reaches the older end, and a pointer that
// no longer drags (a mouse whose button went up unseen) ends it.
TEST(LeftEdgeRules, ADragAsksOnceAtTheOlderEndUntilItEnds) {
  using chart::OlderHistoryDragStep;
  using chart::PointerKind;
  // The drag's state lives with the caller and is changed by each call, so the calls below depend
  // on their order.
  chart::OlderHistoryDrag drag;
  // A mouse without a button starts nothing and must leave no pointer behind.
  EXPECT_FALSE(chart::beginOlderHistoryDrag(drag, 4, PointerKind::Mouse, 0));
  EXPECT_FALSE(drag.pointer);
  ASSERT_TRUE(chart::beginOlderHistoryDrag(drag, 4, PointerKind::Mouse, chart::kPrimaryButton));
  // The moves build on each other. The distance goes 5, 10, 11, 20: at 10 the offset of 60 is
  // beyond the 40 allowed, at 11 the offset is 40 and the end is reached, and at 20 it has been
  // asked already. Releasing the button sets it back to 0.
  const struct {
    std::int64_t pointer;
    int buttons;
    double dx, offset;
    OlderHistoryDragStep step;
    double distance;
  } moves[] = {
      {5, 1, 20, 0, OlderHistoryDragStep::Other, 0},  // another pointer
      {4, 1, 5, 0, OlderHistoryDragStep::Other, 5},
      {4, 1, 5, 60, OlderHistoryDragStep::Other, 10},  // far from the end
      {4, 1, 1, 40, OlderHistoryDragStep::ReachedOlderEnd, 11},
      {4, 1, 9, 0, OlderHistoryDragStep::Other, 20},  // asked already
      {4, 0, 1, 0, OlderHistoryDragStep::Ended, 0},
      {4, 1, 9, 0, OlderHistoryDragStep::Other, 0},  // forgotten
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.distance);
    EXPECT_EQ(chart::moveOlderHistoryDrag(drag, m.pointer, PointerKind::Mouse, m.buttons, m.dx,
                                          m.offset, 40),
              m.step);
    EXPECT_EQ(drag.distance, m.distance);
  }
  ASSERT_TRUE(chart::beginOlderHistoryDrag(drag, 6, PointerKind::Touch, 0));
  // A release counts only for the pointer that drags, so lifting pointer 4 leaves the drag of
  // pointer 6 running.
  chart::endOlderHistoryDrag(drag, 4);
  EXPECT_EQ(drag.pointer, 6) << "another pointer's release";
  chart::endOlderHistoryDrag(drag, 6);
  EXPECT_FALSE(drag.pointer);
}

// Rows in the exchange's array form, with prices as text and the candle's last millisecond as its
// end. The spacing is fixed at 15 minutes. The close of 105 serves to show that a row's values
// came from the exchange.
std::string klineRows(const std::vector<std::int64_t>& opens, double close = 105) {
  json rows = json::array();
  for (auto open : opens) {
    rows.push_back({open, "100", "110", "90", std::to_string(close), "5", open + k15m - 1, "0", 1,
                    "0", "0", "0"});
  }
  return rows.dump();
}

class CandleHistoryTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(support::installTestNetwork());
    service_ = std::move(*support::FakeService::start());
    exchange_ = std::move(*support::FakeExchange::start());
    core::setTrustedServerAddresses({service_->baseUrl()});
    ASSERT_TRUE(core::setServerBaseUrl(service_->baseUrl()));
    ASSERT_TRUE(common::loadTimeZoneDatabase());
    // With UTC as the zone, the expected texts can be read straight off the open times: kTen is
    // 10:00.
    session_.update([](auto& f) {
      f.token = "token-1";
      f.timeZone = "UTC";
    });
  }

  // All parts share the one manual clock, so ticks, pauses and share windows pass only when a test
  // advances it. The exchange endpoints all point to the loopback server.
  std::shared_ptr<chart::MyChartState> makeState() {
    chart::MyChartState::Services services;
    services.session = &session_;
    services.clock = clock_;
    services.api = core::ApiClient(platform::HttpClient::create(clock_));
    services.priceCandles = std::make_shared<chart::PriceCandlesRequests>(clock_);
    services.marketData = [this] {
      market_data::ExchangeEndpoints endpoints{exchange_->urlFor("fapi.binance.com"),
                                               exchange_->urlFor("www.okx.com"),
                                               exchange_->urlFor("api.bybit.com")};
      return market_data::MarketDataContext::make(clock_, endpoints);
    };
    // Fetches nothing: it records the call and stamps its time, so the left-edge tests can count
    // the requests and space them by the clock. A test of the real loading calls
    // loadPriceCandles() itself.
    services.loadOlderPage = [this](chart::MyChartState& s, bool fill) {
      olderLoads_.push_back(fill);
      s.candles().lastOlderLoadAt = clock_->now();
    };
    auto state = chart::MyChartState::create(std::move(services));
    state->setScreen({1280, 800, 1.0});
    state->setChartWidth(1280);
    return state;
  }

  // The service's rows (15m, ending at `last`) applied as the loaded answer; the live update
  // armed.
  std::shared_ptr<chart::MyChartState> loadedState(std::int64_t last, std::int64_t step, int rows,
                                                   std::string timeframe = "15m") {
    // The answer must be in place before start(), which sends the first load.
    service_->route(
        "GET", "/dashboard/price-candles",
        support::FakeService::Response::json(200, json{{"symbol", "BTC/USDT"},
                                                       {"timeframe", timeframe},
                                                       {"data", serviceRows(last, step, rows)},
                                                       {"available_timeframes", {"1m", "15m"}},
                                                       {"has_more_history", true}}
                                                      .dump()));
    auto state = makeState();
    state->candles().chartSymbol = "BTC/USDT";
    state->candles().chartTimeframe = timeframe;
    state->start();
    // EXPECT and not ASSERT, because a function that returns a value cannot use the latter. A
    // failed load therefore shows here first, and the test goes on.
    EXPECT_TRUE(support::pumpUntil([&] { return !state->candles().candlesLoading; }));
    return state;
  }

  // The fake exchange keeps all requests, so the tests compare counts before and after, or look at
  // the last one.
  std::vector<support::FakeService::Request> klineRequests() const {
    std::vector<support::FakeService::Request> found;
    for (auto& r : exchange_->requestsTo("fapi.binance.com"))
      if (r.path == "/fapi/v1/klines") found.push_back(r);
    return found;
  }

  // 600 candles of 15 min applied as an answer with more history, zoomed to 300 in view.
  std::shared_ptr<chart::MyChartState> stateWith600Candles() {
    // Applies the rows directly without start(), so no first load is sent. The oldest row is at
    // kTen and the newest 599 steps later.
    auto state = makeState();
    chart::PriceCandlesAnswer answer;
    answer.symbol = "BTC/USDT";
    answer.timeframe = "15m";
    for (int i = 0; i < 600; ++i) answer.data.push_back(candle(kTen + i * k15m, 100));
    answer.hasMoreHistory = true;
    state->applyCandleResponse(answer, std::nullopt);
    return state;
  }

  // One 3 s tick and the exchange's answer to it.
  void tick(const std::shared_ptr<chart::MyChartState>& state) {
    // Waits first for a new request and then for the update to finish. The busy flag alone could
    // be down simply because the request had not gone out yet.
    const auto before = klineRequests().size();
    clock_->advance(chart::kLiveTickPeriod);
    ASSERT_TRUE(support::pumpUntil([&] { return klineRequests().size() > before; }));
    ASSERT_TRUE(support::pumpUntil([&] { return !state->candles().liveUpdateBusy; }));
  }

  std::shared_ptr<support::ManualClock> clock_ = std::make_shared<support::ManualClock>();
  std::unique_ptr<support::FakeService> service_;
  std::unique_ptr<support::FakeExchange> exchange_;
  core::SessionState session_;
  // One entry for each older page asked for; the value is the fill flag passed with it.
  std::vector<bool> olderLoads_;
};

TEST_F(CandleHistoryTest, LiveTickUpdatesTheNewestRowAndAppendsTheNext) {
  auto state = loadedState(kTen, k15m, 20);
  ASSERT_EQ(state->candleCount(), 20);
  // Set after the load, so the 20 rows come from the service alone. The exchange then repeats
  // 10:00 with a new close and adds 10:15, which makes 21.
  exchange_->rest().route(
      "GET", "/fapi/v1/klines",
      support::FakeService::Response::json(200, klineRows({kTen, kTen + k15m})));
  tick(state);
  const auto request = klineRequests().back();
  EXPECT_EQ(request.query.at("limit"), "2");
  EXPECT_EQ(request.query.at("interval"), "15m");
  ASSERT_EQ(state->candleCount(), 21);
  const auto& store = state->model().store();
  EXPECT_EQ(store.openTimes().back(), kTen + k15m);
  EXPECT_EQ(store.candle(19).close, 105) << "10:00 takes the exchange's values";
  EXPECT_EQ(state->candleTimestamp(20), "2024-03-01 10:15:00");
  // The time is cut to whole seconds before it is turned back into milliseconds: 1,500 ms becomes
  // 1 s and then 1,000 ms.
  EXPECT_EQ(state->candles().loadedAnswer->lastUpdated,
            chart::LocalTimeZone().timestampOf(
                std::chrono::duration_cast<std::chrono::seconds>(clock_->now().time_since_epoch())
                    .count() *
                1000));

  // A chart that is not shown, or an exchange pause, asks nothing.
  const auto asked = klineRequests().size();
  // The pause of 10 s is longer than the tick, so the tick falls inside it.
  state->candles().exchangePauseUntil = clock_->now() + std::chrono::seconds(10);
  clock_->advance(chart::kLiveTickPeriod);
  // A request that must not come cannot be waited for, so the loop runs for a short real time and
  // the count is compared after it.
  support::pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(klineRequests().size(), asked) << "paused";
  // Lifted before the chart is hidden, so that each reason is shown to hold the request back by
  // itself.
  state->candles().exchangePauseUntil.reset();
  state->chartShown = false;
  clock_->advance(chart::kLiveTickPeriod);
  support::pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(klineRequests().size(), asked) << "not shown";
  // Shown again before the chart is closed, so only the closing can explain the silence over the
  // next 30 s.
  state->chartShown = true;

  state->dispose();
  clock_->advance(std::chrono::seconds(30));
  support::pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(klineRequests().size(), asked) << "a closed chart stops its live update";
}

TEST_F(CandleHistoryTest, ASecondStartRunsNoSecondLoadNorTimer) {
  auto state = loadedState(kTen, k15m, 20);
  exchange_->rest().route(
      "GET", "/fapi/v1/klines",
      support::FakeService::Response::json(200, klineRows({kTen, kTen + k15m})));
  // The id of the latest candle load; if it stands still, start() began no other.
  const auto runs = state->candles().candleRequestId;
  state->start();
  support::pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(state->candles().candleRequestId, runs) << "no second load";
  EXPECT_FALSE(state->candles().candlesLoading);
  tick(state);
  // The exchange was not asked before this tick, so a second timer would make the total 2.
  EXPECT_EQ(klineRequests().size(), 1u) << "one live update a tick";
}

TEST_F(CandleHistoryTest, AGapReloadsFirstThenFillsWithinFiveMinutes) {
  auto state = loadedState(kTen, k15m, 20);
  // Only the candle loads: the chart asks the service other things on a later turn of its own.
  const auto serviceLoads = [&] {
    // Adds 1 for each matching path, as the comparison counts as a number.
    std::size_t n = 0;
    for (const auto& r : service_->requests()) n += r.path == "/dashboard/price-candles";
    return n;
  };
  // The rows came a while ago: a reload is not handed the first load's answer, which requests
  // of the same candles share for a while.
  state->chartShown = false;
  // The chart is hidden over this jump, so the ticks that fall inside it ask the exchange nothing.
  clock_->advance(chart::kPriceCandlesShareWindow);
  state->chartShown = true;
  // One route gives two answers. The live update, with a limit of 2, sees 10:45 and 11:00 and so
  // finds 10:15 and 10:30 missing.
  exchange_->rest().route("GET", "/fapi/v1/klines", [](const support::FakeService::Request& r) {
    if (r.query.at("limit") == "2")
      return support::FakeService::Response::json(200,
                                                  klineRows({kTen + 3 * k15m, kTen + 4 * k15m}));
    // The fill: the last `limit` candles up to 11:00.
    const int limit = std::stoi(r.query.at("limit"));
    std::vector<std::int64_t> opens;
    for (int i = limit - 1; i >= 0; --i) opens.push_back(kTen + 4 * k15m - i * k15m);
    return support::FakeService::Response::json(200, klineRows(opens));
  });
  const auto loadsBefore = serviceLoads();
  tick(state);
  ASSERT_TRUE(support::pumpUntil([&] { return serviceLoads() > loadsBefore; }))
      << "the first time: a full load";
  ASSERT_TRUE(support::pumpUntil([&] { return !state->candles().candlesLoading; }));
  // The gap is remembered by symbol, timeframe and last stored row. As the reload still ends at
  // 10:00, the next tick meets the same gap and goes on to the fill.
  EXPECT_EQ(state->candles().lastGapKey, chart::gapKey("BTC/USDT", "15m", kTen));
  EXPECT_EQ(state->candleCount(), 20) << "the service still ends at 10:00";

  tick(state);  // the rows still end at 10:00, within 300 s of the reload: a fill
  // The gap opens at 10:45, 3 steps after 10:00, so the fill asks for 3 + 2 = 5 candles.
  ASSERT_TRUE(support::pumpUntil([&] { return klineRequests().back().query.at("limit") == "5"; }));
  // The five candles run from 10:00 to 11:00. The first is stored already, so 20 rows become 24.
  ASSERT_TRUE(support::pumpUntil([&] { return state->candleCount() == 24; }));
  EXPECT_EQ(serviceLoads(), loadsBefore + 1) << "no second reload";
  const auto times = state->model().store().openTimes();
  // Even steps throughout show that the hole was closed and that no row was repeated where the
  // page joins.
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_EQ(times[i] - times[i - 1], k15m) << i;
  EXPECT_EQ(times.back(), kTen + 4 * k15m);
}

TEST_F(CandleHistoryTest, AGapLongerThanOnePageReplacesTheRows) {
  auto state = loadedState(kTen, kMinute, 30, "1m");
  const std::int64_t far = kTen + 2 * 525'600 * kMinute;  // two years later
  // One answer serves both calls: a limit of 2 gives the last two minutes, and the fill's 1000
  // gives the last thousand. Neither reaches back to the stored rows.
  exchange_->rest().route("GET", "/fapi/v1/klines", [far](const support::FakeService::Request& r) {
    const int limit = std::stoi(r.query.at("limit"));
    json rows = json::array();
    for (int i = limit - 1; i >= 0; --i) {
      const auto open = far - i * kMinute;
      rows.push_back(
          {open, "1", "2", "0.5", "1.5", "3", open + kMinute - 1, "0", 1, "0", "0", "0"});
    }
    return support::FakeService::Response::json(200, rows.dump());
  });
  tick(state);  // the full reload
  ASSERT_TRUE(support::pumpUntil([&] { return !state->candles().candlesLoading; }));
  // Taken after the reload, so a new id further down can only come from the fill.
  const auto answerBefore = state->candles().loadedAnswer->id;
  tick(state);  // the fill
  // Exactly 1000 and not 1030: the 30 rows from before the hole are gone.
  ASSERT_TRUE(support::pumpUntil([&] { return state->candleCount() == 1000; }));
  EXPECT_EQ(klineRequests().back().query.at("limit"), "1000");
  const auto times = state->model().store().openTimes();
  EXPECT_EQ(times.front(), far - 999 * kMinute) << "no row from before the hole";
  for (std::size_t i = 1; i < times.size(); ++i) ASSERT_EQ(times[i] - times[i - 1], kMinute);
  EXPECT_NE(state->candles().loadedAnswer->id, answerBefore)
      << "loads for the old rows are dropped";
  EXPECT_EQ(state->candles().loadedAnswer->source, "binance")
      << "older pages continue from the exchange";
}

TEST_F(CandleHistoryTest, OnlyOneRowMeansNoLiveUpdate) {
  auto state = loadedState(kTen, k15m, 1);
  const auto asked = klineRequests().size();
  // A single row has no neighbour to measure a step from. Two whole tick periods pass without a
  // request.
  clock_->advance(chart::kLiveTickPeriod * 2);
  support::pumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(klineRequests().size(), asked);
}

TEST_F(CandleHistoryTest, LeftEdgeTriggersOncePerVisit) {
  auto state = stateWith600Candles();
  ASSERT_TRUE(state->viewport().viewportReady);
  // Applying the rows has itself asked for one page, with the fill flag set. The list is emptied
  // after this so that the steps count from 0.
  ASSERT_EQ(olderLoads_, std::vector<bool>{true}) << "the fill after a load";
  olderLoads_.clear();
  // Moves past the time stamped by that first call, so it cannot hold back the first visit to the
  // edge.
  clock_->advance(std::chrono::seconds(1));

  // Element 12 of the 4 by 4 matrix is the horizontal shift: 0 shows the oldest candle at the left
  // edge, and a negative value moves away from it.
  auto at = [&](double tx) {
    auto m = state->viewport().transform();
    m[12] = tx;
    state->setChartTransform(m, true);
  };
  const auto second = std::chrono::seconds(1);
  // The steps run in order on one chart and one clock, and each load count is the total so far.
  // Moving or leaving out a step changes what the later ones start from.
  const struct {
    const char* name;
    std::function<void()> step;
    std::size_t loads;  // older loads so far
  } steps[] = {
      {"away from the edge: armed", [&] { at(-300); }, 0},
      {"at the edge: one load", [&] { at(0); }, 1},
      {"staying at the edge", [&] { at(-0.5); }, 1},
      {"away and back within 1 s", [&] { at(-50), at(0); }, 1},
      {"away and back after 1 s", [&] { clock_->advance(second), at(-50), at(0); }, 2},
      {"a zoom disarms",
       [&] {
         // A full second has passed and the chart was away, so a load would be due. Only the
         // changed scale holds it back when the shift returns to 0.
         clock_->advance(second), at(-50);
         auto m = state->viewport().transform();
         m[0] = m[5] = m[10] = m[0] * 1.5;
         m[12] = 0;
         state->setChartTransform(m, true);
       },
       2},
      {"a pinch never loads",
       [&] {
         // Arms the trigger again before the pinch, so the flag alone stops the load.
         at(-50);
         state->viewport().isPinching = true;
         at(0);
         state->viewport().isPinching = false;
       },
       2},
      {"a drag of 7 px at the edge",
       [&] {
         // The 7 px stay on record for the next step, where 1 px more makes 8 and brings the load.
         state->resetChartViewport();
         state->viewport().panPointer = 1;
         chart::panPointerMoved(*state, chart::PointerKind::Mouse, chart::kPrimaryButton, 7);
       },
       2},
      {"8 px", [&] { chart::panPointerMoved(*state, chart::PointerKind::Mouse, 1, 1); }, 3},
      {"dragging on",
       [&] {
         // The second is over, so it is not the waiting time that stops this move: a drag that has
         // loaded once does not load again.
         clock_->advance(second);
         chart::panPointerMoved(*state, chart::PointerKind::Mouse, 1, 30);
       },
       3},
      {"a mouse drag with the secondary button only",
       [&] {
         // The time, the view and the pointer are all fresh, which leaves the button as the only
         // reason to refuse 30 px.
         clock_->advance(second);
         state->resetChartViewport();
         state->viewport().panPointer = 2;
         chart::panPointerMoved(*state, chart::PointerKind::Mouse, 2, 30);
       },
       3},
      {"a touch drag during a pinch",
       [&] {
         state->viewport().isPinching = true;
         chart::panPointerMoved(*state, chart::PointerKind::Touch, 0, 30);
         state->viewport().isPinching = false;
       },
       3},
      {"no more history",
       [&] {
         // Away and back would load here if there were more history. The flag is put back
         // afterwards so that the state is left as it was found.
         state->candles().hasMoreHistory = false;
         at(-50), at(0);
         state->candles().hasMoreHistory = true;
       },
       3},
  };
  for (const auto& s : steps) {
    s.step();
    EXPECT_EQ(olderLoads_.size(), s.loads) << s.name;
  }
  for (bool fill : olderLoads_) EXPECT_FALSE(fill) << "the trigger pages without fill";
}

TEST_F(CandleHistoryTest, OlderPageKeepsTheCandlesWidthAndThePointedCandle) {
  auto state = stateWith600Candles();
  const double scale = state->viewport().scale();
  ASSERT_GT(scale, 1);
  state->viewport().pointedCandleIndex = 10;

  std::vector<Candle> page;
  // Runs from 300 steps before kTen up to one step before it, so the page is in ascending order
  // and ends right before the stored rows.
  for (int i = 300; i >= 1; --i) page.push_back(candle(kTen - i * k15m, 90));
  page.push_back(candle(kTen, 1));  // a repeat of the oldest row: dropped
  state->applyOlderRows(page, true, false, std::nullopt);
  // 600 stored and 300 older rows; the repeat of kTen does not count.
  EXPECT_EQ(state->candleCount(), 900);
  // The 300 rows put in front move index 10 to 310.
  EXPECT_EQ(state->viewport().pointedCandleIndex, 310) << "the same candle";
  // The content now holds 900 candles in place of 600, so the zoom has to follow the count for a
  // candle to stay as wide as it was.
  EXPECT_NEAR(state->viewport().scale(), common::zoomForBarCount(600, 900, scale, 1.2), 1e-9);
  EXPECT_EQ(chart::matrixTranslationX(state->viewport().transform()), 0)
      << "the left edge shows them";
  // The older rows take 0 to 299, so index 300 is kTen. Its close is the stored 100 and not the
  // repeat's 1.
  EXPECT_EQ(state->model().store().candle(300).close, 100) << "the stored row stays";
  EXPECT_TRUE(state->candles().hasMoreHistory);

  // The page is empty although the call passes true, and the missing rows win: otherwise the left
  // edge would go on asking for ever.
  state->applyOlderRows({}, true, false, std::nullopt);
  EXPECT_FALSE(state->candles().hasMoreHistory) << "an empty page ends the history";
}

TEST_F(CandleHistoryTest, OlderPagesFromTheService) {
  const std::int64_t last = kTen + 599 * k15m;
  const std::int64_t oldest = last - 599 * k15m;
  // Each page ends one step before the oldest stored row, as an older page must.
  const auto page = [&](int rows, bool more) {
    return json{{"symbol", "BTC/USDT"},
                {"timeframe", "15m"},
                {"data", serviceRows(oldest - k15m, k15m, rows)},
                {"has_more_history", more}}
        .dump();
  };
  const struct {
    const char* name;
    std::string page;
    bool replacedMeanwhile;  // a first page applies while the older one is on its way
    int candles;
    // Index 10 moves by the rows put in front: 10 + 120 = 130. An empty page leaves it at 10.
    int pointed;
    bool more;
  } cases[] = {
      {"120 older candles: the pointer follows its candle", page(120, true), false, 720, 130, true},
      {"the last page", page(120, false), false, 720, 130, false},
      {"an empty page ends the paging", page(0, true), false, 600, 10, false},
      {"a page for rows no longer shown is dropped", page(120, true), true, 5, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = loadedState(last, k15m, 600);
    state->viewport().pointedCandleIndex = 10;
    // Only the candle requests count: the chart's side requests (the SMC access) land when they
    // land.
    const auto candleRequests = [&] {
      std::vector<support::FakeService::Request> out;
      for (const auto& r : service_->requests())
        if (r.path == "/dashboard/price-candles") out.push_back(r);
      return out;
    };
    const auto asked = candleRequests().size();
    auto answer = support::FakeService::Response::json(200, c.page);
    // The delay keeps the older page on its way until the new rows below have been applied.
    if (c.replacedMeanwhile) answer.delay = std::chrono::milliseconds(200);
    service_->route("GET", "/dashboard/price-candles", answer);
    // Called directly, because the fixture's own hook for older pages only records.
    chart::loadPriceCandles(*state, false);
    EXPECT_TRUE(state->candles().olderCandlesLoading);
    if (c.replacedMeanwhile) {
      chart::PriceCandlesAnswer fresh;
      fresh.symbol = "BTC/USDT";
      fresh.timeframe = "15m";
      for (int i = 0; i < 5; ++i) fresh.data.push_back(candle(last + i * k15m, 100));
      fresh.hasMoreHistory = true;
      state->applyCandleResponse(fresh, std::nullopt);
    }
    // The loading flag must fall for a dropped page as well, or no older page could follow.
    ASSERT_TRUE(support::pumpUntil([&] { return !state->candles().olderCandlesLoading; }));
    EXPECT_EQ(state->candleCount(), c.candles);
    if (!c.replacedMeanwhile) {
      EXPECT_EQ(state->viewport().pointedCandleIndex, c.pointed);
    }
    EXPECT_EQ(state->candles().hasMoreHistory, c.more);
    const auto requests = candleRequests();
    ASSERT_EQ(requests.size(), asked + 1);
    const auto& query = requests.back().query;
    EXPECT_EQ(query.at("limit"), "120");
    // The oldest open time when the request was sent. In the last case too it is that of the 600
    // rows, not of the five that replaced them.
    EXPECT_EQ(query.at("before_time_ms"), std::to_string(oldest));
    EXPECT_EQ(query.at("timeframe"), "15m");
    EXPECT_EQ(query.at("symbol"), "BTC/USDT");

    // Drops what applying rows has recorded, so that only the two moves below are counted.
    olderLoads_.clear();
    clock_->advance(std::chrono::seconds(2));
    // First away from the edge to arm the trigger, then onto it.
    for (const double tx : {-300.0, 0.0}) {
      auto m = state->viewport().transform();
      m[12] = tx;
      state->setChartTransform(m, true);
    }
    EXPECT_EQ(olderLoads_.size(), c.more ? 1u : 0u)
        << "the left edge pages only while more is left";
  }
}

TEST_F(CandleHistoryTest, MarketHistoryForTheLoadedRange) {
  const auto store = rowsEndingAt(kTen, k15m, 4);
  // The range begins at the first open, 09:15, and ends one step after the last, at 10:15, so that
  // the last candle is covered whole.
  EXPECT_EQ(chart::marketHistoryRange(store), std::pair(kTen - 3 * k15m, kTen + k15m));
  EXPECT_FALSE(chart::marketHistoryRange(chart::CandleStore{}));

  // The fixture's session holds "token-1".
  const core::SessionApi api(session_, core::ApiClient(platform::HttpClient::create(clock_)));
  const struct {
    int status;
    // Of these answers only 200 counts as success; 201 fails although it is in the success range.
    bool ok;
  } answers[] = {{200, true}, {201, false}, {500, false}};
  for (const auto& a : answers) {
    service_->route("GET", "/dashboard/market-history",
                    support::FakeService::Response::json(a.status, R"({"rows":[]})"));
    // Empty until the answer has come, which tells a failure from an answer still on its way.
    std::optional<bool> ok;
    // Kept in a variable so that the call is held until its answer has been seen.
    auto call = chart::fetchMarketHistory(
        api, "BTCUSDT", "15m", 1, 2, [&](platform::Result<json> body) { ok = body.has_value(); });
    ASSERT_TRUE(support::pumpUntil([&] { return ok.has_value(); }));
    EXPECT_EQ(*ok, a.ok) << a.status;
  }
  const auto request = service_->requests().back();
  EXPECT_EQ(request.path, "/dashboard/market-history");
  EXPECT_EQ(request.query.at("symbol"), "BTCUSDT");
  EXPECT_EQ(request.query.at("timeframe"), "15m");
  EXPECT_EQ(request.query.at("from_ms"), "1");
  EXPECT_EQ(request.query.at("to_ms"), "2");
  EXPECT_EQ(request.header("Authorization"), "Bearer token-1");
}

}  // namespace
